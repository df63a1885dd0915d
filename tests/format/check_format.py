#!/usr/bin/env python3
"""Fails when a C++ file of the tree is not formatted as .clang-format says.

Usage: check_format.py CLANG_FORMAT SOURCE_DIR

The files are those git tracks in a git checkout, so that generated files
and build output never count; elsewhere (a tree unpacked from an archive)
every C++ file below SOURCE_DIR outside hidden and build folders. They are
checked by one clang-format run, which leaves them as they are, and those it
would change are listed. Other clang-format versions format differently, so
the check runs the version the tree is formatted with, which the test
command installs, and fails with any other rather than passing unchecked.
"""

import os
import re
import subprocess
import sys

VERSION = 19
EXTENSIONS = (".cpp", ".h")


def tracked(root):
    """The C++ files git tracks, or None where root is no git checkout's top."""
    try:
        top = subprocess.run(["git", "-C", root, "rev-parse", "--show-toplevel"], capture_output=True, text=True)
        if top.returncode != 0 or os.path.realpath(top.stdout.strip()) != os.path.realpath(root):
            return None
        listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "--"] + ["*" + e for e in EXTENSIONS],
                                capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return None
    # A file deleted but not yet removed from git is no longer there to check.
    return [name for name in listed.stdout.split("\0") if name and os.path.isfile(os.path.join(root, name))]


def walked(root):
    """The C++ files below root, outside hidden folders and build folders."""
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(name for name in subfolders if not name.startswith(".") and
                               not os.path.exists(os.path.join(folder, name, "CMakeCache.txt")))
        relative = os.path.relpath(folder, root)
        found += [os.path.normpath(os.path.join(relative, name)) for name in sorted(files)
                  if name.endswith(EXTENSIONS)]
    return found


def main():
    clang_format, root = sys.argv[1], os.path.abspath(sys.argv[2])
    try:
        version = subprocess.run([clang_format, "--version"], capture_output=True, text=True).stdout
    except OSError:
        version = ""
    if not re.search(r"version %d\." % VERSION, version):
        print("the tree is formatted with clang-format %d, and %s is %s: install clang-format-%d"
              % (VERSION, clang_format, version.strip() or "not there", VERSION))
        return 1

    files = tracked(root)
    if files is None:
        files = walked(root)
    run = subprocess.run([clang_format, "--dry-run", "--Werror", "--style=file"] + files, cwd=root,
                         capture_output=True, text=True)
    unformatted = sorted(set(re.findall(r"^(.+?):\d+:\d+: error: code should be clang-formatted", run.stderr,
                                        re.MULTILINE)))
    if run.returncode != 0 and not unformatted:
        sys.stderr.write(run.stderr)
        return 1
    if unformatted:
        print("%d of %d C++ files are not formatted as .clang-format says (%s -i formats them):"
              % (len(unformatted), len(files), os.path.basename(clang_format)))
        for name in unformatted:
            print("  " + name)
        return 1
    print("%d C++ files formatted" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
