#!/usr/bin/env bash
# Measures the real program from outside, beside the toolkit's floor (a bare
# Qt dialog with the same widgets, bench/floor):
#   bench/startup.sh [BUILD-DIR]   (default: build-release)
# - start-up: from exec to the first paint of the window, and to its map, as
#   the X server reports them (bench/first_paint);
# - memory: resident set and proportional set size a moment after that;
# - idle: CPU time and context switches of all threads, per second, over
#   30 s before and 30 s after the start button is pressed.
# Program and floor run interleaved on one private X server (Xvfb), under
# ja_JP.UTF-8. Prints medians and the program's ratios to the floor. Fails
# only when a figure cannot be measured or would compare unlike windows (the
# floor no longer in the program's place and size); the figures themselves
# pass or fail nothing. ROUNDS and IDLE_SECONDS shorten a rerun.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-release}
rounds=${ROUNDS:-15}
idle_seconds=${IDLE_SECONDS:-30}
# Long enough for what a program does right after its first paint.
settle=1

program=$build/morvanetic
floor=$build/bench/floor/floor
first_paint=$build/bench/first_paint/first_paint
for f in "$program" "$floor" "$first_paint"; do
    [ -x "$f" ] || { echo "startup: $f is not built" >&2; exit 1; }
done

work=$(mktemp -d)
fail() {
    echo "startup: $*" >&2
    exit 1
}
source tools/xvfb.sh
# Ends what is still running before the X server goes.
started=()
trap 'for p in "${started[@]}"; do kill "$p" 2>/dev/null || true; done; cleanup' EXIT
start_xvfb
unset LC_ALL LC_CTYPE LC_MESSAGES LANGUAGE
export LANG=ja_JP.UTF-8
locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8' || fail "the locale ja_JP.UTF-8 is not installed"

# The program listens on UDP port 50001; test runs elsewhere on this machine
# that need the port take this lock too.
exec 9>/tmp/morvanetic-udp50001.lock
flock -w 120 9 || fail "UDP port 50001 stayed locked by a test run"

# launch PROGRAM: starts PROGRAM under first_paint and waits for its first
# paint; sets launched_pid, launched_window, launched_map, launched_paint
# (ms after exec) and launched_geometry.
launch() {
    local fifo=$work/report line
    rm -f "$fifo"
    mkfifo "$fifo"
    "$first_paint" "$1" >"$fifo" &
    read -r line <"$fifo" || true
    [ -n "$line" ] || fail "no first paint from $1"
    read -r launched_pid launched_window launched_map launched_paint launched_geometry <<<"$line"
    started+=("$launched_pid")
}

stop() {
    local pid=$1
    kill "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do
        sleep 0.05
    done
}

# Resident and proportional set size, kB.
memory_of() {
    local rss pss
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$1/status")
    pss=$(awk '/^Pss:/ { print $2 }' "/proc/$1/smaps_rollup")
    [ -n "$rss" ] && [ -n "$pss" ] || fail "no memory figures for process $1"
    echo "$rss $pss"
}

