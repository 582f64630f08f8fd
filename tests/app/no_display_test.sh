#!/usr/bin/env bash
# However the display is unusable, the program must say so on one line and
# end with status 1: never the toolkit's abort (status 134) with its lines.
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# A display number that no X server holds, by socket file, abstract socket or
# lock file.
display=4271
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] ||
    grep -q "/tmp/.X11-unix/X$display\$" /proc/net/unix 2>/dev/null; do
    display=$((display + 1))
done
wayland=morvanetic-no-such-server-$$

# What each case sets; every display variable is unset first.
cases=(
    "nothing named|"
    "DISPLAY naming no server|DISPLAY=:$display"
    "WAYLAND_DISPLAY naming no server|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$wayland XDG_RUNTIME_DIR=$work/runtime"
    "a Wayland session whose server is gone, no runtime directory|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$wayland"
    "a platform that does not load|QT_QPA_PLATFORM=no-such-platform"
)
expected="$(basename "$program"): no usable display to open the window on"
failed=0
for entry in "${cases[@]}"; do
    name=${entry%%|*}
    read -r -a variables <<<"${entry#*|}"
    status=0
    timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        -u XDG_RUNTIME_DIR "${variables[@]}" "$program" 2>"$work/err" >/dev/null || status=$?
    if [ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "$expected" ] && [ "$(wc -l <"$work/err")" -eq 1 ]; then
        echo "ok: $name"
    else
        echo "FAILED: $name: status $status, stderr:"
        sed 's/^/    /' "$work/err"
        failed=1
    fi
done
exit "$failed"
