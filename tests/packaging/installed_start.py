"""The installed program started as users start it: by name from a folder
that holds none of its files, through a link to it, and on a folder of the
user's own. Each time its main window must be the first window it shows,
with no message box before or after it, and look as the built program's
does when started in the same data folder; its windows' class stays
"ferrovane", and it ends with exit code 0 when the window is closed. Then
the launcher's options and a start with no display to open a window on.

Usage: installed_start.py PREFIX BUILT_PROGRAM DATA_FOLDER VERSION
PREFIX is the installed prefix (under its staging folder), BUILT_PROGRAM
the program of the build tree.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from plain_desktop import PlainDesktop, TopLevels  # noqa: E402
import window_icons  # noqa: E402
from Xlib import X, error  # noqa: E402

NO_DISPLAY = "ferrovane: cannot open a window: no display (DISPLAY or WAYLAND_DISPLAY) is reachable\n"
SETTLED_SECONDS = 0.5


class Failure(AssertionError):
    pass


def grab(window):
    geometry = window.get_geometry()
    return geometry.width, window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data


def save(picture, path):
    width, data = picture
    pixels = [(data[i + 2], data[i + 1], data[i], 255) for i in range(0, len(data), 4)]
    window_icons.write_png(path, width, pixels)


class Screen:
    def __init__(self, desktop):
        self.desktop = desktop
        self.watcher = TopLevels(desktop.env["DISPLAY"])

    def start(self, argv, folder, environment=None):
        """Starts a program and returns it with its main window, which must
        be the first window it maps."""
        self.watcher.forget()
        process = subprocess.Popen(argv, cwd=folder, env=self.desktop.program_environment() | (environment or {}),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        window, _ = self.watcher.wait_for_map(self.watcher.managed)
        if window is None:
            process.kill()
            raise Failure("no window appeared within 20 s:\n" + process.communicate()[0].decode())
        name = self.watcher.name(window)
        if name != "Ferrovane":
            process.kill()
            raise Failure("a window %r appeared before the main window:\n%s" % (name, process.communicate()[0].decode()))
        return process, window

    def others(self, main):
        """Windows other than the main window that mapped since it did."""
        names = []
        self.watcher.display.sync()
        while True:
            window, _ = self.watcher.wait_for_map(lambda w: w.id != main.id and self.watcher.managed(w), timeout=0)
            if window is None:
                return names
            names.append(self.watcher.name(window))

    def close(self, process, window):
        self.watcher.close(window)
        try:
            output = process.communicate(timeout=10)[0].decode()
        except subprocess.TimeoutExpired:
            process.kill()
            raise Failure("the program did not end within 10 s of its window being closed")
        if process.returncode != 0:
            raise Failure("the program ended with exit code %d:\n%s" % (process.returncode, output))

    def settled(self, window, timeout=20):
        """The window's picture once it has not changed for a while."""
        deadline = time.monotonic() + timeout
        picture, since = grab(window), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = grab(window)
            if now != picture:
                picture, since = now, time.monotonic()
            elif time.monotonic() - since >= SETTLED_SECONDS:
                return picture
        raise Failure("the built program's window kept changing for %d s" % timeout)

    def reference(self, program, folder):
        process, window = self.start([program], folder)
        picture = self.settled(window)
        self.close(process, window)
        return picture

    def expect_like(self, window, wanted, what, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            picture = grab(window)
            if picture == wanted:
                return
            time.sleep(0.05)
        saved = os.path.abspath("installed_start-%s" % what.replace(" ", "_"))
        save(picture, saved + "-shown.png")
        save(wanted, saved + "-wanted.png")
        raise Failure("the main window does not look as the built program's does in the same folder (%s-*.png)" % saved)


def window_starts(prefix, built, data):
    launcher = os.path.join(prefix, "bin", "ferrovane")
    failures = 0
    with PlainDesktop() as desktop, tempfile.TemporaryDirectory(prefix="ferrovane-installed-") as scratch:
        # The user's own folder: the data folder with another picture of the
        # plates, which the main window shows at once.
        own = os.path.join(scratch, "my materials")
        shutil.copytree(data, own)
        shutil.copy(os.path.join(data, "cylinder.jpg"), os.path.join(own, "plates.jpg"))
        # A link to a link, each relative, as "ln -s" makes them.
        links = os.path.join(scratch, "links")
        os.mkdir(links)
        os.symlink(os.path.relpath(launcher, links), os.path.join(links, "installed"))
        os.symlink("installed", os.path.join(links, "ferrovane"))
        by_name = {"PATH": os.path.join(prefix, "bin") + ":/usr/bin:/bin"}

        screen = Screen(desktop)
        shipped = screen.reference(built, data)
        users = screen.reference(built, own)
        if users == shipped:
            raise Failure("the user's folder looks as the data folder does: the test shows nothing")
        cases = [
            ("by name from the home folder", ["ferrovane"], by_name, shipped),
            ("through links", [os.path.join(links, "ferrovane")], {}, shipped),
            ("on a folder of the user's", ["ferrovane", own], by_name, users),
        ]
        for what, argv, environment, wanted in cases:
            try:
                process, window = screen.start(argv, desktop.home, environment)
                try:
                    screen.expect_like(window, wanted, what)
                    others = screen.others(window)
                    if others:
                        raise Failure("besides the main window it showed %s" % others)
                    wm_class = window.get_wm_class()
                    if wm_class != ("ferrovane", "ferrovane"):
                        raise Failure("the main window's class is %r" % (wm_class,))
                finally:
                    screen.close(process, window)
                print("PASS started %s" % what, flush=True)
            except (Failure, error.XError) as failure:
                failures += 1
                print("FAIL started %s: %s" % (what, failure), flush=True)
        screen.watcher.close_connection()
    return len(cases) - failures, failures


def command_lines(prefix, version):
    launcher = os.path.join(prefix, "bin", "ferrovane")
    data = os.path.realpath(os.path.join(prefix, "share", "ferrovane"))
    missing = os.path.join(tempfile.gettempdir(), "ferrovane-no-such-folder")

    def one_line(text):
        return text.count("\n") == 1 and text.endswith("\n")

    # name, arguments, environment beside the display's, exit code, what
    # standard output and standard error must hold.
    cases = [
        ("no display", [], {}, 1, lambda out: out == "", lambda err: err == NO_DISPLAY),
        ("an unreachable display", [], {"DISPLAY": ":nonexistent"}, 1, lambda out: out == "",
         lambda err: err == NO_DISPLAY),
        ("--help", ["--help"], {}, 0, lambda out: out.startswith("Usage: ferrovane [FOLDER]\n") and data in out,
         lambda err: err == ""),
        ("--version", ["--version"], {}, 0, lambda out: out == "ferrovane %s\n" % version, lambda err: err == ""),
        ("an unknown option", ["--bogus"], {}, 2, lambda out: out == "",
         lambda err: one_line(err) and "--bogus" in err),
        ("a folder that cannot be entered", [missing], {}, 2, lambda out: out == "",
         lambda err: one_line(err) and missing in err),
        ("two folders", [data, data], {}, 2, lambda out: out == "", one_line),
    ]
    passed = failed = 0
    base = {k: v for k, v in os.environ.items()
            if not k.startswith(("DISPLAY", "WAYLAND_", "QT_", "XDG_SESSION"))}
    for name, arguments, environment, code, good_out, good_err in cases:
        run = subprocess.run([launcher] + arguments, env=base | environment, stdin=subprocess.DEVNULL,
                             capture_output=True, text=True, timeout=30)
        faults = []
        if run.returncode != code:
            faults.append("exit code %d, wanted %d" % (run.returncode, code))
        if not good_out(run.stdout):
            faults.append("standard output %r" % run.stdout)
        if not good_err(run.stderr):
            faults.append("standard error %r" % run.stderr)
        if faults:
            failed += 1
            print("FAIL %s: %s" % (name, "; ".join(faults)), flush=True)
        else:
            passed += 1
            print("PASS %s" % name, flush=True)
    return passed, failed


def main():
    prefix, built, data, version = (os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
                                    os.path.abspath(sys.argv[3]), sys.argv[4])
    passed, failed = command_lines(prefix, version)
    try:
        started, not_started = window_starts(prefix, built, data)
    except Failure as failure:
        print("FAIL the windows could not be compared: %s" % failure)
        started, not_started = 0, 1
    passed, failed = passed + started, failed + not_started
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
