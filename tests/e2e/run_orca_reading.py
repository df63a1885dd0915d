"""What Orca says while a blind user reads: the help text line by line, the
menus reached with the arrows, the units of boxes and lists, the τ that t
types, and nothing said that is not so. Real key presses alone, a fresh Orca for each path, as
run_orca.py does. Usage:
run_orca_reading.py PROGRAM DATA_FOLDER [PATH ...]
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_desktop import comparable, expect, run_paths  # noqa: E402

PATHS = []

# The help text's first paragraph, its first heading and its last line, as
# the window shows them.
FIRST_PARAGRAPH = ('"Ferrovane" is a simple application, that you can use to do some basic calculations concerning '
                   'capacitors and capacitor circuits. Calculations available (menu "Calculation"):')
FIRST_HEADING = "Capacitance (given shape)."
BEFORE_LAST_LINE = "Discharge: V(t) = V₀ · eᵀ and I(t) = -(V₀ / R) · eᵀ (T = -t/τ)"
LAST_LINE = "Time constant: τ = RC, the capacitor is considered to be fully (dis)charged at t = 5τ"

FOCUSED_BOX = "Area of the plates (A)"


def path(function):
    PATHS.append(function)
    return function


def utterance(said):
    """an utterance that is not a key's echo"""
    return bool(said) and not said.key


def line_after(s, key):
    """Presses key and returns the line of text Orca reads then."""
    return s.wait_for(utterance, s.press(key))


def where_am_i(s, wanted):
    """Orca's where am I in the help text: its name, then the line the caret
    is on, which wanted(line) must accept; returns that line."""
    # A keypad key that reaches Orca while it still speaks may go on to the
    # program instead.
    s.speech.wait_for_silence(s.mark())
    since = s.press("KP_Enter", hear="Ferrovane help. read only text")
    said = [line for line in s.speech.wait_for_silence(since) if utterance(line)]
    name = "Ferrovane help. read only text"
    after = said[said.index(name) + 1:] if name in said else []
    if not after or not wanted(after[0]):
        raise AssertionError("where am I said %r" % s.said(since))
    return after[0]


def open_help(s):
    """Opens the help window from the menu, whose items the menus path hears;
    returns the mark before it opened."""
    s.press("F10", hear="Calculation")
    s.speech.wait_for_silence(s.press("Left"))
    since = s.press("Return", hear="Ferrovane dialog Ferrovane help.")
    s.wait_for("Ferrovane help. read only text", since)
    return since


@path
def help_text_line_by_line(s):
    since = open_help(s)
    # The line the caret is on comes with the text's name; the arrows then
    # read the wrapped lines of the first paragraph in their order.
    first = s.wait_for(lambda said: FIRST_PARAGRAPH.startswith(said), since)
    read = [first]
    while " ".join(read) != FIRST_PARAGRAPH:
        if len(read) > 5:
            raise AssertionError("the first paragraph read as %r" % read)
        line = line_after(s, "Down")
        if not FIRST_PARAGRAPH.startswith(" ".join(read + [line])):
            raise AssertionError("after %r the next line read %r" % (read, line))
        read.append(line)
    expect(line_after(s, "Down"), "blank", "the empty line after the paragraph")
    expect(line_after(s, "Down"), comparable(FIRST_HEADING), "the first heading")

    # Where am I: the text and the line the caret is on.
    where_am_i(s, lambda line: line == comparable(FIRST_HEADING))

    # The end of the text, and back up a line: Orca reads the last line
    # whole, as where am I does.
    expect(line_after(s, "ctrl+End"), comparable(LAST_LINE), "the line Ctrl+End came to")
    last = where_am_i(s, lambda line: line and LAST_LINE.endswith(line))
    above = line_after(s, "Up")
    if above == last or not (LAST_LINE.startswith(above) or above in BEFORE_LAST_LINE):
        raise AssertionError("Up from the end read %r" % above)

    # And the beginning of the text, its first line.
    first = line_after(s, "ctrl+Home")
    if len(first.split()) < 2 or not FIRST_PARAGRAPH.startswith(first):
        raise AssertionError("Ctrl+Home read %r, not the first line" % first)

    # "Close" is the only tab stop; an arrow brings the focus back into the text.
    s.press("Tab", hear="Close button")
    expect([(said, said.key) for said in s.speech.wait_for_silence(s.press("Tab"))], [("tab", True)], "Tab on Close")
    s.press("Up", hear="Ferrovane help. read only text")


def reviewed(s, key):
    """Presses a key of flat review once Orca is silent and returns the line
    or word it reads."""
    s.speech.wait_for_silence(s.mark())
    return s.wait_for(utterance, s.press(key))


