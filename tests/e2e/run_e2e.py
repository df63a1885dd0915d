"""End-to-end paths through every window of the real program.

Starts a private headless desktop, then for each path a fresh program in a
copy of the shipped data folder, and acts on it as a user does, through the
accessibility bus. Usage: run_e2e.py PROGRAM DATA_FOLDER [--wayland]

With --wayland the desktop is a headless Wayland compositor (weston) instead
of an X server, and the worked example of each window runs there, with the
other paths that need no X tools (also_on_wayland). Every action goes
through the accessibility bus: the compositor has no input devices, so no
key press reaches the program and no window is ever active, and a
drop-down list cannot be chosen from.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop  # noqa: E402
import paths  # noqa: E402
import window_icons  # noqa: E402

PATHS = []


def path(function):
    PATHS.append(function)
    return function


def also_on_wayland(function):
    function.also_on_wayland = True
    return function


def program_environment(make):
    """Starts the path's program with the variables make(folder) gives,
    folder being the program's own copy of the data folder."""
    def mark(function):
        function.program_environment = make
        return function

    return mark


class NotStarted(AssertionError):
    """The program ended before it showed its main window: every path
    after would fail the same way."""

    ends_the_run = True


class Session:
    """One running program and its main window."""

    def __init__(self, desktop, driver, binary, data, environment=None):
        self.desktop, self.d = desktop, driver
        self.folder = tempfile.mkdtemp(prefix="ferrovane-data-")
        for name in os.listdir(data):
            shutil.copy(os.path.join(data, name), self.folder)
        self.process = desktop.start_program(binary, self.folder, environment and environment(self.folder))
        try:
            self.app = driver.application("ferrovane")
        except driver.Missing:
            if self.process.poll() is None:
                raise
            raise NotStarted("the program ended with exit code %d before it was seen:\n%s" % (
                self.process.returncode, self.process.output()[-2000:]))
        self.main = driver.window(self.app, "frame")
        if not desktop.wayland:
            driver.activate("Ferrovane", desktop.env | os.environ)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=10)
        shutil.rmtree(self.folder, ignore_errors=True)

    def menu(self, submenu, caption, opens_window=False):
        """Picks an item of a submenu of the menu bar, or of a submenu of
        that, as a click on it does."""
        top = self.d.find(self.main, "menu item", submenu)
        item = self.d.wait_for("menu item " + caption, lambda: next(
            (n for n in self.d.descendants(top, 5) if self.d.role_of(n) == "menu item" and n.get_name() == caption),
            None))
        (self.d.press_and_go_on if opens_window else self.d.press)(item)

    def dialog(self):
        return self.d.window(self.app, "dialog")

    def answer(self, button="OK"):
        """Answers the message box that is shown; returns its title and texts."""
        box = self.d.alert(self.app)
        texts = [box.get_name()] + self.d.alert_texts(box)
        self.d.press(self.d.find(box, "button", button))
        self.d.wait_for("the box to close", lambda: not self.d.showing(box))
        return texts

    def fill(self, window, values):
        for label, value in values.items():
            self.d.set_text(self.d.edit(window, label), value)

    def read(self, window, label):
        return self.d.text(self.d.edit(window, label))

    def shows(self, window, label, wanted):
        """Waits until the box named label shows wanted: Qt runs an action
        after it has answered the bus."""
        box = self.d.edit(window, label)
        try:
            self.d.wait_for("%s to show %r" % (label, wanted), lambda: self.d.text(box) == wanted, timeout=5)
        except self.d.Missing:
            raise AssertionError("%s: %r, wanted %r" % (label, self.d.text(box), wanted))


def expect(actual, wanted, what):
    if actual != wanted:
        raise AssertionError("%s: %r, wanted %r" % (what, actual, wanted))


def shows_parallel_plates_results(s):
    """1 m², 1 mm, κ 1 and 10 V."""
    s.shows(s.main, "Capacitance (C)", "8.850")
    s.shows(s.main, "Charge plate 1 (Q₁)", "88.500")
    s.shows(s.main, "Charge plate 2 (Q₂)", "-88.500")
    s.shows(s.main, "Electric field (E)", "1.000E+4")
    s.d.find(s.main, "label", "nF")


