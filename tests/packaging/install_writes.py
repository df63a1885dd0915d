"""An install leaves the build folder as it was but for its list of
installed files, and makes that list anew rather than writing into the old
one. After an install as root (sudo) the list is root's, and so is anything
else the install wrote there: a user's install into a prefix of their own
may remove a file from their own build folder, but not write into root's.

Runs the install under strace, into a staging folder, over a list that
stands for an earlier install's; the build's own list is put back after.

Usage: install_writes.py BUILD_DIR STAGING PREFIX
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "strace"))
from no_writes import WRITE_FLAGS, paths_of, traced_calls  # noqa: E402

CHANGES = "open,openat,creat,truncate,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat"


def changes_in(folder, traces, outside):
    """The calls that changed something in folder, but not in outside, as
    (call, path) in the order each process made them; a call that failed
    changed nothing."""
    found = []
    for _, _, call, arguments, result in traced_calls(traces):
        if result.startswith("-1") or call.startswith("open") and not WRITE_FLAGS.search(arguments):
            continue
        for path in paths_of(arguments):
            if path.startswith(folder + "/") and not (path + "/").startswith(outside + "/"):
                found.append((call, path))
    return found


def main():
    build, staging, prefix = os.path.realpath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    manifest = os.path.join(build, "install_manifest.txt")
    saved = staging + "-manifest.txt"
    shutil.rmtree(staging, ignore_errors=True)
    if os.path.exists(manifest):
        os.replace(manifest, saved)
    work = tempfile.mkdtemp(prefix="ferrovane-install-trace-")
    try:
        with open(manifest, "w") as file:
            file.write("/usr/local/bin/ferrovane\n")
        trace_prefix = os.path.join(work, "trace")
        run = subprocess.run(["strace", "-f", "-ff", "-qq", "-s", "1024", "-o", trace_prefix, "-e", "trace=" + CHANGES,
                              "cmake", "--install", build, "--prefix", prefix],
                             env=dict(os.environ, DESTDIR=staging), capture_output=True, text=True, timeout=60)
        if run.returncode != 0:
            print("the install failed (%d):\n%s%s" % (run.returncode, run.stdout, run.stderr))
            return 1
        changes = changes_in(build, glob.glob(trace_prefix + ".*"), staging)
        faults = ["%s %s" % (call, path) for call, path in changes if path != manifest]
        removed = [i for i, (call, path) in enumerate(changes) if path == manifest and "unlink" in call]
        written = [i for i, (call, path) in enumerate(changes) if path == manifest and call.startswith(("open", "creat"))]
        if not written:
            faults.append("the list of installed files was not written")
        elif not removed or removed[0] > written[0]:
            faults.append("the earlier list of installed files was written into, not removed first")
        if faults:
            print("the install changed the build folder:\n  " + "\n  ".join(faults))
            return 1
        print("the install removed the earlier list of installed files, wrote its own and nothing else there")
        return 0
    finally:
        if os.path.exists(manifest):
            os.remove(manifest)
        if os.path.exists(saved):
            os.replace(saved, manifest)
        shutil.rmtree(staging, ignore_errors=True)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
