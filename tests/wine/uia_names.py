#!/usr/bin/env python3
"""What a Windows screen reader is given of the main window, read through UI
Automation (Wine's IUIAutomation, by tests/wine/uia_client.cpp) from the
real program under Wine, before and after its worked example typed with
real key presses: the window's name, each box named after its caption,
each unit list after its row, and the unit captions the calculation
chose. Values and notifications cannot be read there (see uia_client.cpp).
    uia_names.py FOLDER CLIENT     FOLDER holds ferrovane.exe; CLIENT is uia_client.exe
"""

import sys

import wine_desktop
import worked_examples

EDIT, LIST, TEXT, WINDOW = 50004, 50003, 50020, 50032
BOXES = ["Area of the plates (A)", "Plates distance (d)", "Dielectric constant (κ)", "Capacitance (C)",
         "Charge plate 1 (Q₁)", "Charge plate 2 (Q₂)", "Capacitor voltage (V)", "Capacitor energy (W)",
         "Electric field (E)"]
LISTS = ["Unit of Area of the plates (A)", "Unit of Plates distance (d)"]
UNITS_AFTER = ["nF", "nC", "nC", "V", "mJ", "V/m"]


def elements(desktop, client):
    done = desktop.wine([client], text=True, encoding="utf-8")
    if done.returncode != 0:
        raise AssertionError("the UI Automation client failed: " + done.stderr.strip())
    return [(int(kind), name) for kind, name in (line.split("\t", 1) for line in done.stdout.splitlines() if line)]


def check(found, units):
    faults = []
    if not found or found[0] != (WINDOW, "Ferrovane"):
        faults.append("the window is %r" % (found[:1],))
    for kind, wanted in ((EDIT, BOXES), (LIST, LISTS)):
        names = [name for k, name in found if k == kind]
        if names != wanted:
            faults.append("the %s are named %r, wanted %r" % ("boxes" if kind == EDIT else "unit lists", names, wanted))
    if units:
        shown = [name for k, name in found if k == TEXT and name in ("pF", "nF", "µF", "pC", "nC", "µC", "V", "J",
                                                                    "mJ", "V/m")]
        if shown != units:
            faults.append("the unit captions are %r, wanted %r" % (shown, units))
    return faults


def main(folder, client):
    desktop = wine_desktop.WineDesktop()
    faults = []
    try:
        desktop.start("ferrovane.exe", folder)
        main_window = wine_desktop.wait_for("the main window", lambda: desktop.windows("Ferrovane"))[0]
        desktop.focus(main_window)
        faults += ["at start: " + f for f in check(elements(desktop, client), None)]
        worked_examples.main_window(desktop, main_window)
        faults += ["after the worked example: " + f for f in check(elements(desktop, client), UNITS_AFTER)]
    except AssertionError as fault:
        faults.append(str(fault))
    finally:
        desktop.close()
    for fault in faults:
        print("FAIL", fault)
    if not faults:
        print("PASS the main window's names through UI Automation")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