@path
@also_on_wayland
def parallel_plates_worked_example(s):
    s.fill(s.main, {"Area of the plates (A)": "1", "Plates distance (d)": "1", "Dielectric constant (κ)": "1",
                    "Capacitor voltage (V)": "10"})
    s.d.press(s.d.find(s.main, "button", "Calculate"))
    shows_parallel_plates_results(s)


@path
def given_dielectric_worked_example(s):
    s.menu("Calculation", "Capacitance (given dielectric)")
    s.d.press(s.d.find(s.main, "radio button", " Natural materials"))
    s.shows(s.main, "Dielectric constant (κ)", "1")
    # The list is chosen from with real keys, as a user does.
    materials = s.d.find(s.main, "combo box", "Dielectric material")
    env = s.desktop.env | os.environ
    s.d.activate("Ferrovane", env)
    s.d.click(materials, env)
    s.d.key("Down", env)
    s.d.key("Return", env)
    s.shows(s.main, "Dielectric constant (κ)", "1.00059")
    s.fill(s.main, {"Area of the plates (A)": "1", "Plates distance (d)": "1", "Capacitor voltage (V)": "10"})
    s.d.press(s.d.find(s.main, "button", "Calculate"))
    s.shows(s.main, "Capacitance (C)", "8.855")


@path
def error_box_moves_the_focus(s):
    s.fill(s.main, {"Plates distance (d)": "1", "Dielectric constant (κ)": "1"})
    s.d.press(s.d.find(s.main, "button", "Calculate"))
    texts = s.answer()
    expect("Invalid plates area: Must be greater than 0!" in texts, True, "message " + repr(texts))
    s.d.activate("Ferrovane", s.desktop.env | os.environ)
    focused = s.d.wait_for("the focus", lambda: s.d.focused(s.main))
    expect(focused.get_name(), "Area of the plates (A)", "focused box")
    s.shows(s.main, "Capacitance (C)", "")


@path
@also_on_wayland
def unreadable_number_reaches_the_unexpected_error_box(s):
    s.fill(s.main, {"Area of the plates (A)": "1,000"})
    s.d.press(s.d.find(s.main, "button", "Calculate"))
    texts = s.answer("OK")
    expect(any(t.startswith('"1,000" is an invalid float.') for t in texts), True, "message " + repr(texts))
    expect(s.process.poll(), None, "the program after OK")
    s.fill(s.main, {"Area of the plates (A)": "1", "Plates distance (d)": "1", "Dielectric constant (κ)": "1",
                    "Capacitor voltage (V)": "10"})
    s.d.press(s.d.find(s.main, "button", "Calculate"))
    s.shows(s.main, "Capacitance (C)", "8.850")


@path
@also_on_wayland
def about_box(s):
    s.menu("Help", "About", opens_window=True)
    texts = s.answer()
    expect(texts[0], 'About "Ferrovane"', "About title")
    expect(texts[1].startswith("Electronics: Capacitor calculations.\r\n"), True, "About text " + repr(texts))
    expect("Version 1.0" in texts[1], True, "About version " + repr(texts))


@path
@also_on_wayland
def help_window_toggles(s):
    s.menu("Help", "Help")
    helpbox = s.d.window(s.app, "dialog")
    s.d.find(helpbox, "label", "Ferrovane help.")
    s.menu("Help", "Help")
    s.d.wait_for("the help window to hide", lambda: not s.d.showing(helpbox))


@path
@also_on_wayland
def series_parallel_worked_example(s):
    s.menu("Calculation", "Capacitors in series/parallel", opens_window=True)
    window = s.dialog()
    s.fill(window, {"Capacitance C₁": "2", "Capacitance C₂": "3"})
    s.d.press(s.d.find(window, "button", "Calculate"))
    s.shows(window, "Total capacitance C", "5.000")
    s.d.press(s.d.find(window, "radio button", " Capacitors in series"))
    s.d.press(s.d.find(window, "button", "Calculate"))
    s.shows(window, "Total capacitance C", "1.200")
    s.d.press(s.d.find(window, "button", "Close"))
    s.d.wait_for("the window to hide", lambda: not s.d.showing(window))


