#!/usr/bin/env bash
# Checks that a program is hardened as a distribution's are: a position-
# independent executable, with a stack protector, fortified C library calls
# and a read-only relocation table bound at start-up.
set -euo pipefail
program=$1
faults=""
fault() { faults="$faults"$'\n'"  $1"; }

# Each listing is read whole before it is searched: with pipefail, a grep -q
# that stops at its first match would fail the pipe it reads from.
header=$(readelf -h "$program")
segments=$(readelf -lW "$program")
dynamic=$(readelf -dW "$program")
symbols=$(readelf --dyn-syms -W "$program")
grep -q 'Type:.*DYN' <<<"$header" || fault "not a position-independent executable"
grep -q 'GNU_RELRO' <<<"$segments" || fault "no read-only relocations (RELRO)"
grep -Eq '\((FLAGS|FLAGS_1)\).*\b(BIND_NOW|NOW)\b' <<<"$dynamic" || fault "no immediate binding (BIND_NOW)"
grep -q '__stack_chk_fail' <<<"$symbols" || fault "no stack protector (__stack_chk_fail)"
others=$(grep -Ev '__stack_chk_fail' <<<"$symbols" || true)
grep -Eq '__[a-z0-9_]+_chk@' <<<"$others" || fault "no fortified C library calls (__*_chk)"

[ -z "$faults" ] || { echo "$program is not hardened:$faults"; exit 1; }
echo "$program: PIE, stack protector, fortified calls, full RELRO and immediate binding"
