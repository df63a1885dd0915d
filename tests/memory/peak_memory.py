"""Peak memory of the real program started on picture files that are not what they seem.

Runs the program under a private X server in copies of the shipped data
folder: once as shipped, then with "plates.jpg" (the picture shown at start)
replaced by one whose header claims 8192 x 8192 pixels, by a sparse file of
1 GiB, and with the materials file as a named pipe. Each run must show its
main window within a few seconds, after an unexpected-error box answered with
OK where the files are refused; its peak resident memory (VmHWM) is read then
and may exceed that of the shipped start, or of a start without "plates.jpg"
(which shows the same box), by at most a few MiB.
Usage: peak_memory.py PROGRAM DATA_FOLDER
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

MARGIN_KIB = 4 * 1024
SHOWN_WITHIN_S = 20


def with_huge_header(picture):
    """The picture with the frame header's height and width set to 8192."""
    data = bytearray(picture)
    for i in range(len(data) - 9):
        if data[i] == 0xFF and data[i + 1] in (0xC0, 0xC2):
            data[i + 5:i + 9] = bytes([0x20, 0x00, 0x20, 0x00])
            return bytes(data)
    raise ValueError("no frame header")


def prepare(folder, case):
    plates = os.path.join(folder, "plates.jpg")
    if case == "header 8192x8192":
        with open(plates, "rb") as f:
            patched = with_huge_header(f.read())
        with open(plates, "wb") as f:
            f.write(patched)
    elif case == "sparse file of 1 GiB":
        with open(plates, "r+b") as f:
            f.truncate(1 << 30)
    elif case == "picture missing":
        os.remove(plates)
    elif case == "materials file a named pipe":
        os.remove(os.path.join(folder, "dielectrics.txt"))
        os.mkfifo(os.path.join(folder, "dielectrics.txt"))


def peak_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def main_window_shown(program, env):
    """Waits for the main window, answering an unexpected-error box on the way with OK."""
    deadline = time.monotonic() + SHOWN_WITHIN_S
    while time.monotonic() < deadline and program.poll() is None:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid), "--name", "."],
                               env=env, capture_output=True, text=True)
        for window in found.stdout.split():
            name = subprocess.run(["xdotool", "getwindowname", window], env=env, capture_output=True,
                                  text=True).stdout.strip()
            if name == "Ferrovane":
                return True
            # The box is titled with the program file's name.
            if name == os.path.basename(program.args[0]):
                # OK is the box's default button.
                subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "Return"], env=env,
                               capture_output=True)
        time.sleep(0.1)
    return False


def run(binary, data, case, env):
    folder = tempfile.mkdtemp(prefix="ferrovane-memory-")
    try:
        for name in os.listdir(data):
            shutil.copy(os.path.join(data, name), folder)
        prepare(folder, case)
        program = subprocess.Popen([binary], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            if not main_window_shown(program, env):
                return None
            # Let the window paint before the peak is read.
            time.sleep(1)
            return peak_kib(program.pid)
        finally:
            program.kill()
            program.wait(timeout=10)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    binary, data = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(prefix="ferrovane-xvfb-")
    display_file = os.path.join(work, "display")
    with open(display_file, "w") as display_out:
        fd = display_out.fileno()
        # Without -noreset the server resets when one run's program ends, and
        # the next run's program may find no display to connect to.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(fd), "-screen", "0", "1280x1024x24", "-dpi", "96",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(fd,), stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if os.path.getsize(display_file) > 0:
                break
            time.sleep(0.1)
        with open(display_file) as f:
            env = dict(os.environ, DISPLAY=":" + f.read().strip(), QT_QPA_PLATFORM="xcb")
        normal = run(binary, data, "as shipped", env)
        # The same start with the unexpected-error box, which costs memory
        # of its own (some 5 MiB under AddressSanitizer).
        boxed = run(binary, data, "picture missing", env)
        if normal is None or boxed is None:
            print("no main window at a start with the shipped files, or without plates.jpg")
            return 1
        print("as shipped: %d KiB" % normal)
        print("picture missing: %d KiB (%+d KiB)" % (boxed, boxed - normal))
        failed = 0
        for case in ("header 8192x8192", "sparse file of 1 GiB", "materials file a named pipe"):
            peak = run(binary, data, case, env)
            if peak is None:
                print("%s: no main window within %d s" % (case, SHOWN_WITHIN_S))
                failed += 1
                continue
            verdict = "ok" if peak <= max(normal, boxed) + MARGIN_KIB else "TOO MUCH"
            print("%s: %d KiB (%+d KiB) %s" % (case, peak, peak - normal, verdict))
            failed += verdict != "ok"
        return 1 if failed else 0
    finally:
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