@path
@also_on_wayland
def charge_discharge_worked_example(s):
    s.menu("Calculation", "Capacitor charge/discharge", opens_window=True)
    window = s.dialog()
    s.fill(window, {"Voltage V": "12", "Resistance R": "1000", "Capacitance C": "100", "Time": "τ"})
    s.d.press(s.d.find(window, "button", "Calculate"))
    s.shows(window, "Max. voltage (V₀)", "12.000")
    s.shows(window, "Max. current (I₀)", "12.000")
    s.shows(window, "Time constant (τ)", "100.000")
    s.shows(window, "Voltage at the time", "7.585")
    s.shows(window, "Current at the time", "4.415")
    s.d.press(s.d.find(window, "button", "Close"))


# Keyboard-only runs of the worked examples: real key presses only (xdotool
# key and type), never the mouse; the accessibility bus only reads what the
# windows show. There is no window manager, so a window that opens is given
# the input focus here, as a window manager gives it. The modal windows end
# the run: only the window manager's close key closes them from the keyboard.

def keys(s, *names):
    """Real key presses, one after the other, to the window with the X input focus."""
    for name in names:
        s.d.key(name, s.desktop.env | os.environ)


def typed(s, text):
    """Types ASCII text key by key."""
    subprocess.run(["xdotool", "type", "--delay", "20", text], env=s.desktop.env | os.environ, timeout=10,
                   capture_output=True)


def focus_window(s, window):
    """Gives the X input focus to the shown window of the program that is as large as window."""
    env = s.desktop.env | os.environ
    size = window.get_extents(s.d.Atspi.CoordType.SCREEN)

    def find():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Ferrovane$"], env=env,
                               timeout=10, capture_output=True, text=True).stdout.split()
        for x_window in found:
            shape = dict(line.split("=") for line in subprocess.run(
                ["xdotool", "getwindowgeometry", "--shell", x_window], env=env, timeout=10, capture_output=True,
                text=True).stdout.split())
            if (int(shape["WIDTH"]), int(shape["HEIGHT"])) == (size.width, size.height):
                return x_window
        return None

    x_window = s.d.wait_for("the X window of the shown dialog", find)
    subprocess.run(["xdotool", "windowfocus", x_window], env=env, timeout=10, capture_output=True)


def focus_is(s, window, name):
    try:
        s.d.wait_for("the focus", lambda: (s.d.focused(window) or window).get_name() == name, timeout=5)
    except s.d.Missing:
        node = s.d.focused(window)
        raise AssertionError("the focus on %r, wanted %r" % (node and (s.d.role_of(node), node.get_name()), name))


def list_shows(s, window, name, item):
    """Waits until the list of that name shows the item, as a screen reader hears it."""
    found = s.d.find(window, "combo box", name)
    s.d.wait_for("%r to show %r" % (name, item), lambda: s.d.text(found) == item)


@path
def keyboard_given_shape_worked_example(s):
    focus_is(s, s.main, "Area of the plates (A)")
    # 1 m² typed as 10000 cm², the unit picked from the list the box opens.
    typed(s, "10000")
    keys(s, "alt+Down", "Down", "Down", "Return")
    list_shows(s, s.main, "Unit of Area of the plates (A)", "cm²")
    focus_is(s, s.main, "Area of the plates (A)")
    keys(s, "Tab")
    typed(s, "1")
    # Escape closes only the list: the unit stays and the focus in the box.
    keys(s, "F4", "Down", "Escape")
    focus_is(s, s.main, "Plates distance (d)")
    list_shows(s, s.main, "Unit of Plates distance (d)", "mm")
    keys(s, "Tab")
    focus_is(s, s.main, "Dielectric constant (κ)")
    keys(s, "Tab")
    typed(s, "10")
    keys(s, "Tab", "space")
    shows_parallel_plates_results(s)


@path
def keyboard_given_dielectric_worked_example(s):
    # The menu has no mnemonics: F10 opens it, the arrows choose.
    keys(s, "F10", "Down", "Down", "Return")
    s.d.find(s.main, "label", "Capacitance for capacitor with given dielectric.")
    focus_is(s, s.main, "Area of the plates (A)")
    typed(s, "1")
    keys(s, "Tab")
    typed(s, "1")
    keys(s, "Tab")
    typed(s, "10")
    keys(s, "Tab", "Tab")
    focus_is(s, s.main, " Natural materials")
    # The category button opens the material list.
    keys(s, "alt+Down", "Down", "Return")
    s.shows(s.main, "Dielectric constant (κ)", "1.00059")
    list_shows(s, s.main, "Dielectric material", "Air")
    focus_is(s, s.main, " Natural materials")
    keys(s, "shift+Tab", "space")
    s.shows(s.main, "Capacitance (C)", "8.855")


