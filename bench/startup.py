"""Start-up figures of the real program beside a bare Qt window with the
same controls (bench/bare_window.cpp), in the same run on the same private X
server: the time from exec until the main window maps and until its first
complete frame, the peak resident memory once the window is up and the
program has gone quiet, and the CPU it uses over two seconds of idleness.
The program is measured as built, started in the data folder, and where
--installed names the root of an installation (a prefix, under DESTDIR
where one was given), also as installed: its launcher started from the
user's home folder, with the installation's share/ first in XDG_DATA_DIRS,
as a desktop session has it for its prefix, so that its icon is the
installed theme's.

The first complete frame is what the user waits for: the window's content
as it stays. The X server's DAMAGE extension reports every drawing on the
screen; the frame is complete at the last drawing into the window's area
after which the area stays unchanged for half a second (FRAME_SETTLE_SECONDS).
Drawing by the server alone (the window's background when it maps) counts
too, so a window that maps with its content drawn already completes at its
map.

Usage: startup.py [--runs N] [--verbose] [--installed PREFIX] DATA_FOLDER PROGRAM BARE_WINDOW
       startup.py [--runs N] [--verbose] --wine INSTALLER BARE_WINDOW_EXE

With --wine, the Windows program is measured under Wine as its installer
installs it (silently, for every user) and started in its folder as its
shortcut starts it, beside the bare window cross-built for Windows, on the
same kind of X server; the caret of the box Wine gives the focus blinks
there, so a frame is complete after a shorter quiet, and idleness is
printed but not held to a target.

The runs alternate between the programs, after one run of each that warms the
caches and is not counted. The exit status is 1 only for what does not
depend on the machine's load: a window that does not map, a program that
does not end with exit code 0 when its window is closed, or CPU used while
idle. The targets for time and memory are printed as met or missed.
"""
import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

_TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests")
sys.path[:0] = [os.path.join(_TESTS, "e2e"), os.path.join(_TESTS, "wine")]
from plain_desktop import PlainDesktop, TopLevels  # noqa: E402
import wine_desktop  # noqa: E402
from Xlib import X, error  # noqa: E402
from Xlib.ext import damage  # noqa: E402

IDLE_SECONDS = 2.0
FRAME_SETTLE_SECONDS = 0.5
# Under Wine the window is given the focus, and the focused box's caret
# blinks every half second (Wine's caret blink time is fixed), so the
# area never stays unchanged for half a second: a frame is complete once
# the area stays so for less than the caret's half period.
WINE_FRAME_SETTLE_SECONDS = 0.3
START_RATIO_TARGET = 1.10
RSS_MARGIN_MIB = 4.0


class Failure(Exception):
    pass


def _stat_fields(pid):
    with open("/proc/%d/stat" % pid) as file:
        return file.read().rsplit(")", 1)[1].split()


def cpu_ticks(pid):
    """utime + stime of all the process's threads, in clock ticks."""
    fields = _stat_fields(pid)
    return int(fields[11]) + int(fields[12])


def precise_cpu(pid):
    """Nanoseconds on a CPU and times scheduled (a thread woken or
    preempted), summed over the threads there are now."""
    nanoseconds = switches = 0
    task_folder = "/proc/%d/task" % pid
    for task in os.listdir(task_folder):
        try:
            with open(os.path.join(task_folder, task, "schedstat")) as file:
                nanoseconds += int(file.read().split()[0])
            with open(os.path.join(task_folder, task, "status")) as file:
                for line in file:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        switches += int(line.split()[1])
        except FileNotFoundError:
            pass
    return nanoseconds, switches


def peak_rss_kib(pid):
    with open("/proc/%d/status" % pid) as file:
        for line in file:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise Failure("no VmHWM for %d" % pid)


def settle(pid, timeout=10.0):
    """Waits until the program has used no CPU for a quarter of a second,
    so that a slow first paint is not taken for idleness."""
    time.sleep(0.3)
    deadline = time.monotonic() + timeout
    last = precise_cpu(pid)[0]
    while time.monotonic() < deadline:
        time.sleep(0.25)
        now = precise_cpu(pid)[0]
        if now == last:
            return
        last = now
    raise Failure("the program did not go quiet within %.0f s" % timeout)