@path
def help_text_ends_heard_and_reviewed(s):
    open_help(s)
    s.speech.wait_for_silence(s.mark())
    # The caret on the last line and the first, each read whole; flat review
    # finds the last line where the caret is, and the button below it.
    expect(line_after(s, "ctrl+End"), comparable(LAST_LINE), "the line Ctrl+End came to")
    last, below = reviewed(s, "KP_Up"), reviewed(s, "KP_Prior")
    first = line_after(s, "ctrl+Home")
    s.speech.wait_for_silence(s.mark())
    # Each answer the program gave Orca lay within the text.
    warned = [line for line in s.program.output().splitlines() if "QTextCursor" in line]
    expect(warned, [], "what the program wrote while Orca read the help text")
    expect(last, comparable(LAST_LINE), "flat review of the last line")
    expect(below, "Close", "flat review below the last line")
    if len(first.split()) < 2 or not FIRST_PARAGRAPH.startswith(first):
        raise AssertionError("Ctrl+Home read %r, not the first line" % first)


@path
def menus_heard_with_the_arrows(s):
    s.press("F10", hear="Calculation")
    since = s.mark()
    # Each menu opens with its first item chosen, a submenu too; a menu of
    # the bar is said by its title after the item.
    for key, item, menu in (("Right", "Capacitance calculation", "Options"),
                            ("Right", "User input of voltage checked", None),
                            ("Left", "Capacitance calculation", None),
                            ("Left", "Capacitance (given shape)", "Calculation"), ("Left", "Help", "Help"),
                            ("Down", "About", None), ("Right", "Capacitance (given shape)", "Calculation"),
                            ("Down", "Capacitance (given dielectric)", None)):
        pressed = s.press(key, hear=lambda said, item=item: said == item)
        if menu:
            s.wait_for(s.announcement(menu), pressed)
    heard = [said for said in s.said(since) if FOCUSED_BOX in said]
    expect(heard, [], "the window's focused box heard while the menus were open")
    s.press("Escape", hear="Calculation")
    s.press("Escape", hear=FOCUSED_BOX)


def heard_once(s, text, since):
    text = comparable(text)
    times = sum(said.count(text) for said in s.speech.wait_for_silence(since))
    expect(times, 1, "times %r was heard in %r" % (text, s.said(since)))


@path
def dialog_headings_heard_once(s):
    s.press("F10", hear="Calculation")
    s.press("Down", "Down", "Down", hear="Capacitors in series/parallel")
    since = s.press("Return", hear="Capacitance C₁")
    heard_once(s, "Capacitors in parallel and capacitors in series.", since)
    s.press("alt+F4", hear=FOCUSED_BOX)

    s.press("F10", hear="Calculation")
    s.press("Down", "Down", "Down", "Down", hear="Capacitor charge/discharge")
    since = s.press("Return", hear="Voltage V")
    heard_once(s, "Charge and discharge of a capacitor.", since)


@path
def lists_open_without_collapsed(s):
    # A list opening is heard as a list (Orca 43 goes on with its number of
    # items, 48 not), and the unit picked.
    s.press("F10", hear="Calculation")
    s.press("Down", "Down", "Down", "Down", hear="Capacitor charge/discharge")
    s.press("Return", hear="Voltage V")
    s.press("Tab", hear="Resistance R")
    since = s.press("alt+Down", hear="Unit of Resistance R combo box")
    s.press("Down", hear="kΩ")
    s.press("Return", hear="Resistance R")
    heard = [said for said in s.speech.wait_for_silence(since) if "collapsed" in said]
    expect(heard, [], "a list called collapsed while it opened")


@path
def t_in_the_time_box_is_heard_as_tau(s):
    # Orca echoes the key as "t"; what it typed is said after it.
    s.press("F10", hear="Calculation")
    s.press("Down", "Down", "Down", "Down", hear="Capacitor charge/discharge")
    s.press("Return", hear="Voltage V")
    s.press("Tab", "Tab", "Tab", hear="Time")
    s.press("2", hear="2")
    s.press("t", hear="τ")


@path
def units_heard_in_empty_boxes_and_flat_review(s):
    since = s.press("Tab", "Tab", "Tab", hear="Capacitor voltage (V)")
    s.wait_for("unit V", since)
    # Flat review reads a unit list as the unit it shows.
    s.speech.wait_for_silence(s.press("shift+Tab", "shift+Tab", hear="Plates distance (d)"))
    line = s.wait_for(lambda said: "Plates distance (d)" in said, s.press("KP_Up"))
    if "Unit of" in line or " mm" not in line:
        raise AssertionError("flat review read the distance's row as %r" % line)

    s.press("F10", hear="Calculation")
    s.press("Down", "Down", "Down", "Down", hear="Capacitor charge/discharge")
    since = s.press("Return", hear="Voltage V")
    s.wait_for("unit V", since)


@path
def no_unselected_text_on_tab(s):
    # Tab selects the dielectric constant's "1"; leaving it drops the selection unheard.
    s.press("Tab", "Tab", hear="Dielectric constant (κ)")
    since = s.press("Tab", hear="Capacitor voltage (V)")
    s.press("Tab", hear="Calculate button")
    heard = [said for said in s.speech.wait_for_silence(since) if "unselected" in said]
    expect(heard, [], "a selection heard dropped on Tab")


if __name__ == "__main__":
    sys.exit(run_paths(PATHS, sys.argv))