@path
def keyboard_series_parallel_worked_example(s):
    keys(s, "F10", "Down", "Down", "Down", "Return")
    window = s.dialog()
    focus_window(s, window)
    focus_is(s, window, "Capacitance C₁")
    typed(s, "2")
    keys(s, "Tab", "Tab")
    focus_is(s, window, "Capacitance C₂")
    # 3 µF typed as 3000 nF.
    typed(s, "3000")
    keys(s, "F4", "Down", "Return")
    list_shows(s, window, "Unit of Capacitance C₂", "nF")
    keys(s, "Tab", "Tab", "space")
    s.shows(window, "Total capacitance C", "5.000")
    # The selected radio button is the next stop; an arrow selects the other.
    keys(s, "Tab", "Right")
    s.d.wait_for("series selected", lambda: s.d.states(s.d.find(window, "radio button", " Capacitors in series"))
                 .contains(s.d.Atspi.StateType.CHECKED))
    keys(s, "shift+Tab", "space")
    s.shows(window, "Total capacitance C", "1.200")
    s.d.find(window, "label", "µF")


@path
def keyboard_charge_discharge_worked_example(s):
    keys(s, "F10", "Down", "Down", "Down", "Down", "Return")
    window = s.dialog()
    focus_window(s, window)
    focus_is(s, window, "Voltage V")
    typed(s, "12")
    keys(s, "Tab")
    # 1000 Ω typed as 1 kΩ.
    typed(s, "1")
    keys(s, "alt+Down", "Down", "Return")
    list_shows(s, window, "Unit of Resistance R", "kΩ")
    keys(s, "Tab")
    typed(s, "100")
    keys(s, "Tab")
    # The time box opens its unit list too; Escape leaves the window open.
    keys(s, "F4", "Escape")
    focus_is(s, window, "Time")
    # "t" does what the "τ" button does.
    typed(s, "t")
    s.shows(window, "Time", "τ")
    keys(s, "Tab", "space")
    s.shows(window, "Max. voltage (V₀)", "12.000")
    s.shows(window, "Max. current (I₀)", "12.000")
    s.shows(window, "Time constant (τ)", "100.000")
    s.shows(window, "Voltage at the time", "7.585")
    s.shows(window, "Current at the time", "4.415")


@path
def keyboard_scrolls_the_help_text(s):
    keys(s, "F10", "Left", "Return")
    helpbox = s.d.window(s.app, "dialog")
    focus_window(s, helpbox)
    # The focus is in the text, where a screen reader reads the caret's line.
    text = next(n for n in s.d.descendants(helpbox) if s.d.role_of(n) == "text")
    s.d.wait_for("the focus in the help text", lambda: s.d.states(text).contains(s.d.Atspi.StateType.FOCUSED))
    bar = next(n for n in s.d.descendants(helpbox) if s.d.role_of(n) == "scroll bar"
               and n.get_extents(s.d.Atspi.CoordType.SCREEN).height > n.get_extents(s.d.Atspi.CoordType.SCREEN).width)

    def scrolled(what, check):
        s.d.wait_for("the help text " + what, lambda: check(bar.get_current_value(), bar.get_maximum_value()))

    scrolled("at the top", lambda value, top: value == 0 and top > 0)
    keys(s, "Next")
    scrolled("a page down", lambda value, top: value > 1)
    keys(s, "ctrl+End")
    # The range grows as the wrapped paragraphs are laid out; the end is the end.
    scrolled("at the end", lambda value, top: value == top)
    keys(s, "Up")
    scrolled("a line up", lambda value, top: value == top - 1)
    keys(s, "ctrl+Home")
    scrolled("at the top again", lambda value, top: value == 0)
    keys(s, "Down")
    scrolled("a line down", lambda value, top: value == 1)
    expect(s.d.showing(helpbox), True, "the help window")
    expect(s.d.states(text).contains(s.d.Atspi.StateType.FOCUSED), True, "the focus in the help text")


