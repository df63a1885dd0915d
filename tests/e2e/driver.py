"""Finds and acts on the program's controls through the accessibility bus.

Import only after the desktop's client environment is in os.environ. Every
call to the bus and every wait is bounded.
"""
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

Atspi.set_timeout(3000, 10000)
__all__ = ["Atspi"]
WAIT = 10.0


class Missing(AssertionError):
    pass


def wait_for(what, find, timeout=WAIT):
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = find()
        except GLib.Error:
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Missing("gave up waiting for " + what)
        time.sleep(0.05)


def children(node):
    try:
        return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c]
    except GLib.Error:
        return []


def descendants(node, depth=12):
    if depth == 0:
        return
    for child in children(node):
        yield child
        yield from descendants(child, depth - 1)


def states(node):
    return node.get_state_set()


def role_of(node):
    """The node's role by the name libatspi 2.56 gives it: 2.46 calls a
    button a "push button", and the paths go by one name on both."""
    return "button" if node.get_role() == Atspi.Role.PUSH_BUTTON else node.get_role_name()


def showing(node):
    return states(node).contains(Atspi.StateType.SHOWING)


def application(name, timeout=WAIT):
    def find():
        desktop = Atspi.get_desktop(0)
        return next((a for a in children(desktop) if a.get_name() == name), None)

    return wait_for("application " + name, find, timeout)


def window(app, role="frame", name="Ferrovane", timeout=WAIT):
    """The showing top-level window of this role and name."""
    return wait_for("%s %r" % (role, name), lambda: next(
        (w for w in children(app) if role_of(w) == role and w.get_name() == name and showing(w)), None),
        timeout)


def find(root, role, name=None, nth=0, timeout=WAIT):
    def look():
        found = [n for n in descendants(root) if role_of(n) == role and (name is None or n.get_name() == name)
                 and showing(n)]
        return found[nth] if len(found) > nth else None

    return wait_for("%s %r" % (role, name), look, timeout)


def edit(root, label):
    """The edit box named after its label (its buddy)."""
    return find(root, "text", label)


def text(node):
    """What an edit box holds or what a drop-down list shows, by the Text
    interface's getter, whose binding libatspi 2.56 renamed on Accessible."""
    return Atspi.Text.get_text(node, 0, -1)


def set_text(node, value):
    if states(node).contains(Atspi.StateType.READ_ONLY):
        raise AssertionError("typing into a read-only box: " + node.get_name())
    node.set_text_contents(value)


def press(node):
    for i in range(node.get_n_actions()):
        if node.get_action_name(i) in ("Press", "Toggle", "press", "click"):
            node.do_action(i)
            return
    raise AssertionError("no press action on " + node.get_name())


def press_and_go_on(node):
    """Presses a control whose handler opens a modal window or box: the bus
    answers only when that closes, so the answer is not waited for."""
    Atspi.set_timeout(200, 200)
    try:
        press(node)
    except GLib.Error:
        pass
    finally:
        Atspi.set_timeout(3000, 10000)
__all__ = ["Atspi"]


def alert(app, timeout=WAIT):
    return wait_for("a message box", lambda: next(
        (w for w in descendants(app, 3) if role_of(w) in ("alert", "dialog") and showing(w)
         and any(role_of(c) == "button" for c in descendants(w, 4))), None), timeout)


def alert_texts(box):
    return [n.get_name() for n in descendants(box) if role_of(n) == "label" and n.get_name()]


def focused(root, depth=12):
    """The deepest focused control that shows. The rows of a drop-down list
    that is closed are left out: they keep the focused state they had while
    it was open, and Qt 6.8 reports the current one focused and showing."""
    found = None
    for child in children(root):
        child_states = states(child)
        if child_states.contains(Atspi.StateType.FOCUSED) and child_states.contains(Atspi.StateType.SHOWING):
            found = child
        if depth > 1 and not (role_of(child) == "combo box" and not child_states.contains(Atspi.StateType.EXPANDED)):
            found = focused(child, depth - 1) or found
    return found


def activate(x_window_name, display_env):
    """Gives the input focus to the window, as a window manager would after a
    modal box closes; there is none on the test's X server."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % x_window_name],
                           env=display_env, timeout=10, capture_output=True, text=True).stdout.split()
    if found:
        subprocess.run(["xdotool", "windowfocus", found[0]], env=display_env, timeout=10, capture_output=True)


def key(name, display_env):
    """A real key press to the window that has the X input focus."""
    subprocess.run(["xdotool", "key", name], env=display_env, timeout=10, capture_output=True)


def click(node, display_env):
    """A real mouse click in the middle of the control."""
    box = node.get_extents(Atspi.CoordType.SCREEN)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1"],
                   env=display_env, timeout=10, capture_output=True)
    time.sleep(0.2)
