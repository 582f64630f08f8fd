#!/usr/bin/env bash
# The staged desktop entry must start a program the tree installs and name an
# icon the tree holds at every size, each drawn at its directory's size.
set -euo pipefail

stage=$1
entry=$stage/usr/share/applications/org.morvanetic.Morvanetic.desktop
failures=0
fail() { echo "desktop entry: $*" >&2; failures=$((failures + 1)); }

value() { sed -n "s/^$1=//p" "$entry"; }

program=$(value Exec)
[ -x "$stage/usr/bin/$program" ] || fail "Exec=$program is not an installed program"

icon=$(value Icon)
[ -n "$icon" ] || fail "no Icon key"
for size in 16 32 48 64 128 256; do
    png=$stage/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    if [ ! -f "$png" ]; then
        fail "no ${size}x${size} icon named $icon"
        continue
    fi
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
        fail "the ${size}x${size} icon is ${width}x${height}"
done

[ "$failures" -eq 0 ] || exit 1
echo "desktop entry: starts $program, icon $icon at 16, 32, 48, 64, 128 and 256 pixels"