def unnamed_controls(d, window):
    """Focusable controls a screen reader could not name, and pictures
    without a description."""
    focusable = d.Atspi.StateType.FOCUSABLE
    missing = []
    for node in d.descendants(window):
        role = d.role_of(node)
        if not d.showing(node):
            continue
        if role == "image" and not node.get_description():
            missing.append("image without description")
        elif d.states(node).contains(focusable) and role not in ("filler", "panel") and not node.get_name():
            missing.append(role)
    return missing


@path
def every_control_is_named(s):
    expect(unnamed_controls(s.d, s.main), [], "main window")
    s.menu("Calculation", "Capacitance (given dielectric)")
    expect(unnamed_controls(s.d, s.main), [], "main window with a given dielectric")
    s.menu("Help", "Help")
    expect(unnamed_controls(s.d, s.d.window(s.app, "dialog")), [], "help window")
    s.menu("Help", "Help")
    for caption in ("Capacitors in series/parallel", "Capacitor charge/discharge"):
        s.menu("Calculation", caption, opens_window=True)
        window = s.dialog()
        expect(unnamed_controls(s.d, window), [], caption)
        s.d.press(s.d.find(window, "button", "Close"))
        s.d.wait_for("the window to hide", lambda: not s.d.showing(window))


def heard_lists(d, window):
    """Each drop-down list the window shows, as a screen reader hears it: its
    name and the item it shows. A list named after one of its items (Qt's
    own naming) fails: a unit alone does not say what it is the unit of."""
    heard = []
    for node in d.descendants(window):
        if d.role_of(node) != "combo box" or not d.showing(node):
            continue
        items = [n.get_name() for n in d.descendants(node, 2) if d.role_of(n) == "list item"]
        if node.get_name() in items:
            raise AssertionError("a list named after its item %r" % node.get_name())
        heard.append((node.get_name(), d.text(node)))
    return sorted(heard)


def hears_lists(s, window, wanted, what):
    """Waits for the lists to be heard as wanted: Qt rearranges the window
    after it has answered the bus."""
    try:
        s.d.wait_for(what, lambda: heard_lists(s.d, window) == sorted(wanted), timeout=5)
    except s.d.Missing:
        raise AssertionError("%s: %r, wanted %r" % (what, heard_lists(s.d, window), sorted(wanted)))


def heading_of(d, window):
    """What tells a window apart for a screen reader: its description, or
    the one label of nothing in particular in a dialog, which Orca reads
    after the dialog's name when it has three words or more; None when both
    or neither are there."""
    unrelated = [node.get_name() for node in d.descendants(window)
                 if d.role_of(window) == "dialog" and d.role_of(node) == "label" and d.showing(node)
                 and not node.get_relation_set() and len(node.get_name().split()) >= 3]
    told = ([window.get_description()] if window.get_description() else []) + unrelated
    return told[0] if len(told) == 1 else None


def window_told_by(s, role, heading):
    """The showing window of the program told apart by this heading; every
    one is named "Ferrovane"."""
    return s.d.wait_for("%s told by %r" % (role, heading), lambda: next(
        (w for w in s.d.children(s.app) if s.d.role_of(w) == role and w.get_name() == "Ferrovane"
         and s.d.showing(w) and heading_of(s.d, w) == heading), None))


class ListRenames:
    """The lists a screen reader is told were renamed, as it listens: one
    that keeps the names it heard would go on hearing the old ones."""

    EVENT = "object:property-change:accessible-name"

    def __init__(self, d):
        self.d, self.told = d, []
        self.listener = d.Atspi.EventListener.new(self._heard)
        self.listener.register(self.EVENT)

    def _heard(self, event):
        try:
            if self.d.role_of(event.source) == "combo box":
                self.told.append(event.source.get_name())
        except self.d.GLib.Error:
            pass

    def wait_for(self, names):
        context = self.d.GLib.MainContext.default()

        def all_told():
            while context.iteration(False):
                pass
            return set(names) <= set(self.told)

        try:
            self.d.wait_for("lists renamed", all_told, timeout=5)
        except self.d.Missing:
            raise AssertionError("lists renamed: %r, wanted %r among them" % (self.told, names))

    def close(self):
        self.listener.deregister(self.EVENT)


