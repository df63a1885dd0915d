#!/usr/bin/env python3
"""The worked example of every window of the real Windows program under
Wine, with real key presses alone, as a user types them; each result is
read as a user copies it (a double-click in the box selects its number,
Ctrl+C copies it), and the windows are held to the colours the Windows
style draws them in. Then the program in a folder named beyond ASCII,
with a materials file that is no file.
    worked_examples.py FOLDER     FOLDER holds ferrovane.exe, its libraries and its data
"""

import collections
import os
import shutil
import sys

import wine_desktop

# The face of Wine's default theme, which the Windows style takes from the
# system (Fusion draws its own), and the cream of the program's result boxes.
FACE = (245, 245, 245)
RESULT = (255, 251, 240)


def boxes_of(desktop, window, colour):
    """The rectangles of the window filled with colour, top to bottom and left to right."""
    _, x0, y0, width, height = window
    rows = desktop.pixels((x0, y0, width, height))
    runs = []
    for y, row in enumerate(rows):
        x = 0
        while x < width:
            if row[x] == colour:
                start = x
                while x < width and row[x] == colour:
                    x += 1
                if x - start >= 8:
                    runs.append([start, y, x - 1, y])
            else:
                x += 1
    boxes = []
    for run in runs:
        for box in boxes:
            if box[3] >= run[1] - 1 and box[0] <= run[2] and run[0] <= box[2]:
                box[0], box[2], box[3] = min(box[0], run[0]), max(box[2], run[2]), run[1]
                break
        else:
            boxes.append(run)
    boxes = [b for b in boxes if b[3] - b[1] >= 8]
    return sorted(((x0 + b[0], y0 + b[1], b[2] - b[0] + 1, b[3] - b[1] + 1) for b in boxes),
                  key=lambda b: (b[1] // 4, b[0]))


def input_boxes(desktop, window):
    """The white boxes of the window that are as large as a box to type into."""
    return [b for b in boxes_of(desktop, window, (255, 255, 255)) if 16 <= b[3] <= 30 and 50 <= b[2] <= 120]


def face_is_windows(desktop, window):
    _, x, y, width, height = window
    seen = []

    def drawn():
        counts = collections.Counter(p for row in desktop.pixels((x, y, width, height)) for p in row)
        seen[:] = [counts.most_common(1)[0][0]]
        return seen[0] == FACE

    try:
        wine_desktop.wait_for("the window's face", drawn, timeout=10)
    except wine_desktop.Missing:
        raise AssertionError("the window's face is %r, wanted %r" % (seen[0], FACE))


def results(desktop, window, count):
    """The numbers of the window's result boxes, as copied from each."""
    seen = []

    def enough():
        seen[:] = boxes_of(desktop, window, RESULT)
        return seen if len(seen) >= count else None

    try:
        found = wine_desktop.wait_for("%d result boxes" % count, enough, timeout=10)
    except wine_desktop.Missing:
        raise AssertionError("%d result boxes, wanted %d: %r" % (len(seen), count, seen))
    texts = []
    for x, y, width, height in found:
        desktop.double_click(x + 6, y + height // 2)
        texts.append(desktop.copy())
    return texts


def expect_results(desktop, window, wanted):
    got = results(desktop, window, len(wanted))
    missing = collections.Counter(wanted) - collections.Counter(got)
    if missing:
        raise AssertionError("results %r, wanted %r among them" % (got, wanted))


def new_window(desktop, known):
    found = wine_desktop.wait_for("a new window", lambda: [w for w in desktop.windows("Ferrovane") if w[0] not in known])
    desktop.focus(found[0])
    return found[0]


def main_window(desktop, main):
    face_is_windows(desktop, main)
    # 1 m², 1 mm, κ 1 and 10 V.
    desktop.type("1")
    desktop.keys("Tab")
    desktop.type("1")
    desktop.keys("Tab", "Tab")
    desktop.type("10")
    desktop.keys("Tab", "space")
    expect_results(desktop, main, ["8.850", "88.500", "-88.500", "4.425E-4", "1.000E+4"])


def open_window(desktop, main, downs):
    """Opens a window of the Calculation menu, the downs-th item down."""
    desktop.focus(main)
    desktop.keys("F10", *["Down"] * downs, "Return")
    window = new_window(desktop, [main[0]])
    face_is_windows(desktop, window)
    return window


def close(desktop, window):
    """Alt+F4, the window manager's close key, which Wine handles itself here."""
    desktop.focus(window)
    desktop.keys("alt+F4")
    wine_desktop.wait_for("the window to close", lambda: window[0] not in [w[0] for w in desktop.windows("Ferrovane")])


def series_parallel(desktop, main):
    window = open_window(desktop, main, 3)
    desktop.type("2")
    desktop.keys("Tab", "Tab")
    desktop.type("3")
    desktop.keys("Tab", "Tab", "space")
    expect_results(desktop, window, ["5.000"])
    # Back in the first box (copying took the focus to a result): Tab goes
    # down each column, then to "Calculate" and the selected connection,
    # where an arrow selects the other one.
    first = input_boxes(desktop, window)[0]
    desktop.double_click(first[0] + first[2] // 2, first[1] + first[3] // 2)
    desktop.keys("Tab", "Tab", "Tab", "Tab", "Tab", "Right", "shift+Tab", "space")
    expect_results(desktop, window, ["1.200"])
    close(desktop, window)


def charge_discharge(desktop, main):
    window = open_window(desktop, main, 4)
    desktop.type("12")
    desktop.keys("Tab")
    desktop.type("1000")
    desktop.keys("Tab")
    desktop.type("100")
    desktop.keys("Tab")
    # "t" types τ, as the "τ" button does.
    desktop.type("t")
    desktop.keys("Tab", "space")
    expect_results(desktop, window, ["12.000", "12.000", "100.000", "7.585", "4.415"])
    close(desktop, window)


def run(folder, program="ferrovane.exe", desktop=None, paths=(main_window, series_parallel, charge_discharge)):
    """Starts the program in folder and follows the paths; the program is
    closed at the end. Returns the number of paths that failed."""
    own = desktop is None
    desktop = desktop or wine_desktop.WineDesktop()
    failures = 0
    try:
        desktop.start(program, folder)
        main = wine_desktop.wait_for("the main window", lambda: desktop.windows("Ferrovane"), timeout=60)[0]
        desktop.focus(main)
        for path in paths:
            try:
                path(desktop, main)
                print("PASS", path.__name__)
            except AssertionError as fault:
                failures += 1
                print("FAIL", path.__name__, fault)
        close(desktop, main)
    finally:
        if own:
            desktop.close()
    return failures


def refused_materials_file(desktop, folder):
    """The program installed into a folder named beyond ASCII, whose
    materials file is a folder: the unexpected-error box says so whole (its
    text copied with Ctrl+C, as Windows' message boxes offer), and OK leads
    to the main window."""
    copy = os.path.join(desktop.work, "Müller κ", "Ferrovane")
    shutil.copytree(folder, copy)
    os.remove(os.path.join(copy, "dielectrics.txt"))
    os.mkdir(os.path.join(copy, "dielectrics.txt"))
    desktop.start(os.path.join(copy, "ferrovane.exe"), copy)
    box = wine_desktop.wait_for("the unexpected-error box", lambda: desktop.windows("ferrovane"), timeout=60)[0]
    desktop.focus(box)
    text = desktop.copy() or ""
    if '"dielectrics.txt" is not a regular file.' not in text:
        raise AssertionError("the box says %r" % text)
    desktop.keys("Return")
    main = wine_desktop.wait_for("the main window after the box",
                                 lambda: [w for w in desktop.windows("Ferrovane") if w[0] != box[0]], timeout=20)[0]
    wine_desktop.wait_for("the box to close", lambda: box[0] not in [w[0] for w in desktop.windows("ferrovane")])
    close(desktop, main)


def main(folder):
    desktop = wine_desktop.WineDesktop()
    try:
        failures = run(folder, desktop=desktop)
        try:
            refused_materials_file(desktop, folder)
            print("PASS refused_materials_file")
        except AssertionError as fault:
            failures += 1
            print("FAIL refused_materials_file", fault)
    finally:
        desktop.close()
    return failures


if __name__ == "__main__":
    sys.exit(1 if main(sys.argv[1]) else 0)