class Frames(TopLevels):
    """Sees the top-level window named Ferrovane map and its area drawn, on a
    connection of its own that selects both before the program starts, so
    that no drawing comes before the watch."""

    def __init__(self, display_name, settle_seconds=FRAME_SETTLE_SECONDS):
        super().__init__(display_name)
        self.settle_seconds = settle_seconds
        self._damage_event = self.display.query_extension("DAMAGE").first_event + damage.DamageNotifyCode
        self.display.damage_query_version()
        self._damage = self.root.damage_create(damage.DamageReportRawRectangles)
        self.display.sync()

    def _named(self, window):
        if self.name(window) != "Ferrovane":
            return None
        try:
            return window.get_geometry()
        except error.BadWindow:
            return None

    def wait(self, timeout=20):
        """(map time, first complete frame time) in monotonic ns, or (None,
        None) when no such window maps within the timeout."""
        deadline = time.monotonic() + timeout
        mapped = area = None
        last_drawn = None
        while True:
            while self.display.pending_events():
                event = self.display.next_event()
                seen = time.monotonic_ns()
                if mapped is None and event.type == X.MapNotify:
                    area = self._named(event.window)
                    if area is not None:
                        mapped = last_drawn = seen
                elif mapped is not None and event.type == self._damage_event:
                    drawn = event.area
                    if (drawn.x < area.x + area.width and area.x < drawn.x + drawn.width
                            and drawn.y < area.y + area.height and area.y < drawn.y + drawn.height):
                        last_drawn = seen
            now = time.monotonic()
            if mapped is not None:
                quiet_until = last_drawn / 1e9 + self.settle_seconds
                if now >= quiet_until:
                    return mapped, last_drawn
                wait = quiet_until - now
            elif now >= deadline:
                return None, None
            else:
                wait = deadline - now
            select.select([self.display], [], [], wait)


class Program:
    def __init__(self, label, path, folder, environment=None, arguments=()):
        self.label, self.path, self.folder, self.environment = label, path, folder, environment or {}
        self.arguments = list(arguments)
        self.startup_ms, self.frame_ms, self.cpu_ms, self.rss_kib, self.idle = [], [], [], [], []


