#!/usr/bin/env bash
# Started with its standard descriptors closed, the real program opens them
# on /dev/null before anything else, so its socket and its display
# connection land elsewhere; it still shows its window and ends on Escape
# with status 0.
set -euo pipefail

program=$1
work=$(mktemp -d)
fail() {
    echo "closed standard descriptors: $*" >&2
    exit 1
}
source "$(dirname "$0")/../../tools/xvfb.sh"
start_xvfb

"$program" 0<&- 1>&- 2>&- &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Morvanetic$' 2>/dev/null | head -n1) ||
    true
[ -n "$window" ] || fail "no window appeared"
for fd in 0 1 2; do
    target=$(readlink "/proc/$program_pid/fd/$fd") || fail "descriptor $fd is closed"
    [ "$target" = /dev/null ] || fail "descriptor $fd is $target"
done
sockets=$(ls -l "/proc/$program_pid/fd" | grep -c 'socket:') || true
[ "$sockets" -ge 2 ] || fail "the socket and the display connection are not open ($sockets sockets)"
timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || fail "could not focus the window"
xdotool key Escape
status=0
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after Escape"
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "closed standard descriptors: opened on /dev/null; the window showed and Escape ended it with 0"
