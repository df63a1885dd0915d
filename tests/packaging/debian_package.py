"""The Debian package as a user gets it.

Builds the package with tools/package, judges it with lintian (no error, no
warning) and its build log with blhc, unpacks it into a scratch root, checks
what it holds and what it declares, renders its manual page, and starts the
unpacked program through its launcher from an unrelated, empty folder on a
private headless desktop: its main window must come up whole, with no
message box. Usage: debian_package.py SOURCE_DIR WORK_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
from desktop import Desktop  # noqa: E402

APP_ID = "org.ferrovane.Ferrovane"
DATA_FILES = ["dielectrics.txt", "plates.jpg", "interleaved.jpg", "sphere.jpg", "cylinder.jpg", "parallel.jpg",
              "series.jpg", "charge.jpg", "discharge.jpg"]
EXPECTED = (["usr/bin/ferrovane", "usr/libexec/ferrovane/ferrovane",
             "usr/share/applications/%s.desktop" % APP_ID, "usr/share/metainfo/%s.metainfo.xml" % APP_ID,
             "usr/share/icons/hicolor/scalable/apps/%s.svg" % APP_ID, "usr/share/man/man1/ferrovane.1.gz",
             "usr/share/doc/ferrovane/copyright", "usr/share/doc/ferrovane/changelog.gz"]
            + ["usr/share/icons/hicolor/%dx%d/apps/%s.png" % (size, size, APP_ID)
               for size in (16, 22, 24, 32, 48, 64, 128, 256)]
            + ["usr/share/ferrovane/" + name for name in DATA_FILES])
# What the package must declare: the libraries the program links, and the
# Wayland platform plugin it uses where there is one.
# qt6-base-abi: the program uses a private interface of the Qt it was built with.
DEPENDS = ["libqt6widgets6", "libqt6gui6", "libqt6core6", "qt6-base-abi", "libjpeg62-turbo", "libstdc++6", "libc6"]
RECOMMENDS = ["qt6-wayland"]
# The controls of the parallel-plate calculation, which the window starts in.
CONTROLS = [("text", "Area of the plates (A)"), ("text", "Plates distance (d)"),
            ("text", "Dielectric constant (κ)"), ("button", "Calculate")]

faults = []


def run(argv, **kwargs):
    try:
        return subprocess.run(argv, capture_output=True, text=True, timeout=900, **kwargs)
    except FileNotFoundError:
        sys.exit("%s is not installed (tools/packages.sh lists it)" % argv[0])


def build(source, work):
    result = run([os.path.join(source, "tools", "package"), work])
    if result.returncode != 0:
        sys.exit("tools/package failed:\n" + result.stdout + result.stderr)
    package = result.stdout.strip().splitlines()[-1]
    if not (package.endswith(".deb") and os.path.isfile(package)):
        sys.exit("the last line of tools/package names no package: " + package)
    return package


def judge(package, work):
    result = run(["lintian", "--pedantic", package])
    found = [line for line in result.stdout.splitlines() if line.startswith(("E:", "W:"))]
    if found or result.returncode != 0:
        faults.append("lintian:\n" + result.stdout + result.stderr)
    result = run(["blhc", os.path.join(work, "build.log")])
    if result.returncode != 0:
        faults.append("blhc on the build log:\n" + result.stdout + result.stderr)


def declared(package):
    for field, names in (("Depends", DEPENDS), ("Recommends", RECOMMENDS)):
        value = run(["dpkg-deb", "--field", package, field]).stdout
        given = {part.split()[0] for part in value.replace("|", ",").split(",") if part.strip()}
        for name in names:
            if name not in given:
                faults.append("%s does not name %s: %s" % (field, name, value.strip()))


def unpack(package, root, source):
    run(["dpkg-deb", "-x", package, root]).check_returncode()
    for path in EXPECTED:
        if not os.path.isfile(os.path.join(root, path)):
            faults.append("the package holds no " + path)
    for name in DATA_FILES:
        with open(os.path.join(source, "data", name), "rb") as shipped:
            path = os.path.join(root, "usr/share/ferrovane", name)
            if os.path.isfile(path) and open(path, "rb").read() != shipped.read():
                faults.append("usr/share/ferrovane/%s differs from data/%s" % (name, name))
    page = os.path.join(root, "usr/share/man/man1/ferrovane.1.gz")
    if os.path.isfile(page):
        result = run(["man", "--warnings", "-l", page], env=os.environ | {"MANWIDTH": "80"})
        if result.returncode != 0 or result.stderr or "ferrovane" not in result.stdout:
            faults.append("man on the manual page:\n" + result.stderr)


def start(root):
    """The unpacked launcher started from an empty folder: the window whole,
    and no message box (a materials file or picture not found shows one)."""
    elsewhere = tempfile.mkdtemp(prefix="ferrovane-elsewhere-")
    try:
        with Desktop() as desktop:
            os.environ.update(desktop.client_environment())
            import driver
            process = desktop.start_program(os.path.join(root, "usr/bin/ferrovane"), elsewhere)
            try:
                app = driver.application("ferrovane", timeout=30)

                def first_shown():
                    boxes = [w for w in driver.descendants(app, 3)
                             if driver.role_of(w) in ("alert", "dialog") and driver.showing(w)]
                    if boxes:
                        return ("box", boxes[0])
                    frames = [w for w in driver.children(app) if driver.role_of(w) == "frame"
                              and w.get_name() == "Ferrovane" and driver.showing(w)]
                    return frames and ("window", frames[0])

                kind, shown = driver.wait_for("the main window or a message box", first_shown, 30)
                if kind == "box":
                    faults.append("a message box at start-up: %r" % ([shown.get_name()] + driver.alert_texts(shown)))
                    return
                for role, name in CONTROLS:
                    driver.find(shown, role, name)
                boxes = [w for w in driver.descendants(app, 3) if driver.role_of(w) in ("alert", "dialog")
                         and driver.showing(w)]
                if boxes:
                    faults.append("a message box beside the main window: %r" % boxes[0].get_name())
            except driver.Missing as missing:
                faults.append("the installed program: %s\n%s" % (missing, output(process)))
            finally:
                if process.poll() is None:
                    process.kill()
                process.wait(timeout=10)
    finally:
        shutil.rmtree(elsewhere, ignore_errors=True)


def output(process):
    if process.poll() is None:
        process.kill()
    return process.communicate(timeout=10)[0].decode(errors="replace")


source, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
package = build(source, work)
judge(package, work)
declared(package)
root = os.path.join(work, "root")
shutil.rmtree(root, ignore_errors=True)
unpack(package, root, source)
start(root)
for fault in faults:
    print("FAULT:", fault)
if faults:
    sys.exit(1)
print("package %s: lintian and blhc clean, contents as expected, the installed program started whole"
      % os.path.basename(package))
