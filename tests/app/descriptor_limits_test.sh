#!/usr/bin/env bash
# Under every limit on file descriptors from 3 up to what start-up needs and
# a few more, the real program on an X server of its own (Xvfb, xcb) either
# paints its window and ends on Escape with status 0, or says on one line
# that it has too few descriptors and ends with status 1: never a window
# that stays black, never a trap. From some limit on, it paints. Under the
# lowest limits the loader itself may find no descriptor for the libraries,
# before the program's own code runs: that is left to the loader.
set -euo pipefail

program=$1
work=$(mktemp -d)
fail() {
    echo "descriptor limits: $*" >&2
    exit 1
}
source "$(dirname "$0")/../../tools/xvfb.sh"
start_xvfb
# A client that stays connected, so the server does not reset (and refuse
# connections for a moment) each time a run's program ends.
xprop -root -spy >/dev/null 2>&1 &
spy_pid=$!
trap 'kill "$spy_pid" 2>/dev/null || true; cleanup' EXIT
# The test's own descriptors beyond the standard three stay out of the count.
for fd in $(ls /proc/$$/fd); do
    [ "$fd" -gt 2 ] && eval "exec $fd>&-" 2>/dev/null || true
done

name=$(basename "$program")
# How many free descriptors start-up asks for it says in its line; the first
# run, under a limit of 3, gives it.
needed=
top=3
first_painted=
limit=2
while [ "$limit" -lt "$top" ]; do
    limit=$((limit + 1))
    prlimit --nofile="$limit:$limit" "$program" >"$work/out.log" 2>"$work/err.log" &
    program_pid=$!
    window=
    for _ in $(seq 100); do
        kill -0 "$program_pid" 2>/dev/null || break
        window=$(xdotool search --onlyvisible --name '^Morvanetic$' 2>/dev/null | head -n1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    painted=no
    if [ -n "$window" ]; then
        # A window that paints shows more than one colour; a dead one is black.
        for _ in $(seq 50); do
            colours=$(xwd -silent -id "$window" 2>/dev/null | tail -c 60000 | od -An -tx4 -w4 -v |
                sort -u | wc -l) || colours=0
            [ "$colours" -gt 1 ] && { painted=yes; break; }
            sleep 0.1
        done
        timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || true
        xdotool key Escape 2>/dev/null || true
    fi
    status=0
    for _ in $(seq 100); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$program_pid" 2>/dev/null || true
    wait "$program_pid" || status=$?
    program_pid=
    err=$(cat "$work/err.log")
    if [ "$painted" = yes ] && [ "$status" -eq 0 ]; then
        echo "limit $limit: painted, Escape ended it with 0"
        first_painted=${first_painted:-$limit}
    elif [ "$status" -eq 1 ] && [ "$(wc -l <"$work/err.log")" -eq 1 ] &&
        [[ "$err" == "$name: too few file descriptors"* ]]; then
        echo "limit $limit: $err"
        [ -z "$first_painted" ] || fail "limit $limit gave up where $first_painted painted"
        if [ -z "$needed" ]; then
            needed=$(sed -n 's/.*, \([0-9]*\) needed)$/\1/p' "$work/err.log")
            [ -n "$needed" ] || fail "the line does not say how many are needed: $err"
            top=$((3 + needed + 4))
        fi
    elif [ "$status" -eq 127 ] && [ -z "$needed" ] && [[ "$err" == *"error while loading shared libraries"* ]]; then
        echo "limit $limit: the loader found no descriptor for the libraries"
        top=$((limit + 1))
    else
        fail "limit $limit: window '${window}', painted $painted, status $status, stderr: $err"
    fi
done
[ -n "$first_painted" ] || fail "no limit up to $top painted the window"
[ "$first_painted" -eq $((3 + needed)) ] || fail "the window first painted under limit $first_painted"
