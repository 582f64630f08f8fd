#!/usr/bin/env bash
# What a repository makes of the package for software centres: appstreamcli
# compose must succeed, raise no error or warning for the program's component,
# and put the component with its icon (64 pixels at least) in the catalogue.
set -euo pipefail
source "$(dirname "$0")/../support/needs.sh"
need "appstreamcli compose (package appstream-compose)" appstreamcli
[ -x /usr/libexec/appstreamcli-compose ] || lack "appstreamcli compose (package appstream-compose)"

deb=$1
id=org.morvanetic.Morvanetic
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "compose: $*" >&2; failures=$((failures + 1)); }

dpkg-deb -x "$deb" "$work/root"
appstreamcli compose --no-net --origin=morvanetic --result-root="$work/out" --hints-dir="$work/hints" \
    "$work/root" >"$work/compose.log" 2>&1 || fail "compose failed: $(cat "$work/compose.log")"

# The hints file is a glossary of every tag with its severity, then each
# unit's hints by component; only the component's own count.
hints=$work/hints/morvanetic.hints.yaml
[ -f "$hints" ] || fail "compose wrote no hints"
awk -v id="$id" '
    /^---/ { part++; next }
    part == 1 && /^- Tag: / { tag = $3 }
    part == 1 && /^  Severity: / { severity[tag] = $2 }
    part >= 2 && /^  - [^ ]+:$/ { mine = ($2 == id ":") }
    part >= 2 && mine && /^    - tag: / {
        level = ($3 in severity) ? severity[$3] : "unknown"
        if (level == "error" || level == "warning" || level == "unknown") {
            print "compose: " level " hint " $3 " for " id; bad++
        }
    }
    END { exit bad > 0 }
' "$hints" >&2 || fail "hints for the component (above)"

catalogue=$work/out/usr/share/swcatalog/xml/morvanetic.xml.gz
if [ -f "$catalogue" ]; then
    xml=$(zcat "$catalogue")
    grep -qF "<id>$id</id>" <<<"$xml" || fail "the catalogue does not hold $id"
    grep -qE "<icon type=\"cached\" width=\"(64|128)\" height=\"(64|128)\">$id.png</icon>" <<<"$xml" ||
        fail "the catalogue gives $id no icon of 64 pixels or more"
    for size in 64 128; do
        [ -f "$work/out/usr/share/swcatalog/icons/morvanetic/${size}x$size/$id.png" ] ||
            fail "no cached ${size}x$size icon for $id"
    done
else
    fail "compose wrote no catalogue"
fi

[ "$failures" -eq 0 ] || exit 1
echo "compose: the catalogue lists $id with its icon at 64 and 128 pixels, no error or warning hint"
