#!/usr/bin/env python3
"""Fails when a part of the program includes a header of a part above it.

Usage: check_layers.py SOURCE_DIR

The parts build on each other in one direction, each on those before it:
core/, app/ (the conventions), windows/, program/ (the entry). Every
#include "PART/..." of a C++ file in a part must name that part or one
before it; it lists each that does not.
"""

import os
import re
import sys

PARTS = ("core", "app", "windows", "program")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^/"]+)/', re.M)


def main():
    root = sys.argv[1]
    wrong = []
    for level, part in enumerate(PARTS):
        allowed = PARTS[:level + 1]
        for folder, _, files in os.walk(os.path.join(root, part)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as source:
                    for included in INCLUDE.findall(source.read()):
                        if included in PARTS and included not in allowed:
                            wrong.append("%s includes from %s/" % (os.path.relpath(path, root), included))
    for line in wrong:
        print(line)
    if wrong:
        print("%d includes reach up: each part builds only on itself and those before it, of %s"
              % (len(wrong), ", ".join(PARTS)))
        return 1
    print("every part includes only from itself and the parts before it: %s" % ", ".join(PARTS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