@path
def every_window_and_list_is_heard_by_what_it_is(s):
    # Listening from the start, so that the program has long learnt of it
    # when the names change.
    renames = ListRenames(s.d)
    try:
        hears_every_window_and_list(s, renames)
    finally:
        renames.close()


def hears_every_window_and_list(s, renames):
    given_shape = "Capacitance for capacitor with given shape."
    window_told_by(s, "frame", given_shape)
    hears_lists(s, s.main, [("Unit of Area of the plates (A)", "m²"), ("Unit of Plates distance (d)", "mm")],
                "parallel plates")
    s.menu("Options", "User input of charge")
    plate_lists = [("Unit of Area of the plates (A)", "m²"), ("Unit of Plates distance (d)", "mm")]
    hears_lists(s, s.main, plate_lists + [("Unit of Charge plate 1 (Q₁)", "µC")], "parallel plates, charge typed")
    # The same lists renamed with the captions of their rows.
    s.d.press(s.d.find(s.main, "radio button", " Cylindrical capacitor"))
    cylinder_lists = [("Unit of Inner radius (r₁)", "m"), ("Unit of Outer radius (r₂)", "m"),
                      ("Unit of Cylinder length (l)", "m"), ("Unit of Charge", "µC")]
    hears_lists(s, s.main, cylinder_lists, "cylinder")
    renames.wait_for([name for name, _ in cylinder_lists])
    s.d.press(s.d.find(s.main, "radio button", " Interleaved capacitor"))
    hears_lists(s, s.main, plate_lists + [("Unit of Charge", "µC")], "interleaved plates")
    s.menu("Calculation", "Capacitance (given dielectric)")
    window_told_by(s, "frame", "Capacitance for capacitor with given dielectric.")
    hears_lists(s, s.main, plate_lists + [("Dielectric material", "Vacuum"), ("Unit of Charge plate 1 (Q₁)", "µC")],
                "given dielectric")
    s.menu("Calculation", "Capacitance (given shape)")
    window_told_by(s, "frame", given_shape)

    s.menu("Help", "Help")
    helpbox = window_told_by(s, "dialog", "Ferrovane help.")
    hears_lists(s, helpbox, [], "help window")
    s.menu("Help", "Help")
    s.d.wait_for("the help window to hide", lambda: not s.d.showing(helpbox))
    windows = [("Capacitors in series/parallel", "Capacitors in parallel and capacitors in series.",
                [("Unit of Capacitance C%s" % digit, "µF") for digit in "₁₂₃₄"]),
               ("Capacitor charge/discharge", "Charge and discharge of a capacitor.",
                [("Unit of Voltage V", "V"), ("Unit of Resistance R", "Ω"), ("Unit of Capacitance C", "µF"),
                 ("Unit of Time", "s")])]
    for caption, description, lists in windows:
        s.menu("Calculation", caption, opens_window=True)
        window = window_told_by(s, "dialog", description)
        hears_lists(s, window, lists, caption)
        s.d.press(s.d.find(window, "button", "Close"))
        s.d.wait_for("the window to hide", lambda: not s.d.showing(window))


ICON_FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "icons", "hicolor")
ICON_NAME = "org.ferrovane.Ferrovane.png"
SIZES = (16, 32, 48, 64)  # those the program gives its windows


def desktop_data(folder, theme_icons=None):
    """Data folders for the program to look for icon themes in: empty, or
    holding a hicolor theme with the program's icon at each of SIZES."""
    shared = os.path.join(folder, "share")
    os.makedirs(os.path.join(shared, "icons"))
    if theme_icons:
        theme = os.path.join(shared, "icons", "hicolor")
        folders = ["%dx%d/apps" % (size, size) for size in SIZES]
        os.makedirs(theme)
        with open(os.path.join(theme, "index.theme"), "w") as file:
            file.write("[Icon Theme]\nName=Hicolor\nDirectories=%s\n" % ",".join(folders))
            for size, name in zip(SIZES, folders):
                file.write("\n[%s]\nSize=%d\nType=Fixed\n" % (name, size))
        for size, name in zip(SIZES, folders):
            os.makedirs(os.path.join(theme, name))
            window_icons.write_png(os.path.join(theme, name, ICON_NAME), size, theme_icons[size])
    return {"XDG_DATA_DIRS": shared, "XDG_DATA_HOME": os.path.join(folder, "no-data")}


