"""A private headless desktop for driving the real program from outside.

Starts, and on exit ends by PID, an X server (or a headless Wayland
compositor), a D-Bus session bus and the accessibility bus with its
registry. Every wait is bounded.
"""
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time


def _read_line_from_fd(fd, timeout):
    deadline = time.monotonic() + timeout
    data = b""
    os.set_blocking(fd, False)
    while time.monotonic() < deadline:
        try:
            chunk = os.read(fd, 256)
        except BlockingIOError:
            chunk = None
        if chunk:
            data += chunk
            if b"\n" in data:
                return data.split(b"\n", 1)[0].decode()
        elif chunk == b"":
            break
        time.sleep(0.02)
    raise RuntimeError("no answer within %.0f s" % timeout)


def _ended(process):
    # A finished child may linger as a zombie; poll() reaps it.
    return process.poll() is not None


# Weston as a bare headless desktop: no panel, no screen lock, no
# on-screen keyboard.
WESTON_INI = """[core]
idle-time=0
[shell]
panel-position=none
locking=false
[input-method]
path=
"""


class Desktop:
    def __init__(self, dpi=96, wayland=False):
        self.dpi = dpi
        self.wayland = wayland
        self.processes = []
        self.env = {}
        self.runtime = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if not _ended(process):
                process.send_signal(signal.SIGTERM)
        deadline = time.monotonic() + 5
        for process in reversed(self.processes):
            while not _ended(process) and time.monotonic() < deadline:
                time.sleep(0.05)
            if not _ended(process):
                process.kill()
                process.wait(timeout=5)
        self.processes.clear()
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)
        return False

    def _spawn(self, argv, env=None, pass_fds=(), **kwargs):
        process = subprocess.Popen(argv, env=env or self._base_env(), pass_fds=pass_fds,
                                   stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def _base_env(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "AT_SPI", "DISPLAY", "WAYLAND_DISPLAY"))}
        env.update(self.env)
        return env

    def _start(self):
        self.runtime = tempfile.mkdtemp(prefix="ferrovane-e2e-")
        os.chmod(self.runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = self.runtime

        if self.wayland:
            self._start_compositor()
        else:
            self._start_x_server()

        read_end, write_end = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write_end],
                    pass_fds=(write_end,))
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line_from_fd(read_end, 10)
        os.close(read_end)

        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    stderr=subprocess.DEVNULL)
        self._wait_for_name("org.a11y.Bus")
        a11y_address = self._call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
        registry_env = self._base_env()
        registry_env["AT_SPI_BUS_ADDRESS"] = a11y_address
        self._spawn(["/usr/libexec/at-spi2-registryd"], env=registry_env, stderr=subprocess.DEVNULL)
        subprocess.run(["dbus-send", "--session", "--type=method_call", "--print-reply",
                        "--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                       env=self._base_env(), check=True, stdout=subprocess.DEVNULL, timeout=10)
        self.a11y_address = a11y_address

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                     "-dpi", str(self.dpi), "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                    stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.env["DISPLAY"] = ":" + _read_line_from_fd(read_end, 10)
        os.close(read_end)

    def _start_compositor(self, timeout=10):
        """Weston's headless backend on a socket of its own in the private
        runtime folder; ready once the socket takes connections."""
        if not shutil.which("weston"):
            raise RuntimeError("weston is not installed: no Wayland compositor to run the program under")
        name = "wayland-ferrovane-e2e"
        config = os.path.join(self.runtime, "weston.ini")
        with open(config, "w") as file:
            file.write(WESTON_INI)
        log_path = os.path.join(self.runtime, "weston.log")
        with open(log_path, "w") as log:
            compositor = self._spawn(["weston", "--backend=headless-backend.so", "--socket=" + name,
                                      "--config=" + config], stdout=log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + timeout
        while True:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
                try:
                    probe.connect(os.path.join(self.runtime, name))
                    break
                except OSError:
                    pass
            if _ended(compositor) or time.monotonic() > deadline:
                with open(log_path) as log:
                    raise RuntimeError("the Wayland compositor did not start:\n" + log.read()[-2000:])
            time.sleep(0.05)
        self.env["WAYLAND_DISPLAY"] = name

    def _call(self, destination, path, method):
        result = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=" + destination,
                                 path, method], env=self._base_env(), capture_output=True, text=True,
                                timeout=10, check=True)
        return result.stdout.strip()

    def _wait_for_name(self, name, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            result = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                                     "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                     "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                                    env=self._base_env(), capture_output=True, text=True, timeout=10)
            if "true" in result.stdout:
                return
            time.sleep(0.05)
        raise RuntimeError(name + " did not appear on the session bus")

    def client_environment(self):
        """What this process needs in os.environ before it imports pyatspi."""
        display = {"WAYLAND_DISPLAY": self.env["WAYLAND_DISPLAY"]} if self.wayland else {"DISPLAY": self.env["DISPLAY"]}
        return display | {"DBUS_SESSION_BUS_ADDRESS": self.env["DBUS_SESSION_BUS_ADDRESS"],
                          "AT_SPI_BUS_ADDRESS": self.a11y_address, "XDG_RUNTIME_DIR": self.runtime}

    def start_program(self, binary, cwd, extra_env=None):
        env = self._base_env()
        # One platform alone, so that a missing plugin ends the program
        # rather than letting Qt take another.
        env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "wayland" if self.wayland else "xcb"})
        env.update(extra_env or {})
        # What the program writes goes to a file, never to a pipe that no one
        # reads: a full pipe would stop the program at its next line of output,
        # and a screen reader waiting for its answers with it.
        with tempfile.NamedTemporaryFile(prefix="program-", suffix=".out", dir=self.runtime, delete=False) as out:
            process = self._spawn([binary], env=env, cwd=cwd, stdout=out, stderr=subprocess.STDOUT)
        process.output = lambda: open(out.name, encoding="utf-8", errors="replace").read()
        return process
