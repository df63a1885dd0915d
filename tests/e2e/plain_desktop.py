"""A private headless desktop without the accessibility bus, and an X client
that watches its top-level windows, for figures and traces of the program
alone.

Its session bus activates no service, so nothing starts behind the
program's back, and the program gets an empty home folder of its own, as a
user who runs it for the first time has.
"""
import os
import select
import subprocess
import tempfile
import time

from Xlib import X, display, error, protocol

from desktop import Desktop, _read_line_from_fd

_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class PlainDesktop(Desktop):
    def _start(self):
        self.runtime = tempfile.mkdtemp(prefix="ferrovane-plain-")
        os.chmod(self.runtime, 0o700)
        self.home = os.path.join(self.runtime, "home")
        os.mkdir(self.home)
        self.env.update({"XDG_RUNTIME_DIR": self.runtime, "HOME": self.home})

        self._start_x_server()

        bus_folder = os.path.join(self.runtime, "bus")
        os.mkdir(bus_folder)
        config = os.path.join(self.runtime, "session.conf")
        with open(config, "w") as file:
            file.write(_BUS_CONFIG.format(folder=bus_folder))
        read_end, write_end = os.pipe()
        self._spawn(["dbus-daemon", "--config-file=" + config, "--nofork", "--print-address=%d" % write_end],
                    pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line_from_fd(read_end, 10)
        os.close(read_end)

    def program_environment(self):
        """What the program is started with: this desktop, xcb, the C.UTF-8
        locale whatever the caller's."""
        env = {k: v for k, v in self._base_env().items()
               if not k.startswith(("LC_", "QT_", "LANG", "XDG_", "XAUTHORITY")) or k in self.env}
        env.update({"QT_QPA_PLATFORM": "xcb", "LANG": "C.UTF-8"})
        return env


class TopLevels:
    """Sees the desktop's top-level windows map and unmap, as a window manager
    would, and acts on them as one does."""

    def __init__(self, display_name):
        self.display = display.Display(display_name)
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self._protocols = self.display.intern_atom("WM_PROTOCOLS")
        self._delete = self.display.intern_atom("WM_DELETE_WINDOW")
        self._net_name = self.display.intern_atom("_NET_WM_NAME")
        self._utf8 = self.display.intern_atom("UTF8_STRING")
        self.display.sync()

    def close_connection(self):
        self.display.close()

    def forget(self):
        """Drops the events seen so far."""
        while self.display.pending_events():
            self.display.next_event()

    def name(self, window):
        try:
            text = window.get_full_text_property(self._net_name, self._utf8) or window.get_wm_name()
        except error.BadWindow:
            return None
        return text.decode() if isinstance(text, bytes) else text

    def managed(self, window):
        """Whether a window manager would manage the window: menus and
        tooltips are override-redirect."""
        try:
            return not window.get_attributes().override_redirect
        except error.BadWindow:
            return False

    def width(self, window):
        return window.get_geometry().width

    def _next(self, kind, accept, timeout):
        deadline = time.monotonic() + timeout
        while True:
            while self.display.pending_events():
                event = self.display.next_event()
                if event.type == kind:
                    seen = time.monotonic_ns()
                    if accept(event.window):
                        return event.window, seen
            left = deadline - time.monotonic()
            if left <= 0:
                return None, None
            select.select([self.display], [], [], left)

    def wait_for_map(self, accept, timeout=20):
        """The next top-level window that maps and that accept(window) takes,
        with the monotonic time in ns when this client learnt of it; (None,
        None) past the timeout."""
        return self._next(X.MapNotify, accept, timeout)

    def wait_for_popup(self, timeout=20):
        """The next menu or other override-redirect window that maps."""
        return self._next(X.MapNotify, lambda w: not self.managed(w), timeout)[0]

    def wait_for_unmap(self, window, timeout=20):
        found, _ = self._next(X.UnmapNotify, lambda w: w.id == window.id, timeout)
        return found is not None

    def close(self, window):
        """Asks the window to close, as a window manager's close button does."""
        message = protocol.event.ClientMessage(window=window, client_type=self._protocols,
                                               data=(32, [self._delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.display.flush()

    def focus(self, window):
        """Gives the window the keyboard, as a window manager would; there is
        none on this desktop."""
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.display.sync()
