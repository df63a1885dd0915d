#!/usr/bin/env python3
"""Fails when clang-tidy finds anything in the program's own sources.

Usage: run_tidy.py CLANG_TIDY BUILD_DIR SOURCE_DIR

The sources are the translation units of app/, core/, program/ and windows/ that the
build's compile_commands.json lists, checked as the root .clang-tidy says,
several at once. The tests, benchmarks and tools are left out: they would
more than double the time, and a fault in a test shows as a failing test.
"""

import concurrent.futures
import json
import os
import subprocess
import sys

FOLDERS = ("app", "core", "program", "windows")


def main():
    clang_tidy, build, root = sys.argv[1], sys.argv[2], os.path.realpath(sys.argv[3])
    if not os.path.isfile(clang_tidy):
        print("clang-tidy 19 is not installed (%s): the test packages have it" % clang_tidy)
        return 1
    with open(os.path.join(build, "compile_commands.json")) as listed:
        units = sorted({os.path.realpath(entry["file"]) for entry in json.load(listed)})
    sources = [unit for unit in units
               if os.path.relpath(unit, root).split(os.sep)[0] in FOLDERS and "_autogen" not in unit]
    if not sources:
        print("no sources of the program in %s/compile_commands.json" % build)
        return 1

    def tidy(source):
        run = subprocess.run([clang_tidy, "-p", build, "--quiet", source], capture_output=True, text=True)
        return source, run.returncode, run.stdout + run.stderr

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for source, code, said in pool.map(tidy, sources):
            if code != 0:
                failed.append(os.path.relpath(source, root))
                sys.stdout.write(said)
    if failed:
        print("clang-tidy finds something in %d of %d sources: %s" % (len(failed), len(sources), ", ".join(failed)))
        return 1
    print("%d sources clean" % len(sources))
    return 0


if __name__ == "__main__":
    sys.exit(main())
