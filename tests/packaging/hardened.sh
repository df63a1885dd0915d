#!/usr/bin/env bash
# Checks that a program is hardened as a distribution's are: a position-
# independent executable, with a stack protector, fortified C library calls
# and a read-only relocation table bound at start-up.
set -euo pipefail
program=$1
faults=""
fault() { faults="$faults"$'\n'"  $1"; }

readelf -h "$program" | grep -q 'Type:.*DYN' || fault "not a position-independent executable"
readelf -lW "$program" | grep -q 'GNU_RELRO' || fault "no read-only relocations (RELRO)"
readelf -dW "$program" | grep -Eq '\((FLAGS|FLAGS_1)\).*\b(BIND_NOW|NOW)\b' || fault "no immediate binding (BIND_NOW)"
symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<<"$symbols" || fault "no stack protector (__stack_chk_fail)"
grep -Ev '__stack_chk_fail' <<<"$symbols" | grep -Eq '__[a-z0-9_]+_chk@' || fault "no fortified C library calls (__*_chk)"

[ -z "$faults" ] || { echo "$program is not hardened:$faults"; exit 1; }
echo "$program: PIE, stack protector, fortified calls, full RELRO and immediate binding"
