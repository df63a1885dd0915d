# Debian packages the build, the program and the tests need, a function that
# installs the missing ones and one that generates a locale. Sourced by
# tools/run, tools/test and tools/package.
build_packages="cmake g++ ninja-build pkgconf qt6-base-dev qt6-base-private-dev libgl-dev libjpeg62-turbo-dev fonts-dejavu-core fonts-liberation2"
# What the program uses when it is there: the Wayland platform plugin.
run_packages="qt6-wayland"
# tools/package: the Debian packaging tools, and what the package build's
# own tests need (GoogleTest, and the locales' sources it generates the
# window tests' locales from); the tests check the package with lintian and
# its build's flags with blhc.
package_packages="build-essential debhelper dpkg-dev libgtest-dev locales"
# tools/cross-windows: MinGW-w64 and nasm build the libraries for Windows
# from Debian's sources, icotool makes the program's icon file, Wine runs
# the tests, NSIS and zip make the installer and the portable folder.
windows_packages="dpkg-dev g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools nasm wine64 wine xvfb xdotool nsis zip unzip icoutils"
test_packages="$package_packages git lintian blhc man-db googletest libbenchmark-dev xvfb xdotool python3-xlib desktop-file-utils appstream clang-19 clang-format-19 clang-tidy-19 libclang-rt-19-dev python3-pyatspi at-spi2-core dbus strace weston sway wtype qt6-wayland orca speech-dispatcher openbox"

# Generates a locale of the C library (for instance de_DE.UTF-8) unless it is
# there already.
generate_locale() {
    local name=${1%%.*}
    locale -a | grep -qix "$name.utf-\?8" && return 0
    local as_root=""
    [ "$(id -u)" -eq 0 ] || as_root="sudo"
    $as_root localedef -i "$name" -f UTF-8 "$1"
}

install_missing() {
    local missing=""
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    local as_root=""
    [ "$(id -u)" -eq 0 ] || as_root="sudo"
    echo "installing:$missing"
    $as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
}
