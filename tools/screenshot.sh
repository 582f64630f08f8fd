#!/usr/bin/env bash
# Renders the real program's window headless and writes it as a PNG:
#   tools/screenshot.sh [BUILD-DIR] [OUTPUT]   (defaults: build, docs/window.png)
# The program runs on an X server of its own (Xvfb, no window manager, so the
# picture has no title bar); reception is started and three readings are sent
# to UDP port 50001, which must be free. Every wait is bounded.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
output=${2:-docs/window.png}
program=$build/morvanetic
[ -x "$program" ] || { echo "screenshot: $program is not built" >&2; exit 1; }

cmake -S tools/screenshot -B "$build/screenshot-tool" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/screenshot-tool" >/dev/null
grab=$build/screenshot-tool/grab_window

# A reading port held by another program would leave the picture empty.
if awk 'NR > 1 { split($2, local, ":"); if (local[2] == "C351") found = 1 } END { exit !found }' \
    /proc/net/udp; then
    echo "screenshot: another program holds UDP port 50001" >&2
    exit 1
fi

readings=(
    '1000,23.5,45,10:15'
    '2000,18.25,60,10:15'
    '3010,-2.5,80,10:16'
)

work=$(mktemp -d)
fail() {
    echo "screenshot: $*" >&2
    exit 1
}
source tools/xvfb.sh
start_xvfb

"$program" &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Morvane' | head -n1) || true
[ -n "$window" ] || fail "the program's window did not appear"

# The start button's centre, from its place in the layout (dialog units of a
# 235 by 217 window).
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH * 113 / 235)) $((HEIGHT * 18 / 217)) click 1

for reading in "${readings[@]}"; do
    echo -n "$reading" >/dev/udp/127.0.0.1/50001
done
# One reading is taken every two seconds.
sleep $((2 * ${#readings[@]} + 1))

mkdir -p "$(dirname "$output")"
"$grab" "$window" "$output"
echo "screenshot: wrote $output (${WIDTH}x${HEIGHT})"

# Close it as a user would; the clean-up ends it if that did not work.
xdotool mousemove --window "$window" 0 0 key Escape
for _ in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
