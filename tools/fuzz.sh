#!/usr/bin/env bash
# Runs every fuzz target of a clang tree built with MORVANETIC_FUZZ=ON, the
# given number of seconds in all, shared among them. Fails on any finding;
# a finding's input is kept under BUILD_DIR/fuzz/findings/.
# Usage: tools/fuzz.sh BUILD_DIR SECONDS
set -euo pipefail

build=$1
seconds=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
targets=(reception numbers)
# Datagrams of up to 256 bytes are read; a little more tries the dropping.
declare -A max_len=([reception]=300 [numbers]=64)
each=$((seconds / ${#targets[@]}))
[ "$each" -ge 1 ] || each=1

failed=0
for target in "${targets[@]}"; do
    binary=$build/fuzz/${target}_fuzz
    # What a run found of interest stays in the build tree for the next run;
    # the committed seeds are only read.
    corpus=$build/fuzz/corpus/$target
    findings=$build/fuzz/findings/$target
    mkdir -p "$corpus" "$findings"
    echo "== $target: $each s"
    status=0
    "$binary" -max_total_time="$each" -max_len="${max_len[$target]}" -timeout=10 \
        -dict="$source_dir/fuzz/$target.dict" -artifact_prefix="$findings/" \
        -print_final_stats=1 "$corpus" "$source_dir/fuzz/corpus/$target" \
        >"$build/fuzz/$target.log" 2>&1 || status=$?
    grep -E '^(#[0-9]+[[:space:]]+DONE|stat::)' "$build/fuzz/$target.log" || true
    if [ "$status" -ne 0 ] || [ -n "$(ls -A "$findings")" ]; then
        echo "FINDING in $target (status $status); the input is in $findings:"
        grep -E -A20 'finding:|ERROR:|runtime error' "$build/fuzz/$target.log" | head -40
        failed=1
    fi
done
exit "$failed"
