#!/usr/bin/env python3
"""Runs a command on a private X server with a D-Bus session bus, the
accessibility bus and its registry, as a desktop with a screen reader has
them, and with Qt's bridge to screen readers switched on.

Usage: under_atspi.py COMMAND [ARGUMENTS...]
Ends with the command's exit status; a desktop that cannot start fails it.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import Desktop  # noqa: E402


def main(command):
    with Desktop() as desktop:
        # The accessibility bus is found through the session bus, as on a
        # desktop: Qt 6.4 leaves its bridge off where AT_SPI_BUS_ADDRESS gives it.
        env = desktop._base_env() | {"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        return subprocess.run(command, env=env, stdin=subprocess.DEVNULL, timeout=50).returncode


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except (RuntimeError, subprocess.SubprocessError, OSError) as failure:
        print("FAIL:", failure)
        sys.exit(1)
