#!/usr/bin/env bash
# How the entry routine starts the toolkit, through a program on it (the
# probe): the toolkit's own command-line options do nothing, and what the
# toolkit says while it starts on a display it can use, or before it crashes
# there, still reaches stderr.
set -euo pipefail

probe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAILED: $*"
    sed 's/^/    stderr: /' "$work/err"
    failed=1
}

# Given to the toolkit, -platform would end the program before InitInstance.
status=0
QT_QPA_PLATFORM=offscreen "$probe" -platform no-such-platform -qwindowtitle Retitled \
    >"$work/out" 2>"$work/err" || status=$?
if [ "$status" -eq 1 ] && [ "$(cat "$work/out")" = InitInstance ]; then
    echo "ok: toolkit options on the command line change nothing"
else
    fail "with toolkit options: status $status, stdout '$(cat "$work/out")'"
fi

# The first platform does not load, the second does: Qt's warning about the
# first is held while the toolkit starts, then written out.
status=0
QT_QPA_PLATFORM="no-such-platform;offscreen" "$probe" >"$work/out" 2>"$work/err" || status=$?
if [ "$status" -eq 1 ] && [ "$(cat "$work/out")" = InitInstance ] &&
    grep -q 'no-such-platform' "$work/err"; then
    echo "ok: what the toolkit said while it started is kept"
else
    fail "after a fallback platform: status $status, stdout '$(cat "$work/out")'"
fi
# A crash while the toolkit starts: what was said before it still shows.
status=0
MORVANETIC_PROBE_ABORT_IN_START=1 QT_QPA_PLATFORM=offscreen "$probe" >"$work/out" 2>"$work/err" ||
    status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 1 ] &&
    grep -q 'probe: aborting while the toolkit starts' "$work/err"; then
    echo "ok: a crash while the toolkit starts keeps what was said before it"
else
    fail "crash while starting: status $status"
fi
exit "$failed"
