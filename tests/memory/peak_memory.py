"""Peak memory of the real program started on files that are not what they seem.

Runs the program under a private X server in copies of the shipped data
folder: once as shipped, then with "plates.jpg" (the picture shown at start)
replaced by one whose header claims 8192 x 8192 pixels, by a sparse file of
1 GiB, and with the materials file as a named pipe. Each run must show its
main window within a few seconds, after an unexpected-error box answered with
OK where the files are refused; its peak resident memory (VmHWM) is read then
and may exceed that of the shipped start, or of a start without "plates.jpg"
(which shows the same box), by at most a few MiB.

Then the files that are valid but far beyond any of the program's: a
materials file of 200,000 materials and a sparse one of 10 GiB, and as
"plates.jpg" a progressive picture of 1024 x 1024 pixels (the most the
program decodes) whose last scan comes 87,000 times. Each is refused in the
unexpected-error box, and the main window shows at most a few seconds later
than at a start with the same box, at the same peak memory as above; for
the picture, plus what the same picture in its four scans takes.
Usage: peak_memory.py PROGRAM DATA_FOLDER PICTURE_WRITER
(PICTURE_WRITER: write_many_scans, which writes such a picture)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

MARGIN_KIB = 4 * 1024
SHOWN_WITHIN_S = 20
# How much later than a start with the same box a refused file may let the
# window show, on a busy machine.
LATER_BY_AT_MOST_S = 2
# A line of the materials file: one material.
MATERIAL = b"Vacuum" + b" " * 29 + b"NM  1.00000\r\n"


def with_huge_header(picture):
    """The picture with the frame header's height and width set to 8192."""
    data = bytearray(picture)
    for i in range(len(data) - 9):
        if data[i] == 0xFF and data[i + 1] in (0xC0, 0xC2):
            data[i + 5:i + 9] = bytes([0x20, 0x00, 0x20, 0x00])
            return bytes(data)
    raise ValueError("no frame header")


def prepare(folder, case, picture_writer=None):
    plates = os.path.join(folder, "plates.jpg")
    materials = os.path.join(folder, "dielectrics.txt")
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
    elif case == "materials file of 200,000 materials":
        with open(materials, "wb") as f:
            f.write(MATERIAL * 200000)
    elif case == "materials file sparse, of 10 GiB":
        with open(materials, "r+b") as f:
            f.truncate(10 << 30)
    elif case.startswith("plates.jpg of 1024x1024 in "):
        scans = case.split()[-2].replace(",", "")
        subprocess.run([picture_writer, plates, "1024", scans], check=True)


def peak_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def main_window_shown(program, env, answered):
    """Waits for the main window, answering an unexpected-error box on the way with OK.

    Each box answered is added to the set answered."""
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
                answered.add(window)
                # OK is the box's default button.
                subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "Return"], env=env,
                               capture_output=True)
        time.sleep(0.1)
    return False


def run(binary, data, case, env, picture_writer=None, timed=None):
    """The peak memory of a start in KiB, None without a main window.

    When timed is a dict, the seconds until the main window and the number
    of boxes answered go into it."""
    folder = tempfile.mkdtemp(prefix="ferrovane-memory-")
    try:
        for name in os.listdir(data):
            shutil.copy(os.path.join(data, name), folder)
        prepare(folder, case, picture_writer)
        answered = set()
        started = time.monotonic()
        program = subprocess.Popen([binary], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            if not main_window_shown(program, env, answered):
                return None
            if timed is not None:
                timed.update(seconds=time.monotonic() - started, boxes=len(answered))
            # Let the window paint before the peak is read.
            time.sleep(1)
            return peak_kib(program.pid)
        finally:
            program.kill()
            program.wait(timeout=10)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def refused_beyond_any_real_file(binary, data, env, picture_writer, normal, boxed):
    """Starts with files far beyond the program's; returns how many failed.

    normal and boxed are the peaks of the start as shipped and of that with
    the box, in KiB, with the seconds until their main window."""
    allowed_kib = max(normal["peak"], boxed["peak"])
    # Decoding a progressive picture of 1024 x 1024 takes memory of its own,
    # whatever its scans, on top of the box's (under AddressSanitizer, which
    # holds freed memory back, the two add up).
    shown = {}
    same_picture = run(binary, data, "plates.jpg of 1024x1024 in 4 scans", env, picture_writer, shown)
    if same_picture is None:
        print("no main window with plates.jpg of 1024x1024 in 4 scans")
        return 1
    print("plates.jpg of 1024x1024 in 4 scans: %d KiB (%+d KiB), main window after %.2f s" % (
        same_picture, same_picture - normal["peak"], shown["seconds"]))
    failed = 0
    for case, allowed in (("materials file of 200,000 materials", allowed_kib),
                          ("materials file sparse, of 10 GiB", allowed_kib),
                          ("plates.jpg of 1024x1024 in 87,000 scans",
                           allowed_kib + max(0, same_picture - normal["peak"]))):
        timed = {}
        peak = run(binary, data, case, env, picture_writer, timed)
        if peak is None:
            print("%s: no main window within %d s" % (case, SHOWN_WITHIN_S))
            failed += 1
            continue
        faults = []
        if timed["boxes"] != 1:
            faults.append("%d boxes, not the one that refuses the file" % timed["boxes"])
        if timed["seconds"] > boxed["seconds"] + LATER_BY_AT_MOST_S:
            faults.append("TOO LATE")
        if peak > allowed + MARGIN_KIB:
            faults.append("TOO MUCH")
        print("%s: %d KiB (%+d KiB), main window after %.2f s (%+.2f s) %s" % (
            case, peak, peak - normal["peak"], timed["seconds"], timed["seconds"] - boxed["seconds"],
            ", ".join(faults) or "ok"))
        failed += bool(faults)
    return failed


def main():
    binary, data = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    picture_writer = os.path.abspath(sys.argv[3])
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
        normal_timed = {}
        normal = run(binary, data, "as shipped", env, timed=normal_timed)
        # The same start with the unexpected-error box, which costs memory
        # of its own (some 5 MiB under AddressSanitizer).
        boxed_timed = {}
        boxed = run(binary, data, "picture missing", env, timed=boxed_timed)
        if normal is None or boxed is None:
            print("no main window at a start with the shipped files, or without plates.jpg")
            return 1
        print("as shipped: %d KiB, main window after %.2f s" % (normal, normal_timed["seconds"]))
        print("picture missing: %d KiB (%+d KiB), main window after %.2f s" % (boxed, boxed - normal,
                                                                               boxed_timed["seconds"]))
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
        failed += refused_beyond_any_real_file(binary, data, env, picture_writer, dict(normal_timed, peak=normal),
                                               dict(boxed_timed, peak=boxed))
        return 1 if failed else 0
    finally:
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