# CPU clock ticks of the whole process (threads that ended included), then
# voluntary and involuntary context switches summed over its threads, and
# the number of threads.
idle_sample() {
    local pid=$1 cpu v=0 n=0 t=0 a b
    cpu=$(sed 's/.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }')
    for task in /proc/"$pid"/task/*; do
        read -r a b < <(awk '/^voluntary_ctxt_switches:/ { v = $2 }
                             /^nonvoluntary_ctxt_switches:/ { n = $2 }
                             END { print v, n }' "$task/status" 2>/dev/null) || continue
        v=$((v + a))
        n=$((n + b))
        t=$((t + 1))
    done
    echo "$cpu $v $n $t"
}

median() {
    sort -g | awk '{ x[NR] = $1 } END { print (NR % 2) ? x[(NR + 1) / 2] : (x[NR / 2] + x[NR / 2 + 1]) / 2 }'
}

# One start of NAME from exec to a moment after its first paint.
measure() {
    launch "$2"
    sleep "$settle"
    echo "$1 $launched_map $launched_paint $(memory_of "$launched_pid") $launched_geometry" \
        >>"$work/starts"
    stop "$launched_pid"
}

echo "== start-up and memory: $rounds rounds, program and floor interleaved, LANG=$LANG"
# A first start of each fills the font and file caches; it is not counted.
measure program "$program"
measure floor "$floor"
: >"$work/starts"
for ((round = 0; round < rounds; round++)); do
    if ((round % 2 == 0)); then
        measure program "$program"
        measure floor "$floor"
    else
        measure floor "$floor"
        measure program "$program"
    fi
done

geometries=$(awk '{ print $6 }' "$work/starts" | sort -u)
[ "$(wc -l <<<"$geometries")" -eq 1 ] ||
    fail "program and floor windows differ in place or size: $(tr '\n' ' ' <<<"$geometries")"

figure() {
    awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$work/starts" | median
}
printf '%-26s %10s %10s %8s\n' "" program floor ratio
for row in "exec to map, ms:2" "exec to first paint, ms:3" "resident set (VmRSS), kB:4" \
    "proportional set (Pss), kB:5"; do
    label=${row%:*}
    column=${row##*:}
    p=$(figure program "$column")
    f=$(figure floor "$column")
    awk -v l="$label" -v p="$p" -v f="$f" 'BEGIN { printf "%-26s %10.1f %10.1f %8.2f\n", l, p, f, p / f }'
done
echo "window $geometries"

echo "== idle: ${idle_seconds} s each, CPU and context switches over all threads"
# The program last, so that its window lies on top of the floor's and takes the press.
launch "$floor"
floor_pid=$launched_pid
launch "$program"
program_pid=$launched_pid
program_window=$launched_window
sleep 2
hz=$(getconf CLK_TCK)
# per_second BEFORE AFTER SECONDS: CPU ms, voluntary, involuntary switches per
# second, threads.
per_second() {
    awk -v hz="$hz" -v s="$3" -v a="$1" -v b="$2" 'BEGIN {
        split(a, x, " "); split(b, y, " ")
        printf "%10.2f %10.2f %10.2f %8d\n", (y[1] - x[1]) * 1000 / hz / s,
            (y[2] - x[2]) / s, (y[3] - x[3]) / s, y[4] }'
}
# A voluntary context switch is a sleep, so each is one wake-up; the kernel
# counts CPU time in clock ticks, so one tick in the whole time is the least
# CPU figure above zero.
echo "(CPU in ticks of $((1000 / hz)) ms; wake-ups are voluntary, preemptions involuntary context switches)"
printf '%-26s %10s %10s %10s %8s\n' "" "CPU ms/s" "wake-ups/s" "preempt./s" threads
p0=$(idle_sample "$program_pid")
f0=$(idle_sample "$floor_pid")
sleep "$idle_seconds"
p1=$(idle_sample "$program_pid")
f1=$(idle_sample "$floor_pid")

# The start button's centre, from its place in the layout (dialog units of a
# 235 by 217 window), pressed as a user would.
eval "$(xdotool getwindowgeometry --shell "$program_window")"
xdotool mousemove --window "$program_window" $((WIDTH * 113 / 235)) $((HEIGHT * 18 / 217)) click 1
# The press itself and the button's repaint are not idle time.
sleep 1
p2=$(idle_sample "$program_pid")
sleep "$idle_seconds"
p3=$(idle_sample "$program_pid")

printf '%-26s %s\n' "floor" "$(per_second "$f0" "$f1" "$idle_seconds")"
printf '%-26s %s\n' "program, before start" "$(per_second "$p0" "$p1" "$idle_seconds")"
printf '%-26s %s\n' "program, receiving" "$(per_second "$p2" "$p3" "$idle_seconds")"

# A poll timer that runs wakes the program every 2 s; without those wake-ups
# the press did not reach the button and the last row means nothing.
read -r _ v2 n2 _ <<<"$p2"
read -r _ v3 n3 _ <<<"$p3"
(((v3 + n3) - (v2 + n2) >= idle_seconds / 4)) || fail "the start button press did not start reception"
stop "$program_pid"
stop "$floor_pid"
