"""What Orca says of the real program, driven by real key presses alone.

Starts a private desktop with Orca (orca_desktop.py), then for each path a
fresh Orca and a fresh program, and holds what Orca says, read from its
debug log, to what a blind user needs to hear. Usage:
run_orca.py PROGRAM DATA_FOLDER [PATH ...]
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_desktop import expect, run_paths  # noqa: E402

PATHS = []

PLATES_RESULTS = ("Capacitance (C) 8.850 nF, Charge plate 1 (Q₁) 88.500 nC, Charge plate 2 (Q₂) -88.500 nC, "
                  "Capacitor energy (W) 4.425E-4 mJ, Electric field (E) 1.000E+4 V/m")


def path(function):
    PATHS.append(function)
    return function


def typed_boxes(s, values):
    """Types each value into the focused box and Tabs on, hearing each next
    stop named."""
    for value, next_stop in values:
        s.type(value)
        s.press("Tab", hear=next_stop)


def parallel_plates_example(s):
    """1 m², 1 mm, κ 1 and 10 V, from the area box to "Calculate"."""
    typed_boxes(s, [("1", "Plates distance (d)"), ("1", "Dielectric constant (κ)"), ("1", "Capacitor voltage (V)"),
                    ("10", "Calculate button")])


def calculate(s, results):
    """Space on "Calculate": Orca says the results, said away from the focus,
    and nothing more, the window's name and heading no more than the focus."""
    heard = s.announcement(results)
    since = s.press("space", hear=heard)
    extra = [said for said in s.said(since) if not said.key and not heard(said)]
    expect(extra, [], "heard besides the results")


def review_lines(s):
    """Every line of flat review from the focus up to the menu bar, as Orca
    reads them: the current line, then the previous ones one by one."""
    def line(said):
        """a line of flat review"""
        return bool(said) and not said.key and not said.startswith("notification")

    lines = [s.wait_for(line, s.press("KP_Up"))]
    while lines[-1] != "Calculation Options Help":
        if len(lines) > 20:
            raise AssertionError("flat review never reached the menu bar: %r" % lines)
        lines.append(s.wait_for(line, s.press("KP_Home")))
    return lines


@path
def main_window_worked_examples(s):
    # Refused: only the box is heard, and the focus is back in the area box after OK.
    refused = s.press("Tab", "Tab", "Tab", "Tab", hear="Calculate button")
    s.press("space", hear="Invalid plates area: Must be greater than 0!")
    s.press("Return", hear="Area of the plates (A)")
    heard = [said for said in s.said(refused) if said.startswith("notification") or "Capacitance (C)" in said]
    expect(heard, [], "notifications or results after a refused input")

    parallel_plates_example(s)
    calculate(s, PLATES_RESULTS)

    # The menu has no mnemonics: F10 opens it, the arrows choose. The new
    # heading is heard amid every box being emptied.
    s.press("F10", hear="Calculation")
    s.press("Down", "Down", hear="Capacitance (given dielectric)")
    s.press("Return", hear=s.announcement("Capacitance for capacitor with given dielectric."))
    s.press("shift+Tab", "shift+Tab", "shift+Tab", hear="Area of the plates (A)")
    typed_boxes(s, [("1", "Plates distance (d)"), ("1", "Capacitor voltage (V)"), ("10", "Calculate button")])
    s.press("Tab", hear=" Natural materials")
    # The category button opens the material list, heard by its name (Orca 43
    # goes on with its number of items, 48 not); the pick is heard.
    s.press("F4", hear="Dielectric material combo box")
    s.press("Down", hear="Air")
    s.press("Return", hear=s.announcement("Air, Dielectric constant (κ) 1.00059"))
    s.press("shift+Tab", hear="Calculate button")
    calculate(s, "Capacitance (C) 8.855 nF, Charge plate 1 (Q₁) 88.552 nC, Charge plate 2 (Q₂) -88.552 nC, "
              "Capacitor energy (W) 4.428E-4 mJ, Electric field (E) 1.000E+4 V/m")


