"""The real Windows program under Wine on a private X server: real key
presses and clicks through xdotool, what it draws read from the screen, and
what a user copies read from the clipboard, which Wine shares with X."""

import os
import shutil
import subprocess
import tempfile
import time

from Xlib import X, display as xdisplay


class Missing(AssertionError):
    pass


def wait_for(what, find, timeout=20):
    end = time.monotonic() + timeout
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > end:
            raise Missing("gave up waiting for " + what)
        time.sleep(0.1)


class WineDesktop:
    """Xvfb at 96 dpi and a Wine prefix of its own, both gone at the end."""

    def __init__(self, locale="C.UTF-8"):
        self.work = tempfile.mkdtemp(prefix="ferrovane-wine-")
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                      "-dpi", "96", "-nolisten", "tcp"], pass_fds=[write_end],
                                     stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        self.env = dict(os.environ, DISPLAY=":" + number, WINEPREFIX=os.path.join(self.work, "prefix"),
                        WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
                        LC_ALL=locale, LANG=locale)
        for name in [n for n in self.env if n.startswith("QT_")]:
            del self.env[name]
        self.wine(["wineboot", "-i"], timeout=120)
        self.x = xdisplay.Display(self.env["DISPLAY"])
        self.root = self.x.screen().root
        self.programs = []

    def wine(self, arguments, timeout=60, **options):
        return subprocess.run(["wine"] + arguments, env=self.env, timeout=timeout, capture_output=True, **options)

    def start(self, program, folder, *arguments):
        """Starts the program with folder as its working folder."""
        started = subprocess.Popen(["wine", program] + list(arguments), cwd=folder, env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.programs.append(started)
        return started

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=30, capture_output=True)
        for started in self.programs:
            try:
                started.wait(timeout=10)
            except subprocess.TimeoutExpired:
                started.kill()
        self.x.close()
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool"] + list(arguments), env=self.env, timeout=10, capture_output=True,
                              text=True).stdout

    def windows(self, name):
        """The shown top-level windows whose title is name, each as (id, x, y, width, height)."""
        found = []
        for window in self.xdotool("search", "--onlyvisible", "--name", "^%s$" % name).split():
            shape = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
            found.append((window, int(shape["X"]), int(shape["Y"]), int(shape["WIDTH"]), int(shape["HEIGHT"])))
        return found

    def focus(self, window):
        """Gives the window the input focus, as a window manager would (there is none)."""
        self.xdotool("windowfocus", "--sync", window[0])

    def keys(self, *names):
        for name in names:
            self.xdotool("key", "--delay", "40", name)
            time.sleep(0.15)

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)
        time.sleep(0.15)

    def double_click(self, x, y):
        self.xdotool("mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1")
        time.sleep(0.2)

    def pixels(self, area):
        """The screen's pixels in area (x, y, width, height), as rows of (r, g, b)."""
        x, y, width, height = area
        data = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
        return [[(data[i + 2], data[i + 1], data[i]) for i in range((row * width) * 4, (row + 1) * width * 4, 4)]
                for row in range(height)]

    def clipboard_owner(self):
        owner = self.x.get_selection_owner(self.x.intern_atom("CLIPBOARD"))
        return getattr(owner, "id", owner)

    def copy(self):
        """Ctrl+C, and the text it puts on the clipboard: Wine offers it to
        X programs under a window of its own made anew for each copy."""
        before = self.clipboard_owner()
        self.keys("ctrl+c")
        wait_for("the clipboard to change", lambda: self.clipboard_owner() != before, timeout=10)
        return self.clipboard()

    def clipboard(self, timeout=5):
        """The text on the clipboard, as a program of X gets it."""
        window = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        target = self.x.intern_atom("UTF8_STRING")
        prop = self.x.intern_atom("FERROVANE_CLIPBOARD")
        window.convert_selection(self.x.intern_atom("CLIPBOARD"), target, prop, X.CurrentTime)
        self.x.flush()
        end = time.monotonic() + timeout
        try:
            while time.monotonic() < end:
                while self.x.pending_events():
                    event = self.x.next_event()
                    if event.type == X.SelectionNotify:
                        if event.property == X.NONE:
                            return None
                        value = window.get_full_property(prop, X.AnyPropertyType)
                        return value.value.decode("utf-8") if value else None
                time.sleep(0.05)
            return None
        finally:
            window.destroy()
            self.x.flush()
