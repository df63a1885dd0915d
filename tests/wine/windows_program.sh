#!/bin/sh
# The program as built for Windows: a GUI program (no console window) with
# ASLR, a high-entropy address space and no-execute data, the stack
# protector of libssp, its version resource, and a
# manifest that declares per-monitor DPI awareness and UTF-8 as its code page.
#   windows_program.sh OBJDUMP PROGRAM
set -eu
objdump=$1
program=$2
headers=$($objdump -p "$program")
symbols=$($objdump -t "$program")
resources=$(strings -a "$program"; strings -a -el "$program")
status=0
has() {
    case "$1" in *"$2"*) ;; *) echo "the program lacks $3" >&2; status=1 ;; esac
}
has "$headers" "(Windows GUI)" "the Windows GUI subsystem"
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    has "$headers" "$flag" "$flag"
done
has "$headers" "DLL Name: libssp-0.dll" "libssp"
has "$symbols" "__stack_chk_fail" "the stack protector"
has "$resources" "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>" \
    "per-monitor DPI awareness in its manifest"
has "$resources" "<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8</activeCodePage>" \
    "UTF-8 as its code page in its manifest"
has "$resources" "ProductVersion" "a version resource"
exit $status