def built_in_icons():
    return {size: window_icons.read_png(os.path.join(ICON_FOLDER, "%dx%d" % (size, size), "apps", ICON_NAME))[2]
            for size in SIZES}


def theme_icons():
    """The program's icons in other colours, so that they cannot be taken
    for the built-in ones."""
    return {size: [(255 - r, 255 - g, b, a) for r, g, b, a in pixels] for size, pixels in built_in_icons().items()}


def shown_icons(s, count):
    """The icons of the program's top-level windows once count of them are
    shown, by window."""
    icons = window_icons.Icons(s.desktop.env["DISPLAY"])
    try:
        windows = s.d.wait_for("%d windows" % count, lambda: (lambda found: found if len(found) == count else None)(
            icons.windows(s.process.pid)))
        return [icons.icons(window) for window in windows]
    finally:
        icons.close()


def expect_icons(icons, wanted, what):
    expect(sorted(icons), [(size, size) for size in SIZES], what + ": icon sizes")
    for size in SIZES:
        expect(window_icons.looks_alike(icons[(size, size)], wanted[size]), True,
               "%s: %dx%d icon like the wanted one" % (what, size, size))


@path
@program_environment(desktop_data)
def every_window_shows_the_built_in_icon_without_a_theme_one(s):
    wanted = built_in_icons()
    [main] = shown_icons(s, 1)
    expect_icons(main, wanted, "main window")
    s.menu("Help", "Help")
    for caption in ("Capacitors in series/parallel", "Capacitor charge/discharge"):
        s.menu("Calculation", caption, opens_window=True)
        window = s.dialog()
        for number, icons in enumerate(shown_icons(s, 3)):
            expect_icons(icons, wanted, "%s, window %d" % (caption, number))
        s.d.press(s.d.find(window, "button", "Close"))
        s.d.wait_for("the window to hide", lambda: not s.d.showing(window))


@path
@program_environment(lambda folder: desktop_data(folder, theme_icons()))
def the_installed_theme_icon_comes_first(s):
    [main] = shown_icons(s, 1)
    expect_icons(main, theme_icons(), "main window")


@path
@also_on_wayland
def exit_ends_the_program(s):
    s.menu("Calculation", "Exit")
    s.d.wait_for("the program to end", lambda: s.process.poll() is not None)
    expect(s.process.returncode, 0, "exit code")


@path
def results_are_heard_with_their_units(s):
    """A screen reader hears a result box's value with the unit shown beside
    it, as the box's text and then its description, and an input box's with
    its list's unit."""
    s.fill(s.main, {"Area of the plates (A)": "1", "Plates distance (d)": "1", "Dielectric constant (κ)": "1",
                    "Capacitor voltage (V)": "10"})
    s.d.press(s.d.find(s.main, "button", "Calculate"))
    s.shows(s.main, "Capacitance (C)", "8.850")
    for label, wanted in (("Capacitance (C)", "8.850 nF"), ("Electric field (E)", "1.000E+4 V/m"),
                          ("Area of the plates (A)", "1 m²")):
        box = s.d.edit(s.main, label)

        def heard():
            return "%s %s" % (s.d.text(box), box.get_description())

        try:
            s.d.wait_for("%s to be heard as %r" % (label, wanted), lambda: heard() == wanted, timeout=5)
        except s.d.Missing:
            raise AssertionError("%s: heard as %r, wanted %r" % (label, heard(), wanted))


def main():
    binary, data = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    wayland = "--wayland" in sys.argv[3:]
    with Desktop(wayland=wayland) as desktop:
        os.environ.update(desktop.client_environment())
        import driver
        chosen = [run for run in PATHS if not wayland or getattr(run, "also_on_wayland", False)]
        return paths.run_all(chosen, lambda run: Session(desktop, driver, binary, data,
                                                         getattr(run, "program_environment", None)))


if __name__ == "__main__":
    sys.exit(main())
