"""The focus given to a window that the series/parallel window blocks, under X11 with a window manager.

A click on the blocked main window or on the help window, or the focus given
to the main window by another client, must leave the series/parallel window
active and in front, so that the keys typed next reach it. Under X11, Qt's
own plugin passes such a focus on to the modal window, and openbox gives a
click on a window with a modal one to that; the program's rule for it
(app/qt_faults/modal.h) is left with nothing to do. Usage: x11_modal.py
PROGRAM DATA_FOLDER

Xvfb and openbox run on a private display, afresh for each case; the keys
and the clicks come through the X server's test extension (xdotool), as a
user's would, and what has the focus is what openbox says is active. Every
wait is bounded; a tool that is missing fails the test.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, error

import desktop
from sway_modal import WAIT, Failure, wait_for


class Desktop(desktop.Desktop):
    """Xvfb and openbox alone: no session bus, no accessibility bus."""

    def __exit__(self, *exc):
        if getattr(self, "x", None):
            self.x.close()
        return super().__exit__(*exc)

    def environment(self):
        """What the program and xdotool run with."""
        return self._base_env()

    def _start(self):
        for tool in ("Xvfb", "openbox", "xdotool"):
            if not shutil.which(tool):
                raise Failure(tool + " is not installed")
        self.runtime = tempfile.mkdtemp(prefix="ferrovane-x11-modal-")
        os.chmod(self.runtime, 0o700)
        self.env.update({"XDG_RUNTIME_DIR": self.runtime, "HOME": self.runtime})
        self._start_x_server()
        self.x = display.Display(self.env["DISPLAY"])
        self.root = self.x.screen().root
        self._manager = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        self._active = self.x.intern_atom("_NET_ACTIVE_WINDOW")
        self._clients = self.x.intern_atom("_NET_CLIENT_LIST")
        self._stacking = self.x.intern_atom("_NET_CLIENT_LIST_STACKING")
        openbox = self._spawn(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def managing():
            if openbox.poll() is not None:
                raise Failure("openbox did not start")
            return self.root.get_full_property(self._manager, X.AnyPropertyType) is not None

        wait_for("openbox", managing)

    def start_program(self, binary, cwd):
        env = self.environment() | {"QT_QPA_PLATFORM": "xcb", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
        out = open(os.path.join(self.runtime, "program.out"), "w")
        process = self._spawn([binary], env=env, cwd=cwd, stdout=out, stderr=subprocess.STDOUT)
        process.output = lambda: open(out.name, errors="replace").read()[-2000:]
        return process

    def windows(self):
        """The ids of the windows openbox manages, in the order they were mapped."""
        found = self.root.get_full_property(self._clients, X.AnyPropertyType)
        return list(found.value) if found else []

    def active(self):
        """The id of the window openbox says is active, or 0."""
        found = self.root.get_full_property(self._active, X.AnyPropertyType)
        return found.value[0] if found and len(found.value) else 0

    def stacking(self):
        """The ids of the windows openbox manages, bottom to top."""
        found = self.root.get_full_property(self._stacking, X.AnyPropertyType)
        return list(found.value) if found else []

    def rectangle(self, id):
        """Where the window is on the screen, as (x, y, width, height)."""
        window = self.x.create_resource_object("window", id)
        try:
            geometry = window.get_geometry()
            place = window.translate_coords(self.root, 0, 0)
        except error.BadWindow:
            raise Failure("the window is gone")
        return -place.x, -place.y, geometry.width, geometry.height

    def give_focus(self, id):
        """Sets the input focus on the window as another client would, and
        returns once the X server has done it.

        Not "xdotool windowfocus --sync": that waits until the focus is seen
        to stay on the window, and Qt passes it on to the modal window at
        once, so whether it is ever seen there is a race."""
        window = self.x.create_resource_object("window", id)
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.x.sync()

    def keys(self, *names):
        subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), env=self.environment(), check=True,
                       timeout=WAIT)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], env=self.environment(),
                       check=True, timeout=WAIT)


# Each case: whether the help window is opened first, and how the blocked
# window (the help window where it is open, else the main window) is given
# the focus.
CASES = [
    ("a click on the main window", False, "click"),
    ("a click on the help window", True, "click"),
    ("the focus given to the main window by another client", False, "focus"),
]


def run_case(desktop, binary, cwd, with_help, how):
    program = desktop.start_program(binary, cwd)
    try:
        wait_for("the main window, active", lambda: program.poll() is None and len(desktop.windows()) == 1
                 and desktop.active() == desktop.windows()[0])
        main_window = desktop.windows()[0]
        blocked = main_window
        if with_help:
            desktop.keys("F10", "Left", "Return")
            blocked = wait_for("the help window, active",
                               lambda: len(desktop.windows()) == 2 and desktop.active() == desktop.windows()[1]
                               and desktop.windows()[1])
            x, y, width, height = desktop.rectangle(main_window)
            desktop.click(x + 20, y + height - 20)
            wait_for("the main window, active again", lambda: desktop.active() == main_window)
        count = len(desktop.windows())
        desktop.keys("F10", "Down", "Down", "Down", "Return")
        modal = wait_for("the series/parallel window, active",
                         lambda: len(desktop.windows()) == count + 1 and desktop.active() == desktop.windows()[-1]
                         and desktop.windows()[-1])
        if how == "click":
            # Near the blocked window's bottom left corner, which the
            # series/parallel window, placed further in, leaves uncovered.
            x, y, width, height = desktop.rectangle(blocked)
            point = (x + 20, y + height - 20)
            left, top, modal_width, modal_height = desktop.rectangle(modal)
            if left <= point[0] < left + modal_width and top <= point[1] < top + modal_height:
                raise Failure("the series/parallel window covers the place to click")
            desktop.click(*point)
        else:
            desktop.give_focus(blocked)
        # The series/parallel window was active before: what the click or the
        # focus changed has been handled by then, and the keys below tell.
        time.sleep(0.5)
        wait_for("the series/parallel window active and in front again",
                 lambda: desktop.active() == modal and desktop.stacking()[-1] == modal)
        # "Calculate", reached from the first box through the tab order, on
        # one capacitance only: the keys are the window's if the error box
        # comes.
        desktop.keys("Tab", "Tab", "Tab", "Tab", "space")
        wait_for("the error box of the series/parallel window",
                 lambda: len(desktop.windows()) == count + 2 and desktop.active() == desktop.windows()[-1], timeout=5)
        if program.poll() is not None:
            raise Failure("the program ended:\n" + program.output())
    finally:
        program.terminate()
        program.wait(timeout=WAIT)


def main(binary, data):
    failed = []
    with tempfile.TemporaryDirectory(prefix="ferrovane-x11-modal-data-") as folder:
        cwd = os.path.join(folder, "data")
        shutil.copytree(data, cwd)
        for name, with_help, how in CASES:
            try:
                with Desktop() as desktop:
                    run_case(desktop, os.path.abspath(binary), cwd, with_help, how)
                print("ok:", name, "leaves the keys to the series/parallel window")
            except (Failure, subprocess.SubprocessError) as failure:
                print("FAIL:", name + ":", failure)
                failed.append(name)
    return 1 if failed else 0


if __name__ == "__main__":
    try:
        sys.exit(main(*sys.argv[1:3]))
    except (Failure, subprocess.SubprocessError, OSError) as failure:
        print("FAIL:", failure)
        sys.exit(1)
