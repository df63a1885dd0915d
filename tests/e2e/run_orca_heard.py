"""What Orca says as a blind user moves about: each box's value whole and
once, a list that opens on its item, the last results again on request, and
no speech that tells of no change. Real key presses alone, a fresh Orca for
each path, as run_orca.py does. Usage:
run_orca_heard.py PROGRAM DATA_FOLDER [PATH ...]
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_desktop import expect, run_paths  # noqa: E402

PATHS = []

PLATES_RESULTS = ("Capacitance (C) 8.850 nF, Charge plate 1 (Q₁) 88.500 nC, Charge plate 2 (Q₂) -88.500 nC, "
                  "Capacitor energy (W) 4.425E-4 mJ, Electric field (E) 1.000E+4 V/m")
CHARGE_RESULTS = "Max. voltage (V₀) 12.000 V, Max. current (I₀) 12.000 mA"


def path(function):
    PATHS.append(function)
    return function


def spoken(said):
    """What Orca said, its echoes of the keys left out."""
    return [line for line in said if line and not line.key]


def plates_example(s):
    """1 m², 1 mm, κ 1 and 10 V, from the area box to "Calculate"."""
    for value, next_stop in (("1", "Plates distance (d)"), ("1", "Dielectric constant (κ)"),
                             (None, "Capacitor voltage (V)"), ("10", "Calculate button")):
        if value:
            s.type(value)
        s.press("Tab", hear=next_stop)


def menu_item(s, downs, item, hear):
    s.press("F10", hear="Calculation")
    s.press(*(["Down"] * downs), hear=item)
    return s.press("Return", hear=hear)


@path
def boxes_say_their_value_whole_once(s):
    # A box Shift+Tab comes back to, its text selected: the caption, the
    # value and its unit, each once; "1" was heard as "selected" alone. The
    # area is typed, the dielectric constant holds "1" from the start.
    for typed, tabs, past, box, value, unit in (
            ("8.673", 1, "Plates distance (d)", "Area of the plates (A)", "8.673", ["m²"]),
            (None, 3, "Capacitor voltage (V)", "Dielectric constant (κ)", "1", [])):
        if typed:
            s.type(typed)
        s.press(*(["Tab"] * tabs), hear=past)
        s.settle(s.mark())
        since = s.press("shift+Tab", hear=box)
        expect(spoken(s.settle(since)), [box + " text", value + " selected"] + unit,
               "heard as the focus came back to %r" % box)


@path
def lists_open_on_their_item(s):
    # Opening says the item the list is on, as moving to it does.
    since = s.press("F4", hear="Unit of Area of the plates (A) combo box")
    s.wait_for(lambda said: said == "m²", since)
    s.press("Escape", hear="Area of the plates (A)")
    menu_item(s, 4, "Capacitor charge/discharge", "Voltage V")
    s.press("Tab", hear="Resistance R")
    since = s.press("alt+Down", hear="Unit of Resistance R combo box")
    s.wait_for(lambda said: said == "Ω", since)


@path
def results_said_again_on_f2(s):
    # Nothing before there are results.
    s.settle(s.mark())
    expect(spoken(s.settle(s.press("F2"))), [], "F2 before any calculation")
    plates_example(s)
    s.press("space", hear=s.announcement(PLATES_RESULTS))
    # From anywhere in the window, in the same words.
    s.press("shift+Tab", hear="Capacitor voltage (V)")
    s.settle(s.mark())
    s.press("F2", hear=s.announcement(PLATES_RESULTS))
    # Another shape empties the results: F2 says nothing of them.
    s.press("Tab", "Tab", hear=" Parallel plate capacitor")
    s.press("Right", hear=" Interleaved capacitor")
    s.settle(s.mark())
    heard = [said for said in s.settle(s.press("F2")) if "Capacitance (C)" in said]
    expect(heard, [], "F2 after the results were emptied")

    # Each window its own.
    menu_item(s, 4, "Capacitor charge/discharge", "Voltage V")
    for value, next_stop in (("12", "Resistance R"), ("1000", "Capacitance C"), ("100", "Time")):
        s.type(value)
        s.press("Tab", hear=next_stop)
    # The τ that "t" types is heard before the Tab, as in the worked example:
    # Orca 48 handles a focus before what it was told earlier.
    s.type("t", hear=s.announcement("τ"))
    s.press("Tab", hear="Calculate button")
    s.press("space", hear=s.announced(CHARGE_RESULTS))
    s.press("shift+Tab", hear="Time")
    s.settle(s.mark())
    s.press("F2", hear=s.announced(CHARGE_RESULTS))


def review_down(s, lines):
    """Flat review's current line and the lines after it, as Orca reads them."""
    def line(said):
        """a line of flat review"""
        return bool(said) and not said.key and not said.startswith("notification")

    read = [s.wait_for(line, s.press("KP_Up"))]
    while len(read) < lines:
        s.settle(s.mark(), quiet=0.3)
        read.append(s.wait_for(line, s.press("KP_Page_Up")))
    return read


