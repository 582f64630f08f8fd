#!/usr/bin/env bash
# Runs the shipped program on an X server of its own (Xvfb, no window
# manager): its window must map with the program's title and its icon in
# three sizes, and Escape must end the program with status 0. Every wait is
# bounded.
set -euo pipefail

program=$1
title='^Morvanetic$'

work=$(mktemp -d)
fail() {
    echo "smoke test: $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
    done
    exit 1
}
source "$(dirname "$0")/../../tools/xvfb.sh"
source "$(dirname "$0")/../support/needs.sh"
need "an X server and its tools (packages xvfb, xdotool, x11-utils)" Xvfb xdotool xprop
start_xvfb

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" 2>>"$work/xdotool.log" | head -n1) ||
    true
[ -n "$window" ] || fail "no window titled $title appeared"

# The desktop picks the icon size it needs from the ones the window offers.
icons=$(xprop -id "$window" _NET_WM_ICON 2>>"$work/xprop.log" | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u |
    tr '\n' ' ')
[ "$icons" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) " ] || fail "window icons: '$icons'"

# Without a window manager nothing gives the window the focus: take it, then type.
timeout 10 xdotool windowfocus --sync "$window" 2>>"$work/xdotool.log" || fail "could not focus the window"
xdotool key Escape 2>>"$work/xdotool.log"

for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after Escape"
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "smoke test: window $window mapped, Escape ended the program with status 0"
