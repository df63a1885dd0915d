"""Resident memory of the real program over a long run of random use, with
Orca attached.

Starts a private desktop with Orca (tests/e2e/orca_desktop.py) and the
program in a copy of the data folder, then for the time asked sends random
real key presses, texts and clicks to whichever of the program's windows has
the input focus, picks menu items through the accessibility bus (never
"Exit", and the menu that holds it is closed before any key or click),
answers every message box with Enter and closes the other windows now and
then; every few seconds it walks the whole accessibility tree, as a screen
reader's review does. The program's resident memory (VmRSS) is printed once
a minute, with how many actions were sent and which windows had the focus;
the run fails if the program ends on its own. It takes as long as it is
asked to, so no CTest test runs it.
Usage: long_run_rss.py PROGRAM DATA_FOLDER MINUTES [SEED]
"""
import os
import random
import subprocess
import sys
import threading
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from orca_desktop import Heard, OrcaDesktop  # noqa: E402
from Xlib import X, display, protocol  # noqa: E402

KEYS = ["Tab", "shift+Tab", "Up", "Down", "Left", "Right", "space", "BackSpace", "Delete", "Home", "End",
        "F4", "alt+Down", "ctrl+z", "ctrl+a", "t", "e", "period", "comma", "minus", "Prior", "Next",
        "1", "2", "5", "0", "Return"]
TEXTS = ["1", "2.5", "-3", "1e3", "2,5", "abc", "1e308", "1e-308", "1e200", "0", "12", "3.5t", "1000000000",
         "123456789012345678901234567890"]
SAMPLE_S = 60
TREE_WALK_S = 5


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