def read_once(lines, captions):
    heard = " ".join(lines)
    twice = [caption for caption in captions if heard.count(caption) != 1]
    if twice:
        raise AssertionError("flat review read %r other than once: %r" % (twice, lines))


@path
def flat_review_reads_each_row_once(s):
    # Empty boxes: each caption once, then its unit.
    s.settle(s.mark())
    lines = review_down(s, 4)
    read_once(lines, ["Area of the plates (A)", "Charge plate 1 (Q₁)", "Plates distance (d)", "Charge plate 2 (Q₂)",
                      "Capacitor voltage (V)", "Capacitor energy (W)"])
    expect(lines[0], "Area of the plates (A) m² Charge plate 1 (Q₁) µC", "the first row read")

    # The series/parallel total's caption stands over its box: one line.
    menu_item(s, 3, "Capacitors in series/parallel", "Capacitance C₁")
    s.type("2")
    s.press("Tab", "Tab", hear="Capacitance C₂")
    s.type("3")
    s.press("Tab", "Tab", hear="Calculate button")
    s.press("space", hear=s.announcement("Total capacitance C 5.000 µF"))
    s.settle(s.mark())
    lines = []
    for key in ("KP_Up", "KP_Home", "KP_Home", "KP_Home"):
        s.settle(s.mark(), quiet=0.3)
        lines.append(s.wait_for(lambda said: bool(said) and not said.key, s.press(key)))
    if "Total capacitance C 5.000 µF" not in lines:
        raise AssertionError("flat review read the total as %r" % lines)
    read_once(lines, ["Capacitance C₃", "Capacitance C₄"])


@path
def switching_the_calculation_says_no_unselected(s):
    # The box the menu is opened from keeps its selection, and the switch
    # empties it. The box is typed in only once it is empty: Orca 48 says
    # "Text unselected" for a key typed over a selection.
    plates_example(s)
    s.press("space", hear=s.announcement(PLATES_RESULTS))
    s.press("shift+Tab", hear="Capacitor voltage (V)")
    since = s.mark()
    for downs, heading in ((2, "given dielectric"), (1, "given shape")) * 2:
        s.settle(s.mark())
        menu_item(s, downs, "Capacitance (", s.announcement("Capacitance for capacitor with %s." % heading))
        s.settle(s.mark())
        s.type("10")
        s.press("Tab", hear="Calculate button")
        s.press("shift+Tab", hear="Capacitor voltage (V)")
    heard = [said for said in s.said(since) if "unselected" in said]
    expect(heard, [], "a selection heard dropped as the calculation switched")


@path
def charge_discharge_opens_with_its_heading(s):
    since = menu_item(s, 4, "Capacitor charge/discharge", "Voltage V")
    expect(spoken(s.settle(since))[:2], ["Ferrovane dialog Charge and discharge of a capacitor", "Voltage V text"],
           "heard as the charge/discharge window opened")


@path
def shape_says_the_boxes_it_emptied(s):
    s.press("shift+Tab", hear=" Parallel plate capacitor")
    for key, shape, empty in (("Right", " Interleaved capacitor", "Area of the plates (A), Plates distance (d), "
                               "Number of plates (n), Capacitor voltage (V)"),
                              ("Right", " Spherical capacitor", "Inner radius (r₁), Outer radius (r₂), "
                               "Capacitor voltage (V)")):
        since = s.press(key, hear=shape)
        s.wait_for(s.announcement("Empty: " + empty), since)


if __name__ == "__main__":
    sys.exit(run_paths(PATHS, sys.argv))