@path
def flat_review_after_shape_switches(s):
    s.press("shift+Tab", hear=" Parallel plate capacitor")
    for key, shape in (("Right", " Interleaved capacitor"), ("Right", " Spherical capacitor"),
                       ("Left", " Interleaved capacitor"), ("Left", " Parallel plate capacitor")):
        s.press(key, hear=shape)
    s.press("Tab", hear="Area of the plates (A)")
    parallel_plates_example(s)
    s.settle(s.press("space", hear="space"))
    lines = review_lines(s)
    heard = " ".join(lines)
    for row in ("Capacitance (C) 8.850 nF", "Charge plate 1 (Q₁) 88.500 nC", "Charge plate 2 (Q₂) -88.500 nC",
                "Capacitor energy (W) 4.425E-4 mJ", "Electric field (E) 1.000E+4 V/m", "Capacitor voltage (V) 10 V"):
        if row not in heard:
            raise AssertionError("flat review without %r: %r" % (row, lines))


@path
def series_parallel_worked_example(s):
    s.press("F10", hear="Calculation")
    s.press("Down", "Down", "Down", hear="Capacitors in series/parallel")
    s.press("Return", hear="Capacitance C₁")
    # The boxes are in two columns, and Tab goes down each.
    s.type("2")
    s.press("Tab", "Tab", hear="Capacitance C₂")
    s.type("3")
    s.press("Tab", "Tab", hear="Calculate button")
    calculate(s, "Total capacitance C 5.000 µF")
    s.press("Tab", hear=" Capacitors in parallel")
    s.press("Right", hear=" Capacitors in series")
    s.press("shift+Tab", hear="Calculate button")
    calculate(s, "Total capacitance C 1.200 µF")


@path
def charge_discharge_worked_example(s):
    s.press("F10", hear="Calculation")
    s.press("Down", "Down", "Down", "Down", hear="Capacitor charge/discharge")
    s.press("Return", hear="Voltage V")
    typed_boxes(s, [("12", "Resistance R"), ("1000", "Capacitance C"), ("100", "Time")])
    # "t" types a τ, which is said. Orca 48 handles a focus before what it
    # was told earlier, so a Tab at once would have the τ said after the
    # button, and after the key that follows.
    s.type("t", hear=s.announcement("τ"))
    s.press("Tab", hear="Calculate button")
    calculate(s, "Max. voltage (V₀) 12.000 V, Max. current (I₀) 12.000 mA, Time constant (τ) 100.000 ms, Charging time "
              "500.000 ms, Voltage at the time 7.585 V, Current at the time 4.415 mA")
    # Another choice moves the focus to the first box, where the new choice is heard.
    s.press("Tab", hear=" Charge")
    s.press("Right", hear=s.announcement("Discharge selected"))


# How soon Orca must say the box that has the focus once a window closes or
# opens: a user who hears nothing for longer takes the key for lost.
AT_ONCE = 1.0


def at_once():
    """AT_ONCE, stretched by how many runnable processes each core has had
    over the last minute beyond one: on a machine loaded with other tests
    Orca and the program wait their turn, and the stall this guards against
    is many seconds long."""
    return AT_ONCE * max(1.0, os.getloadavg()[0] / len(os.sched_getaffinity(0)))


def heard_at_once(s, keys, focus, not_before=None):
    """Presses the keys once Orca is quiet; Orca says the focused box within
    at_once() of them, and nothing with not_before in it before that."""
    s.settle(s.mark(), quiet=0.5)
    since = s.press(*keys, hear=focus, timeout=at_once())
    said = s.said(since)
    first = next(i for i, utterance in enumerate(said) if focus in utterance)
    if not_before:
        expect([utterance for utterance in said[:first] if not_before in utterance], [], "heard before " + focus)


@path
def focus_heard_at_once_as_windows_close_and_open(s):
    # The "Invalid data" box closes: the box it named is said, each time.
    for _ in range(2):
        s.press("Tab", "Tab", "Tab", "Tab", hear="Calculate button")
        s.press("space", hear="Invalid plates area: Must be greater than 0!")
        heard_at_once(s, ["Return"], "Area of the plates (A)")
    # A window opens from the menu on its first box, and the main window's
    # box is the focus again once it closes; the first opening of each
    # window, and those after.
    for _ in range(2):
        for downs, item, first_box in ((3, "Capacitors in series/parallel", "Capacitance C₁"),
                                       (4, "Capacitor charge/discharge", "Voltage V")):
            s.press("F10", hear="Calculation")
            s.press(*["Down"] * downs, hear=item)
            # The main window's box is not said on the way.
            heard_at_once(s, ["Return"], first_box, not_before="Area of the plates (A)")
            heard_at_once(s, ["alt+F4"], "Area of the plates (A)")


if __name__ == "__main__":
    sys.exit(run_paths(PATHS, sys.argv))
