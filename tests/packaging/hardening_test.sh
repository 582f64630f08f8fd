#!/usr/bin/env bash
# The packaged program is hardened as Debian builds its packages:
# hardening-check finds a position-independent executable, the stack
# protector, fortified functions, read-only relocations and immediate binding,
# and the code carries the control-flow markers of -fcf-protection.
set -euo pipefail
source "$(dirname "$0")/../support/needs.sh"
need "hardening-check (package devscripts)" hardening-check

deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
program=$work/usr/bin/morvanetic

# Debian 12's C library start files carry no control-flow property, so the
# linker gives none to any program of this system (/usr/bin/ls neither): the
# property is not asked for, the instructions are.
report=$(hardening-check --nocfprotection "$program") || {
    echo "hardening: $report" >&2
    exit 1
}
# Every function the compiler made begins with one; a program built without
# the flag has only the few of the C library's start files.
branch_targets=$(objdump -d --no-show-raw-insn "$program" | grep -c 'endbr64$' || true)
if [ "$branch_targets" -lt 50 ]; then
    echo "hardening: $branch_targets endbr64 instructions in the program: not built with -fcf-protection" >&2
    exit 1
fi
echo "hardening: $(tr -s ' \n' ' ' <<<"$report"); $branch_targets branch targets marked"
