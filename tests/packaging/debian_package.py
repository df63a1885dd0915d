"""The Debian packages as a sponsor and a user get them.

Builds the source and binary packages with tools/package and judges them
with lintian (no error, no warning) and the build log with blhc. The source
package must be of format 3.0 (quilt), the program's version as the first
Debian revision for unstable, and unpack into the tree it was made from. The
binary package must install on this system and depend on the private ABI of
the Qt it was built with; it is unpacked into a scratch root, what it holds
is checked, its manual page rendered, and the unpacked program started
through its launcher from an unrelated, empty folder on a private headless
desktop: its main window must come up whole, with no message box.
Usage: debian_package.py SOURCE_DIR WORK_DIR VERSION QT_VERSION QT_CORE_LIBRARY
"""
import os
import re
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
             "usr/share/doc/ferrovane/copyright", "usr/share/doc/ferrovane/changelog.Debian.gz"]
            + ["usr/share/icons/hicolor/%dx%d/apps/%s.png" % (size, size, APP_ID)
               for size in (16, 22, 24, 32, 48, 64, 128, 256)]
            + ["usr/share/ferrovane/" + name for name in DATA_FILES])
# What the package must declare: the libraries the program links, and the
# Wayland platform plugin it uses where there is one. The package of Qt's
# core library is found from the library itself, as its name differs between
# releases (libqt6core6t64 where time_t is 64 bits wide everywhere).
DEPENDS = ["libqt6widgets6", "libqt6gui6", "libjpeg62-turbo", "libstdc++6", "libc6"]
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


def fields(path):
    """The fields of a .dsc or .changes file, continuation lines joined."""
    found, name = {}, None
    for line in open(path, encoding="utf-8"):
        if line[:1] in (" ", "\t") and name:
            found[name] += "\n" + line.strip()
        elif ":" in line:
            name, value = line.split(":", 1)
            found[name] = value.strip()
    return found


def judge(changes, work):
    """lintian on the upload as a whole: the .changes, and through it the
    source package and the binary ones."""
    result = run(["lintian", "--pedantic", changes])
    found = [line for line in result.stdout.splitlines() if line.startswith(("E:", "W:"))]
    if found or result.returncode != 0:
        faults.append("lintian:\n" + result.stdout + result.stderr)
    log = os.path.join(work, "build.log")
    result = run(["blhc", log])
    if result.returncode != 0:
        faults.append("blhc on the build log:\n" + result.stdout + result.stderr)
    # Unless told not to, the package build runs the core's tests and the
    # window tests; ctest sums up the time of each label it ran.
    if "nocheck" not in os.environ.get("DEB_BUILD_OPTIONS", "").split():
        built = open(log, encoding="utf-8", errors="replace").read()
        summary = built[built.rfind("Label Time Summary:"):]
        for label in ("core", "windows"):
            if not re.search(r"^%s\s+=.*\(\d+ tests?\)" % label, summary, re.MULTILINE):
                faults.append("the package build ran no tests labelled %s" % label)


def tree_files(source):
    """The tree's own files, as tools/package packs them: those git tracks
    and new ones it does not ignore, or outside a git checkout everything
    but the build folders."""
    listed = run(["git", "-C", source, "ls-files", "-z", "--cached", "--others", "--exclude-standard"])
    if listed.returncode == 0:
        return [name for name in listed.stdout.split("\0") if name and os.path.isfile(os.path.join(source, name))]
    found = []
    for folder, folders, names in os.walk(source):
        if folder == source:
            folders[:] = [name for name in folders if not name.startswith("build") and name != ".git"]
            names = [name for name in names if not name.startswith("build")]
        found += [os.path.relpath(os.path.join(folder, name), source) for name in names]
    return found


def same_files(left, right):
    with open(left, "rb") as one, open(right, "rb") as other:
        return one.read() == other.read()


