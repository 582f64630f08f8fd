#!/usr/bin/env bash
# Docks and task bars on X11 match a window to its desktop entry by the
# window's WM_CLASS: the staged program's window must carry the class that the
# staged entry's StartupWMClass names. Every wait is bounded.
set -euo pipefail

stage=$1
entry=$stage/usr/share/applications/org.morvanetic.Morvanetic.desktop
title='^Morvanetic$'

work=$(mktemp -d)
fail() {
    echo "window class: $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
    done
    exit 1
}
source "$(dirname "$0")/../../tools/xvfb.sh"
source "$(dirname "$0")/../support/needs.sh"
need "an X server and its tools (packages xvfb, xdotool, x11-utils)" Xvfb xdotool xprop

expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$expected" ] || fail "the desktop entry has no StartupWMClass"

start_xvfb
"$stage/usr/bin/morvanetic" >"$work/program.log" 2>&1 &
program_pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" 2>>"$work/xdotool.log" | head -n1) ||
    true
[ -n "$window" ] || fail "no window titled $title appeared"

# WM_CLASS(STRING) = "instance", "class": the class is what the entry names.
wm_class=$(xprop -id "$window" WM_CLASS 2>>"$work/xprop.log") || fail "xprop could not read the window"
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
[ -n "$class" ] || fail "no class in '$wm_class'"
[ "$class" = "$expected" ] || fail "the window's class is '$class', StartupWMClass is '$expected'"
echo "window class: $wm_class matches StartupWMClass=$expected"
