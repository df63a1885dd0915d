"""A click on the main window while the series/parallel window is open, under sway.

sway gives the clicked main window the focus, although the modal window
blocks it; the program must bring the modal window back, so that the keys
typed next reach it. Usage: sway_modal.py PROGRAM DATA_FOLDER

sway runs headless on a private runtime folder, with no input devices: the
keys come from wtype's virtual keyboards and the click from sway's own
cursor. sway refuses to run as root, so as root it runs as nobody, while
the program and the tools stay with the caller, on sway's socket. Every
wait is bounded; a tool that is missing or a sway that does not start fails
the test.
"""
import glob
import json
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time

WAIT = 10.0
SWAY_CONFIG = """output HEADLESS-1 resolution 1280x800
xwayland disable
"""


class Failure(Exception):
    pass


def wait_for(what, find, timeout=WAIT):
    deadline = time.monotonic() + timeout
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("gave up waiting for " + what)
        time.sleep(0.05)


def views(node):
    """The windows of sway's tree, as (title, focused, rectangle)."""
    if node.get("type") in ("con", "floating_con") and not node.get("nodes") and node.get("name"):
        yield node["name"], node.get("focused", False), node["rect"]
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)


class Sway:
    def __init__(self):
        self.processes = []
        self.folders = []

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(timeout=5)
        for folder in self.folders:
            shutil.rmtree(folder, ignore_errors=True)
        return False

    def _folder(self):
        folder = tempfile.mkdtemp(prefix="ferrovane-sway-")
        self.folders.append(folder)
        return folder

    def _start(self):
        for tool in ("sway", "swaymsg", "wtype"):
            if not shutil.which(tool):
                raise Failure(tool + " is not installed")
        runtime = self._folder()
        as_user = []
        if os.getuid() == 0:
            nobody = pwd.getpwnam("nobody")
            os.chown(runtime, nobody.pw_uid, nobody.pw_gid)
            as_user = ["setpriv", "--reuid=%d" % nobody.pw_uid, "--regid=%d" % nobody.pw_gid, "--clear-groups"]
        config = os.path.join(runtime, "config")
        with open(config, "w") as file:
            file.write(SWAY_CONFIG)
        os.chmod(config, 0o644)
        sway_env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": runtime, "XDG_RUNTIME_DIR": runtime,
                    "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        self.log = os.path.join(self._folder(), "sway.log")
        with open(self.log, "w") as log:
            self.sway = self._spawn(as_user + ["sway", "-c", config], sway_env, stdout=log, stderr=subprocess.STDOUT)

        def ready():
            if self.sway.poll() is not None:
                raise Failure("sway did not start:\n" + self._log_tail())
            sockets = glob.glob(os.path.join(runtime, "sway-ipc.*.sock"))
            displays = [name for name in glob.glob(os.path.join(runtime, "wayland-*")) if not name.endswith(".lock")]
            return sockets and displays and (sockets[0], displays[0])

        ipc, display = wait_for("sway's sockets", ready)
        # The caller's own runtime folder: Qt wants one that is its own.
        self.env = {k: v for k, v in os.environ.items() if not k.startswith(("DISPLAY", "WAYLAND_", "SWAYSOCK"))}
        self.env.update({"XDG_RUNTIME_DIR": self._folder(), "WAYLAND_DISPLAY": display, "SWAYSOCK": ipc})
        os.chmod(self.env["XDG_RUNTIME_DIR"], 0o700)
        wait_for("sway's answer", lambda: self._run(["swaymsg", "-t", "get_version"], check=False).returncode == 0)
        # A keyboard that stays: with the seat's keyboard there from the start,
        # the program never misses the first key of a wtype run.
        self._spawn(["wtype", "-s", "120000"], self.env)

    def _log_tail(self):
        with open(self.log) as log:
            return log.read()[-2000:]

    def _spawn(self, argv, env, **kwargs):
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def _run(self, argv, check=True):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=WAIT, check=check)

    def start_program(self, binary, cwd):
        env = self.env | {"QT_QPA_PLATFORM": "wayland"}
        return self._spawn([binary], env, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def views(self):
        return list(views(json.loads(self._run(["swaymsg", "-r", "-t", "get_tree"]).stdout)))

    def focused(self):
        return next((view for view in self.views() if view[1]), None)

    def keys(self, *names):
        argv = ["wtype"]
        for name in names:
            argv += ["-k", name]
        self._run(argv)

    def click(self, x, y):
        for command in ("set %d %d" % (x, y), "press button1", "release button1"):
            self._run(["swaymsg", "seat", "-", "cursor", command])


def main(binary, data):
    with tempfile.TemporaryDirectory(prefix="ferrovane-sway-data-") as folder, Sway() as sway:
        cwd = os.path.join(folder, "data")
        shutil.copytree(data, cwd)
        program = sway.start_program(os.path.abspath(binary), cwd)
        wait_for("the main window", lambda: program.poll() is None and len(sway.views()) == 1 and sway.focused())
        main_rect = sway.views()[0][2]
        sway.keys("F10", "Down", "Down", "Down", "Return")
        wait_for("the series/parallel window, focused",
                 lambda: len(sway.views()) == 2 and sway.focused() and sway.focused()[2] != main_rect)
        dialog = sway.focused()

        # Below the series/parallel window, in the main window.
        sway.click(main_rect["x"] + 20, main_rect["y"] + main_rect["height"] - 20)
        wait_for("the series/parallel window focused again",
                 lambda: sway.focused() and sway.focused()[2] == dialog[2] and sway.focused()[0] == dialog[0])
        # "Calculate", reached from the first box through the tab order, on
        # one capacitance only: the keys are the window's if the error box
        # comes.
        sway.keys("Tab", "Tab", "Tab", "Tab", "space")
        wait_for("the error box of the series/parallel window",
                 lambda: sway.focused() and sway.focused()[0] == "Invalid data", timeout=5)
        if program.poll() is not None:
            raise Failure("the program ended:\n" + program.communicate(timeout=WAIT)[0].decode(errors="replace")[-2000:])
        program.terminate()
        program.communicate(timeout=WAIT)
    print("sway: a click on the blocked main window leaves the keys to the series/parallel window")


if __name__ == "__main__":
    try:
        main(*sys.argv[1:3])
    except (Failure, subprocess.SubprocessError, OSError) as failure:
        print("FAIL:", failure)
        sys.exit(1)
