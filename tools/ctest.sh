#!/usr/bin/env bash
# Runs ctest on a build tree, then reports it (tools/test_report.sh): its
# counts and every test that was skipped and why, since ctest counts a skip
# as a pass and 100 % can hide tests that never ran.
# Usage: tools/ctest.sh BUILD_DIR [ctest options...]
set -uo pipefail

dir=$1
shift
results="$(cd "$dir" && pwd)/ctest-results.xml"
rm -f "$results"
status=0
# The record keeps the whole output of passing tests too (ctest cuts it at
# 1 KiB by default), so that a skip inside one is seen.
ctest --test-dir "$dir" --output-junit "$results" --test-output-size-passed 4194304 "$@" || status=$?
[ -f "$results" ] || exit "$status"

# ctest counts a skip as a pass: the report names each one with its reason.
"$(dirname "$0")/test_report.sh" "$(basename "$dir")" "$results"
exit "$status"
