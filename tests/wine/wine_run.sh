#!/bin/sh
# Runs a Windows program of the cross build under Wine, as CTest's emulator:
#   wine_run.sh PREFIXES DLL_FOLDERS PROGRAM [ARGUMENT...]
# Each locale gets a Wine prefix of its own under PREFIXES, since Wine keeps
# the regional settings it takes from LC_ALL or LANG in the prefix, which
# every program running in it shares. DLL_FOLDERS (separated by colons) are
# where Wine finds the libraries the program loads. Wine passes on no QT_*
# variable of Linux, only WINEQT_* as QT_*, so the test's own are passed so;
# and Qt writes its messages to the debug channel when no console is
# attached, unless told to write them to stderr.
set -eu
prefixes=$1
folders=$2
shift 2
locale=${LC_ALL:-${LANG:-C.UTF-8}}
export WINEPREFIX="$prefixes/${locale%%.*}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
path=""
old_ifs=$IFS
IFS=:
for folder in $folders; do
    path="$path${path:+;}Z:$folder"
done
IFS=$old_ifs
export WINEPATH="$path"
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$name=\"\$$name\""
done
export WINEQT_FORCE_STDERR_LOGGING=1
exec wine "$@"
