#!/usr/bin/env python3
"""The Windows installer under Wine, as a user runs it: installed silently,
for every user into Program Files and for the user alone into a folder whose
name is not ASCII; the program started as its Start-menu shortcut starts it
(the shortcut's target in its working folder) does a calculation; the entry
in Apps and Features names the version and publisher; the uninstaller leaves
no file, shortcut or key behind. The installer stays under 15 MB.
    installer_test.py INSTALLER VERSION
"""

import os
import struct
import subprocess
import sys

import wine_desktop
import worked_examples

KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Ferrovane"


def shortcut(path):
    """The target and working folder of a shell link (.lnk) file."""
    data = open(path, "rb").read()
    flags = struct.unpack_from("<I", data, 20)[0]
    at = 76
    if flags & 0x1:  # an item list of the target
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & 0x2:  # where the target is
        size, header, info_flags = struct.unpack_from("<III", data, at)
        if info_flags & 0x1:
            if header >= 0x24:
                offset = struct.unpack_from("<I", data, at + 28)[0]
                end = data.index(b"\0\0", at + offset)
                end += (end - (at + offset)) % 2
                target = data[at + offset:end].decode("utf-16-le")
            else:
                offset = struct.unpack_from("<I", data, at + 16)[0]
                target = data[at + offset:data.index(b"\0", at + offset)].decode("mbcs" if os.name == "nt" else "latin-1")
        at += size
    strings = {}
    for bit, name in ((0x4, "name"), (0x8, "relative"), (0x10, "folder"), (0x20, "arguments"), (0x40, "icon")):
        if flags & bit:
            count = struct.unpack_from("<H", data, at)[0]
            text = data[at + 2:at + 2 + 2 * count] if flags & 0x80 else data[at + 2:at + 2 + count]
            strings[name] = text.decode("utf-16-le" if flags & 0x80 else "latin-1").rstrip("\0")
            at += 2 + (2 * count if flags & 0x80 else count)
    return target, strings.get("folder")


def unix(desktop, windows_path):
    return desktop.wine(["winepath", "-u", windows_path], text=True).stdout.strip()


def files_under(folder):
    found = set()
    for root, folders, files in os.walk(folder):
        for name in folders + files:
            found.add(os.path.relpath(os.path.join(root, name), folder))
    return found


def registry(desktop, root):
    """The values of the program's uninstall key, None when there is none;
    exported, since the console writes them in the OEM code page."""
    exported = os.path.join(desktop.work, "key.reg")
    if os.path.exists(exported):
        os.remove(exported)
    if desktop.wine(["reg", "export", root + "\\" + KEY, "Z:" + exported, "/y"]).returncode != 0:
        return None
    values = {}
    for line in open(exported, encoding="utf-16").read().splitlines():
        if line.startswith('"') and '"=' in line:
            name, value = line.split('"=', 1)
            values[name[1:]] = value[1:-1].replace("\\\\", "\\") if value.startswith('"') else value
    return values


def install_and_uninstall(desktop, installer, version, mode, folder):
    drive = unix(desktop, "C:\\")
    if folder:
        # The folder is put into one of the user's, which is there already.
        os.makedirs(unix(desktop, folder.rsplit("\\", 1)[0]), exist_ok=True)
    # What is there before, beyond Wine's own scratch folders.
    scratch = ("windows", os.path.join("users", "root", "Temp"), os.path.join("users", "root", "AppData", "Local", "Temp"))
    before = {f for f in files_under(drive) if not f.startswith(scratch)}
    arguments = [installer, "/" + mode, "/S"] + (["/D=" + folder] if folder else [])
    done = desktop.wine(arguments, timeout=120)
    if done.returncode != 0:
        raise AssertionError("the installer ended with %d" % done.returncode)

    root = "HKLM" if mode == "AllUsers" else "HKCU"
    entry = registry(desktop, root) or {}
    for name, value in (("DisplayName", "Ferrovane"), ("DisplayVersion", version),
                        ("Publisher", "The Ferrovane developers")):
        if entry.get(name) != value:
            raise AssertionError("the Apps and Features entry has %s %r, wanted %r" % (name, entry.get(name), value))
    location = entry.get("InstallLocation", "")
    if folder and location != folder:
        raise AssertionError("installed into %r, wanted %r" % (location, folder))

    menu = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs" if mode == "AllUsers" else \
        desktop.wine(["cmd", "/c", "echo", "%APPDATA%"], text=True).stdout.strip() + \
        "\\Microsoft\\Windows\\Start Menu\\Programs"
    link = unix(desktop, menu + "\\Ferrovane.lnk")
    if not os.path.exists(link):
        raise AssertionError("no Start-menu shortcut at " + link)
    target, working = shortcut(link)
    if target is None or target.lower() != (location + "\\ferrovane.exe").lower() or \
            (working or "").lower() != location.lower():
        raise AssertionError("the shortcut starts %r in %r, wanted the program in %r" % (target, working, location))

    # Started as the shortcut starts it: the target, in its working folder.
    failures = worked_examples.run(unix(desktop, working), target, desktop, paths=[worked_examples.main_window])
    if failures:
        raise AssertionError("the installed program's calculation failed")
    subprocess.run(["wineserver", "-w"], env=desktop.env, timeout=60)

    uninstaller = location + "\\uninstall.exe"
    desktop.wine([uninstaller, "/" + mode, "/S"], timeout=120)
    # The uninstaller runs on from a copy of itself, which Wine's server
    # waits for.
    subprocess.run(["wineserver", "-w"], env=desktop.env, timeout=60)
    left = {f for f in files_under(drive) if not f.startswith(scratch)} - before
    if left:
        raise AssertionError("the uninstaller left %s" % sorted(left))
    if registry(desktop, root) is not None:
        raise AssertionError("the uninstaller left the key %s\\%s" % (root, KEY))


def main(installer, version):
    failures = 0
    # Small enough to fetch on a slow line.
    size = os.path.getsize(installer)
    if size >= 15_000_000:
        print("FAIL the installer has %.1f MB, 15 or more" % (size / 1e6))
        failures += 1
    desktop = wine_desktop.WineDesktop()
    try:
        for mode, folder in (("AllUsers", None), ("CurrentUser", "C:\\users\\Jürgen\\Ferrovane")):
            try:
                install_and_uninstall(desktop, installer, version, mode, folder)
                print("PASS", mode, folder or "")
            except AssertionError as fault:
                failures += 1
                print("FAIL", mode, folder or "", fault)
    finally:
        desktop.close()
    return failures


if __name__ == "__main__":
    sys.exit(1 if main(sys.argv[1], sys.argv[2]) else 0)
