#!/usr/bin/env bash
# Without any display the program must say so on one line and end with status 1.
set -euo pipefail

program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT

status=0
timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$err" >/dev/null ||
    status=$?
lines=$(wc -l <"$err")
echo "status $status, stderr:"
cat "$err"
[ "$status" -eq 1 ] || { echo "expected status 1" >&2; exit 1; }
[ "$lines" -eq 1 ] || { echo "expected one line on stderr, got $lines" >&2; exit 1; }