class Driver:
    def __init__(self, desktop, seed):
        self.env = desktop.environment()
        self.random = random.Random(seed)
        self.actions = 0
        self.windows = {}
        self.history = []
        self.exit_item = None
        # Only now: the bus's client reads the desktop's environment when imported.
        import driver
        self.bus = driver
        self.app = driver.application("ferrovane")
        self.display = display.Display(self.env["DISPLAY"])
        self.protocols = self.display.intern_atom("WM_PROTOCOLS")
        self.delete = self.display.intern_atom("WM_DELETE_WINDOW")
        # Every window has the same title; at the start the main window is
        # the one shown.
        shown = self._x("search", "--onlyvisible", "--name", "^Ferrovane$").split()
        if len(shown) != 1:
            raise RuntimeError("not one window shown at the start: %r" % shown)
        self.main_window = shown[0]

    def close(self, window_id):
        window = self.display.create_resource_object("window", window_id)
        message = protocol.event.ClientMessage(window=window, client_type=self.protocols,
                                               data=(32, [self.delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.display.flush()

    def _x(self, *argv):
        if argv[0] in ("key", "type", "mousemove"):
            self.history = self.history[-15:] + [" ".join(argv)]
        return subprocess.run(["xdotool", *argv], env=self.env, timeout=10, capture_output=True,
                              text=True).stdout.strip()

    def active(self):
        window = self._x("getactivewindow")
        return window, (self._x("getwindowname", window) if window else "")

    def exit_shown(self):
        """Whether the menu that holds "Exit" is open: a key or a click might
        choose it, so it is closed first."""
        try:
            if self.exit_item is None:
                self.exit_item = next((node for node in self.bus.descendants(self.app, 8)
                                       if node.get_role_name() == "menu item" and node.get_name() == "Exit"), None)
            return self.exit_item is not None and self.bus.showing(self.exit_item)
        except Exception:
            self.exit_item = None
            return False

    def message_box_ok(self):
        """The OK button of a message box that is shown, if one is."""
        for window in self.bus.children(self.app):
            try:
                if window.get_role_name() in ("alert", "dialog") and self.bus.showing(window):
                    for node in self.bus.descendants(window, 4):
                        if self.bus.role_of(node) == "button" and node.get_name() in ("OK", "&OK"):
                            return node
            except Exception:
                pass
        return None

    def menu_items(self):
        items = []
        for node in self.bus.descendants(self.app, 8):
            try:
                if node.get_role_name() in ("menu item", "check menu item", "radio menu item") \
                        and node.get_name() != "Exit":
                    items.append(node)
            except Exception:
                pass
        return items

    def walk_tree(self):
        for node in self.bus.descendants(self.app, 12):
            try:
                node.get_name()
                node.get_state_set()
                node.get_description()
                if node.get_role_name() == "text":
                    node.get_text(0, -1)
            except Exception:
                pass

    def act(self):
        self.actions += 1
        window, name = self.active()
        seen = "main" if window == self.main_window else ("other %s" % name if window else "none")
        self.windows[seen] = self.windows.get(seen, 0) + 1
        if self.exit_shown():
            self._x("key", "--clearmodifiers", "Escape")
            return
        if not window:
            # Nothing has the focus after a pop-up closed: a user clicks the
            # main window, or whatever window is in front of it.
            self._x("windowactivate", self.main_window)
            return
        ok = self.message_box_ok()
        if ok is not None:
            # Enter, where the box has the focus; a box behind another
            # window is answered through its button.
            if window != self.main_window and name != "Ferrovane":
                self._x("key", "--clearmodifiers", "Return")
            else:
                self.history = self.history[-15:] + ["OK pressed"]
                self.bus.press_and_go_on(ok)
            return
        choice = self.random.random()
        if choice < 0.45:
            self._x("key", "--clearmodifiers", self.random.choice(KEYS))
        elif choice < 0.6:
            self._x("type", "--delay", "10", self.random.choice(TEXTS))
        elif choice < 0.8:
            geometry = self._x("getwindowgeometry", "--shell", window)
            values = dict(line.split("=", 1) for line in geometry.splitlines() if "=" in line)
            if values:
                x = int(values["X"]) + self.random.randrange(max(1, int(values["WIDTH"])))
                y = int(values["Y"]) + self.random.randrange(max(1, int(values["HEIGHT"])))
                self._x("mousemove", str(x), str(y), "click", "1")
        elif choice < 0.93 and window == self.main_window:
            # Only while no modal window is open, as a user reaches the menu;
            # the bus would reach it past one.
            items = self.menu_items()
            if items:
                item = self.random.choice(items)
                self.history = self.history[-15:] + ["menu item %r" % item.get_name()]
                try:
                    self.bus.press_and_go_on(item)
                except AssertionError:
                    pass  # a menu of the bar: it has no press of its own
        elif window and window != self.main_window and name:
            # Asked to close by its id, as a close button asks, so that the
            # main window, whose closing ends the program, never is.
            self.history = self.history[-15:] + ["close %s" % name]
            self.close(int(window))


def main(argv):
    binary, data, minutes = os.path.abspath(argv[1]), os.path.abspath(argv[2]), float(argv[3])
    seed = int(argv[4]) if len(argv) > 4 else random.SystemRandom().randrange(1 << 31)
    print("seed %d, %.0f minutes" % (seed, minutes), flush=True)
    with OrcaDesktop() as desktop:
        os.environ.update(desktop.client_environment())
        heard = Heard(desktop, binary, data)
        pid = heard.program.pid
        # What the program writes is read as it comes, so that a full pipe
        # never stops it; the last lines are kept for a failure.
        output = []

        def read_output():
            for line in heard.program.stdout:
                output[:] = output[-19:] + [line]

        threading.Thread(target=read_output, daemon=True).start()
        drive = Driver(desktop, seed)
        start = time.monotonic()
        next_sample, next_walk = start, start
        print("minute  rss_kib  actions  (actions by the window that had the focus)", flush=True)
        while True:
            now = time.monotonic()
            if heard.program.poll() is not None:
                print("FAIL: the program ended with %s after %d actions" % (heard.program.returncode,
                                                                            drive.actions), flush=True)
                print(b"".join(output).decode(errors="replace"), flush=True)
                print("last actions: %r" % drive.history, flush=True)
                return 1
            if now >= next_sample:
                print("%6.1f  %7d  %7d  %s" % ((now - start) / 60, rss_kib(pid), drive.actions, drive.windows),
                      flush=True)
                drive.windows = {}
                next_sample += SAMPLE_S
                # Orca's log, which this run does not read, is cut now and then.
                for name in os.listdir(os.path.join(desktop.runtime, "orca")):
                    if name.startswith("debug-"):
                        os.truncate(os.path.join(desktop.runtime, "orca", name), 0)
                if now - start >= minutes * 60:
                    break
            if now >= next_walk:
                drive.walk_tree()
                next_walk += TREE_WALK_S
            drive.act()
        heard.close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
