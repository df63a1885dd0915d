"""The program writes no files: a run through every window under strace.

Starts the real program under strace on a private desktop (an X server and
a session bus, an empty home folder) in a copy of the shipped data folder,
goes through every window from the menu as a user does (both capacitance
calculations, series/parallel, charge/discharge, the help window on and off,
the About box, Exit), then reads the trace. It fails when the program or any
of its threads or children opened a file for writing, or created, renamed or
removed one, anywhere but /dev and /proc; the X server and the bus are
reached through sockets, which are not opened by name.

Usage: no_writes.py PROGRAM DATA_FOLDER
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from plain_desktop import PlainDesktop, TopLevels  # noqa: E402

TRACED = ("open,openat,openat2,creat,truncate,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,rmdir,"
          "link,linkat,symlink,symlinkat,mknod,mknodat")
ALLOWED = ("/dev/", "/proc/")
WRITE_FLAGS = re.compile(r"\b(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC)\b")
CALL = re.compile(r'^(\w+)\((.*)\) += (.*)$')
MENU_SETTLE = 0.3


class Failure(AssertionError):
    pass


class Run:
    def __init__(self, desktop, watcher, binary, folder, trace_prefix):
        self.desktop, self.watcher = desktop, watcher
        env = desktop.program_environment()
        # LeakSanitizer cannot work under ptrace; the sanitizer build checks
        # leaks in its other tests.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        self.display_env = dict(os.environ, DISPLAY=desktop.env["DISPLAY"])
        self.process = subprocess.Popen(["strace", "-f", "-ff", "-qq", "-s", "512", "-o", trace_prefix,
                                         "-e", "trace=" + TRACED, binary], cwd=folder, env=env,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.main = self.expect_window("the main window", timeout=60)

    def expect_window(self, what, timeout=30, name="Ferrovane"):
        window, _ = self.watcher.wait_for_map(lambda w: self.watcher.managed(w) and self.watcher.name(w) == name,
                                              timeout)
        if window is None:
            raise Failure("%s did not appear" % what)
        print("%s: window 0x%x, %d pixels wide" % (what, window.id, self.watcher.width(window)))
        return window

    def expect_gone(self, window, what):
        if not self.watcher.wait_for_unmap(window):
            raise Failure("%s did not close" % what)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.display_env, check=True, timeout=10)

    def open_menu(self, *keys):
        self.watcher.forget()
        if keys:
            self.xdotool("key", *keys)
        else:
            self.xdotool("mousemove", "--window", str(self.main.id), "20", "10", "click", "1")
        if self.watcher.wait_for_popup() is None:
            raise Failure("no menu opened")

    def menu(self, submenu, item):
        """Picks the item-th entry (from 1) of the Calculation or Help menu:
        a click on Calculation, the first title of the menu bar, opens it
        with no entry marked; Left wraps round to Help and marks its first
        entry."""
        self.open_menu()
        if submenu == "Calculation":
            keys = ["Down"] * item
        else:
            self.open_menu("Left")
            keys = ["Down"] * (item - 1)
        self.xdotool("key", "--delay", "60", *keys, "Return")

    def go_through_every_window(self):
        self.menu("Calculation", 2)
        time.sleep(MENU_SETTLE)
        self.menu("Calculation", 1)
        time.sleep(MENU_SETTLE)

        seen = set()
        for item, what in ((3, "the series/parallel window"), (4, "the charge/discharge window")):
            self.menu("Calculation", item)
            window = self.expect_window(what)
            seen.add(window.id)
            self.watcher.close(window)
            self.expect_gone(window, what)

        self.menu("Help", 1)
        help_window = self.expect_window("the help window")
        seen.add(help_window.id)
        self.menu("Help", 1)
        self.expect_gone(help_window, "the help window")
        if len(seen) != 3 or self.main.id in seen:
            raise Failure("the menu did not reach three different windows")

        self.menu("Help", 2)
        about = self.expect_window("the About box", name='About "Ferrovane"')
        self.watcher.focus(about)
        self.xdotool("key", "Return")
        self.expect_gone(about, "the About box")

        self.menu("Calculation", 5)
        try:
            output, _ = self.process.communicate(timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after Exit")
        print(output.decode(errors="replace"), end="")
        if self.process.returncode != 0:
            raise Failure("the program ended with exit code %d" % self.process.returncode)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=10)


def paths_of(arguments):
    return re.findall(r'"((?:[^"\\]|\\.)*)"', arguments)


def traced_calls(trace_files):
    """Each call in the traces of strace -ff as (pid, line, call, arguments,
    result), in the order each process made them."""
    for trace in trace_files:
        pid = trace.rsplit(".", 1)[1]
        with open(trace, errors="replace") as file:
            for line in file:
                match = CALL.match(line.strip())
                if match:
                    yield (pid, line.strip()) + match.groups()


def writes(trace_files, runtime_folder):
    """The traced calls that write, as "pid: call" lines, and how many files
    were opened for reading.

    Qt asks for the runtime folder at start-up (whether the program runs in
    a sandbox) and then tries to make it, taking "exists" for an answer;
    that attempt changes nothing and is not counted. Without the folder, as
    a desktop session always has it, Qt would make one in /tmp."""
    found, reads = [], 0
    for pid, line, call, arguments, result in traced_calls(trace_files):
        paths = paths_of(arguments)
        if call in ("open", "openat", "openat2") and not WRITE_FLAGS.search(arguments):
            reads += not result.startswith("-1")
            continue
        if paths and all(p.startswith(ALLOWED) for p in paths):
            continue
        if call == "mkdir" and paths == [runtime_folder] and "EEXIST" in result:
            continue
        found.append("%s: %s" % (pid, line))
    return found, reads


def main():
    binary, data = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(prefix="ferrovane-strace-")
    try:
        folder = os.path.join(work, "data")
        shutil.copytree(data, folder)
        trace_prefix = os.path.join(work, "trace")
        with PlainDesktop() as desktop:
            runtime_folder = desktop.runtime
            watcher = TopLevels(desktop.env["DISPLAY"])
            run = None
            try:
                run = Run(desktop, watcher, binary, folder, trace_prefix)
                run.go_through_every_window()
            finally:
                if run:
                    run.stop()
                watcher.close_connection()
        traces = glob.glob(trace_prefix + ".*")
        if not traces:
            raise Failure("strace wrote no trace")
        found, reads = writes(traces, runtime_folder)
        print("%d processes and threads traced, %d files opened for reading" % (len(traces), reads))
        if found:
            print("written, created, renamed or removed outside /dev and /proc:")
            print("\n".join(found))
            return 1
        print("no file was opened for writing, created, renamed or removed outside /dev and /proc")
        return 0
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
