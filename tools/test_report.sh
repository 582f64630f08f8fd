#!/usr/bin/env bash
# The report of one or more ctest runs, from their JUnit records: for each
# tree its counts, then every skipped test with its reason (a GoogleTest skip
# inside a test that passed, such as one of a whole executable run under
# memcheck, included), every failed test, and as the last line
# "N passed, N failed, N skipped". A tree without a record (it did not build,
# or ctest did not run) counts as one failure.
# Usage: tools/test_report.sh LABEL RESULTS.xml [LABEL RESULTS.xml...]
set -uo pipefail

files=()
for ((i = 1; i < $#; i += 2)); do
    label=${!i}
    j=$((i + 1))
    file=${!j}
    if [ -f "$file" ]; then
        files+=("$label=$file")
    else
        files+=("$label=")
    fi
done

for entry in "${files[@]}"; do
    label=${entry%%=*}
    file=${entry#*=}
    if [ -z "$file" ]; then
        printf 'TREE\t%s\tmissing\n' "$label"
        continue
    fi
    printf 'TREE\t%s\tfound\n' "$label"
    # ctest's JUnit record: one <testcase> a test, its output inside.
    awk -v label="$label" '
        function text(s) {
            gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s)
            gsub(/&apos;/, "'\''", s); gsub(/&amp;/, "\\&", s)
            return s
        }
        function finish() {
            if (name == "") return
            if (status == "notrun") {
                printf "SKIP\t%s\t%s\t%s\n", label, name, \
                    (reason != "" ? reason : last != "" ? last : "(no output)")
            } else if (status == "fail") {
                printf "FAIL\t%s\t%s\n", label, name
            } else {
                printf "PASS\t%s\t%s\n", label, name
            }
            name = ""
        }
        /^\t<testcase / {
            finish()
            name = $0; sub(/^[^"]*"/, "", name); sub(/".*/, "", name); name = text(name)
            status = $0; sub(/.*status="/, "", status); sub(/".*/, "", status)
            reason = ""; last = ""; output = 0; collecting = 0
            next
        }
        /<system-out>/ { output = 1; sub(/.*<system-out>/, "") }
        output {
            done = sub(/<\/system-out>.*/, "")
            line = text($0)
            if (collecting && line ~ /^\[  SKIPPED \] /) {
                collecting = 0
                # A skip inside a test that ran: its own line names it.
                if (status != "notrun") {
                    inner = line; sub(/^\[  SKIPPED \] /, "", inner); sub(/ \([0-9]+ ms\)$/, "", inner)
                    printf "INNER\t%s\t%s > %s\t%s\n", label, name, inner, \
                        (innerReason != "" ? innerReason : "(no reason given)")
                }
            } else if (collecting) {
                if (status == "notrun") reason = reason (reason == "" ? "" : " ") line
                else innerReason = innerReason (innerReason == "" ? "" : " ") line
            } else if (line ~ /: Skipped$/) {
                collecting = 1; innerReason = ""
            } else if (line ~ /[^ \t]/) {
                last = line
            }
            if (done) output = 0
        }
        END { finish() }
    ' "$file"
done | awk -F'\t' '
    $1 == "TREE" { order[++trees] = $2; missing[$2] = ($3 == "missing"); next }
    $1 == "PASS" { passed[$2]++; next }
    $1 == "FAIL" { failed[$2]++; failures[++nf] = "  " $2 ": " $3; next }
    $1 == "SKIP" { skipped[$2]++; skips[++ns] = "  " $2 ": " $3 ": " $4; next }
    $1 == "INNER" {
        skipped[$2]++; inner[$2]++
        skips[++ns] = "  " $2 ": " $3 ": " $4 " (inside a test that passed)"
        next
    }
    END {
        print ""
        print "== Summary"
        for (t = 1; t <= trees; t++) {
            l = order[t]
            if (missing[l]) {
                failed[l]++
                failures[++nf] = "  " l ": no results: the tree did not build, or ctest did not run"
                printf "%s: no results\n", l
            } else {
                printf "%s: %d passed, %d failed, %d skipped\n", l, passed[l], failed[l], skipped[l]
            }
            P += passed[l]; F += failed[l]; S += skipped[l]
        }
        if (ns) { print "Skipped, and why:"; for (i = 1; i <= ns; i++) print skips[i] }
        if (nf) { print "Failed:"; for (i = 1; i <= nf; i++) print failures[i] }
        printf "%d passed, %d failed, %d skipped\n", P, F, S
    }
'