def ended(pid, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            return os.waitstatus_to_exitcode(status)
        time.sleep(0.02)
    return None


def run_once(program, desktop, watcher, frames, log, measure, idle):
    watcher.forget()
    frames.forget()
    env = desktop.program_environment() | program.environment
    actions = [(os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
               (os.POSIX_SPAWN_OPEN, 1, log, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o600),
               (os.POSIX_SPAWN_DUP2, 1, 2)]
    # The program reads its files from the working directory; posix_spawn
    # cannot change it for the child alone, and this process has one thread.
    here = os.getcwd()
    os.chdir(program.folder)
    try:
        started = time.monotonic_ns()
        pid = os.posix_spawn(program.path, [program.path] + program.arguments, env, file_actions=actions)
    finally:
        os.chdir(here)
    try:
        window, mapped = watcher.wait_for_map(lambda w: watcher.name(w) == "Ferrovane")
        if window is None:
            raise Failure("%s: no window named Ferrovane mapped within 20 s" % program.label)
        cpu_until_mapped = precise_cpu(pid)[0]
        mapped_seen, framed = frames.wait()
        if framed is None:
            raise Failure("%s: the window's map was not seen with its drawing" % program.label)
        settle(pid)
        if measure:
            program.startup_ms.append((mapped - started) / 1e6)
            program.frame_ms.append((framed - started) / 1e6)
            program.cpu_ms.append(cpu_until_mapped / 1e6)
            program.rss_kib.append(peak_rss_kib(pid))
        if idle:
            ticks, (nanoseconds, switches) = cpu_ticks(pid), precise_cpu(pid)
            time.sleep(IDLE_SECONDS)
            after_ns, after_switches = precise_cpu(pid)
            program.idle.append((cpu_ticks(pid) - ticks, after_ns - nanoseconds, after_switches - switches))
        watcher.close(window)
        code = ended(pid, 10)
        if code is None:
            raise Failure("%s did not end within 10 s of its window being closed" % program.label)
        pid = None
        if code != 0:
            raise Failure("%s ended with exit code %d" % (program.label, code))
    finally:
        if pid is not None:
            os.kill(pid, 9)
            os.waitpid(pid, 0)


def median_line(values, unit, scale=1.0):
    values = [v * scale for v in values]
    return "%8.1f %s (%.1f to %.1f)" % (statistics.median(values), unit, min(values), max(values))


def verdict(met):
    return "met" if met else "MISSED"


def report(measured, bare, runs, under=None):
    """Prints the figures of each measured program beside the bare window's;
    returns how many programs used CPU while idle, none under Wine, where
    the focused box's caret blinks (the bare window has no focused box)."""
    everyone = measured + [bare]
    print("Start-up%s under Xvfb (1280x1024, 96 dpi), %d runs each, on %d cores; median (lowest to highest)"
          % (" under " + under if under else "", runs, len(os.sched_getaffinity(0))))
    rows = [("", lambda p: p.label),
            ("exec until the window maps", lambda p: median_line(p.startup_ms, "ms")),
            ("CPU time until then", lambda p: median_line(p.cpu_ms, "ms")),
            ("exec until the first complete frame", lambda p: median_line(p.frame_ms, "ms")),
            ("peak RSS once up (VmHWM)", lambda p: median_line(p.rss_kib, "MiB", 1 / 1024))]
    for title, cell in rows:
        print("  %-36s %s" % (title, " ".join("%-34s" % cell(p) for p in everyone).rstrip()))
    for program in everyone:
        for ticks, nanoseconds, switches in program.idle:
            print("  idle for %.0f s, %-24s %d clock ticks (%.3f ms on a CPU, %d wake-ups)"
                  % (IDLE_SECONDS, program.label + ":", ticks, nanoseconds / 1e6, switches))

    for program in measured:
        map_ratio = statistics.median(program.startup_ms) / statistics.median(bare.startup_ms)
        ratio = statistics.median(program.frame_ms) / statistics.median(bare.frame_ms)
        extra = (statistics.median(program.rss_kib) - statistics.median(bare.rss_kib)) / 1024
        print("%s, until the map: %.3f times the bare window's" % (program.label, map_ratio))
        print("%s, start-up (until the first complete frame): %.3f times the bare window's, target at most %.2f: %s"
              % (program.label, ratio, START_RATIO_TARGET, verdict(ratio <= START_RATIO_TARGET)))
        print("%s, peak RSS: %+.1f MiB beside the bare window's, target at most %+.1f MiB: %s"
              % (program.label, extra, RSS_MARGIN_MIB, verdict(extra <= RSS_MARGIN_MIB)))
    busy = [p.label for p in everyone if any(ticks for ticks, _, _ in p.idle)]
    if under:
        print("idle CPU: %s, not held to a target under %s, where the focused box's caret blinks"
              % ("used by " + ", ".join(busy) if busy else "none", under))
        return 0
    print("idle CPU: %s, target 0 clock ticks: %s" % ("used by " + ", ".join(busy) if busy else "none",
                                                      verdict(not busy)))
    return len(busy)


class WineSession:
    """Wine on a private X server at 96 dpi (tests/wine/wine_desktop.py), in
    a prefix of its own whose server and system processes stay up from one
    start to the next, as they do through a Windows session: each start
    then costs what starting a program costs, not booting Wine."""

    def __init__(self):
        self.wine = wine_desktop.WineDesktop()
        self.env = self.wine.env
        # The server wineboot started ends a few seconds after it; the
        # persistent one takes its place.
        # Wine gives the window the focus, which Xvfb without a window
        # manager does not, and the focused box's caret blinks: the
        # window's area would never stay unchanged, nor the program idle.
        # A caret that does not blink, as Windows can be set, leaves the
        # drawing of the window alone.
        self.wine.wine(["reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "CursorBlinkRate", "/t", "REG_SZ",
                        "/d", "-1", "/f"])
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=60)
        subprocess.Popen(["wineserver", "-p"], env=self.env).wait(timeout=30)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.wine.close()

    def program_environment(self):
        return dict(self.env)

    def install(self, installer):
        """Installs the program for every user, silently, as
        tests/wine/installer_test.py does; its folder as Windows and as
        Linux names it."""
        # Not through WineDesktop.wine, which reads the output to its end:
        # the system processes this first start of the prefix leaves running
        # hold it open.
        done = subprocess.run(["wine", installer, "/AllUsers", "/S"], env=self.env, timeout=120,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if done.returncode != 0:
            raise Failure("the installer ended with %d" % done.returncode)
        folder = "C:\\Program Files\\Ferrovane"
        unix = os.path.join(self.env["WINEPREFIX"], "drive_c", "Program Files", "Ferrovane")
        if not os.path.exists(os.path.join(unix, "ferrovane.exe")):
            raise Failure("the installer put no ferrovane.exe into " + folder)
        return folder, unix


def programs_under_wine(session, installer, bare_window):
    """The program installed by its installer and started as its shortcut
    starts it (in its folder), and the bare window cross-built beside it,
    both started through wine."""
    wine = shutil.which("wine")
    folder, unix = session.install(installer)
    measured = [Program("ferrovane installed", wine, unix, arguments=[folder + "\\ferrovane.exe"])]
    bare_window = os.path.abspath(bare_window)
    bare = Program("bare window", wine, os.path.dirname(bare_window), arguments=["Z:" + bare_window.replace("/", "\\")])
    return measured, bare


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--verbose", action="store_true", help="print every run's time")
    parser.add_argument("--installed", metavar="PREFIX", help="also measure the program installed there")
    parser.add_argument("--wine", metavar="INSTALLER",
                        help="measure the Windows program its installer installs, under Wine, beside the Windows "
                             "bare window given as the one argument")
    parser.add_argument("programs", nargs="+", metavar="DATA_FOLDER PROGRAM BARE_WINDOW")
    args = parser.parse_args()
    if len(args.programs) != (1 if args.wine else 3):
        parser.error("give DATA_FOLDER PROGRAM BARE_WINDOW, or with --wine BARE_WINDOW alone")

    with WineSession() if args.wine else PlainDesktop() as desktop, \
            tempfile.TemporaryDirectory(prefix="ferrovane-startup-") as folder:
        if args.wine:
            try:
                measured, bare = programs_under_wine(desktop, args.wine, args.programs[0])
            except Failure as failure:
                print("start-up figures failed:", failure)
                print("figures: 0 passed, 1 failed")
                return 1
        else:
            data, program, bare_window = (os.path.abspath(path) for path in args.programs)
            measured = [Program("ferrovane", program, data)]
            if args.installed:
                prefix = os.path.abspath(args.installed)
                shared = os.path.join(prefix, "share") + ":/usr/local/share:/usr/share"
                measured.append(Program("ferrovane installed", os.path.join(prefix, "bin", "ferrovane"),
                                        desktop.home, {"XDG_DATA_DIRS": shared}))
            bare = Program("bare window", bare_window, data)
        everyone = measured + [bare]
        log = os.path.join(folder, "programs.log")
        watcher = TopLevels(desktop.env["DISPLAY"])
        frames = Frames(desktop.env["DISPLAY"], WINE_FRAME_SETTLE_SECONDS if args.wine else FRAME_SETTLE_SECONDS)
        try:
            for program in everyone:
                run_once(program, desktop, watcher, frames, log, measure=False, idle=False)
            for run in range(args.runs):
                for program in everyone if run % 2 == 0 else reversed(everyone):
                    run_once(program, desktop, watcher, frames, log, measure=True, idle=run >= args.runs - 2)
        except Failure as failure:
            print("start-up figures failed:", failure)
            with open(log) as file:
                print(file.read())
            print("figures: 0 passed, 1 failed")
            return 1
        finally:
            watcher.close_connection()
            frames.close_connection()
        if args.verbose:
            for program in everyone:
                print("%s, map: %s ms" % (program.label, " ".join("%.1f" % ms for ms in program.startup_ms)))
                print("%s, frame: %s ms" % (program.label, " ".join("%.1f" % ms for ms in program.frame_ms)))
        busy = report(measured, bare, args.runs, "Wine" if args.wine else None)
    # What fails: each program starting, mapping and ending in every run, and
    # each staying idle.
    checks = 2 * len(everyone)
    print("figures: %d passed, %d failed" % (checks - busy, busy))
    return 1 if busy else 0


if __name__ == "__main__":
    sys.exit(main())
