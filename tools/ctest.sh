#!/usr/bin/env bash
# Runs ctest on a build tree, then names every test that was skipped and why:
# ctest counts a skip as a pass, so 100 % can hide tests that never ran.
# Usage: tools/ctest.sh BUILD_DIR [ctest options...]
set -uo pipefail

dir=$1
shift
results="$(cd "$dir" && pwd)/ctest-results.xml"
rm -f "$results"
status=0
ctest --test-dir "$dir" --output-junit "$results" "$@" || status=$?
[ -f "$results" ] || exit "$status"

# The JUnit record holds each test's output. A GoogleTest skip's reason is
# the text between "...: Skipped" and "[  SKIPPED ]"; any other skip is
# explained by its last line of output.
awk '
    function text(s) {
        gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s)
        gsub(/&apos;/, "'\''", s); gsub(/&amp;/, "\\&", s)
        return s
    }
    function report() {
        if (!skipped) return
        if (!shown++) print "\nSkipped tests and why:"
        print "  " name ": " (reason != "" ? reason : last != "" ? last : "(no output)")
        skipped = 0
    }
    /^\t<testcase / {
        report()
        name = $0; sub(/^[^"]*"/, "", name); sub(/".*/, "", name); name = text(name)
        skipped = /status="notrun"/; reason = ""; last = ""; output = 0; collecting = 0
        next
    }
    /<system-out>/ { output = 1; sub(/.*<system-out>/, "") }
    output {
        done = sub(/<\/system-out>.*/, "")
        line = text($0)
        if (collecting && line ~ /^\[  SKIPPED \]/) collecting = 0
        else if (collecting) reason = reason (reason == "" ? "" : " ") line
        else if (line ~ /: Skipped$/) collecting = 1
        else if (line ~ /[^ \t]/) last = line
        if (done) output = 0
    }
    END { report() }
' "$results"
exit "$status"