def source_package(changes, source, work, version):
    """The source package: its format, version and suite, and unpacked by
    dpkg-source, the tree itself with packaging/debian as its debian folder."""
    upload = fields(changes)
    revision = version + "-1"
    if upload.get("Distribution") != "unstable":
        faults.append("the upload is for %r, not unstable" % upload.get("Distribution"))
    if "source" not in upload.get("Architecture", "").split():
        faults.append("the upload holds no source package: Architecture %r" % upload.get("Architecture"))
    dsc = os.path.join(work, "ferrovane_%s.dsc" % revision)
    if not os.path.isfile(dsc):
        faults.append("no source package ferrovane_%s.dsc beside the binary one" % revision)
        return
    described = fields(dsc)
    for field, expected in (("Format", "3.0 (quilt)"), ("Version", revision)):
        if described.get(field) != expected:
            faults.append("the source package's %s is %r, not %r" % (field, described.get(field), expected))
    listed = [line.split()[-1] for line in described.get("Files", "").splitlines() if line.strip()]
    if not any(name.startswith("ferrovane_%s.orig.tar." % version) for name in listed):
        faults.append("the source package has no upstream tarball ferrovane_%s.orig.tar.*: %r" % (version, listed))
    unpacked = os.path.join(work, "unpacked")
    shutil.rmtree(unpacked, ignore_errors=True)
    result = run(["dpkg-source", "-x", dsc, unpacked])
    if result.returncode != 0:
        faults.append("dpkg-source -x:\n" + result.stdout + result.stderr)
        return
    expected = {name: os.path.join(source, name) for name in tree_files(source)}
    debian = os.path.join(source, "packaging", "debian")
    for folder, _, names in os.walk(debian):
        for name in names:
            path = os.path.join(folder, name)
            expected[os.path.join("debian", os.path.relpath(path, debian))] = path
    # dpkg-source keeps its account of the patches applied in .pc.
    held = {os.path.relpath(os.path.join(folder, name), unpacked)
            for folder, _, names in os.walk(unpacked) for name in names}
    held = {name for name in held if not name.startswith(".pc" + os.sep)}
    for name in sorted(set(expected) - held):
        faults.append("the source package holds no " + name)
    for name in sorted(held - set(expected)):
        faults.append("the source package holds %s, which the tree does not" % name)
    for name in sorted(set(expected) & held):
        if not same_files(expected[name], os.path.join(unpacked, name)):
            faults.append("%s in the source package differs from the tree's" % name)


def dependencies(value):
    """A Depends field as (name, relation) pairs, alternatives included."""
    pairs = []
    for part in value.replace("|", ",").split(","):
        if part.strip():
            name, _, relation = part.strip().partition(" ")
            pairs.append((name.split(":")[0], relation.strip()))
    return pairs


def declared(package, qt_version, qt_core):
    owner = run(["dpkg-query", "-S", os.path.realpath(qt_core)])
    if owner.returncode != 0:
        sys.exit("no installed package holds Qt's core library %s" % os.path.realpath(qt_core))
    core_package = owner.stdout.split(":")[0]
    for field, names in (("Depends", DEPENDS + [core_package]), ("Recommends", RECOMMENDS)):
        value = run(["dpkg-deb", "--field", package, field]).stdout
        given = {name for name, _ in dependencies(value)}
        for name in names:
            if name not in given:
                faults.append("%s does not name %s: %s" % (field, name, value.strip()))
    # The private ABI: a virtual package that the installed Qt core library
    # provides, at exactly the Qt version the program was built with.
    depends = run(["dpkg-deb", "--field", package, "Depends"]).stdout
    provided = run(["dpkg-query", "-W", "-f=${Provides}", core_package]).stdout
    pinned = "(= %s)" % qt_version
    offered = {name for name, relation in dependencies(provided) if relation == pinned}
    if not any(name in offered for name, relation in dependencies(depends) if relation == pinned):
        faults.append("Depends names no private ABI of Qt %s that %s provides (it provides %s): %s"
                      % (qt_version, core_package, provided.strip(), depends.strip()))
    # What apt makes of the package on this system: it must install.
    result = run(["apt-get", "install", "--simulate", "--no-install-recommends", package])
    if result.returncode != 0:
        faults.append("the package does not install here:\n" + result.stdout + result.stderr)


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
version, qt_version, qt_core = sys.argv[3:6]
package = build(source, work)
changes = package[:-len(".deb")] + ".changes"
judge(changes, work)
source_package(changes, source, work, version)
declared(package, qt_version, qt_core)
root = os.path.join(work, "root")
shutil.rmtree(root, ignore_errors=True)
unpack(package, root, source)
start(root)
for fault in faults:
    print("FAULT:", fault)
if faults:
    sys.exit(1)
print("packages of %s: lintian and blhc clean, the source package the tree, the binary one installable with"
      " the contents and dependencies expected, the installed program started whole" % os.path.basename(changes))
