#!/usr/bin/env bash
# The Debian package must hold what the install rules put in place, carry a
# stripped program, and depend on the libraries it links, the Gothic its
# dialogs use and the toolkit's platform plugins.
set -euo pipefail

deb=$1
failures=0
fail() { echo "package: $*" >&2; failures=$((failures + 1)); }

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in \
    ./usr/bin/morvanetic \
    ./usr/share/applications/org.morvanetic.Morvanetic.desktop \
    ./usr/share/icons/hicolor/16x16/apps/org.morvanetic.Morvanetic.png \
    ./usr/share/icons/hicolor/32x32/apps/org.morvanetic.Morvanetic.png \
    ./usr/share/icons/hicolor/48x48/apps/org.morvanetic.Morvanetic.png \
    ./usr/share/metainfo/org.morvanetic.Morvanetic.metainfo.xml \
    ./usr/share/man/man1/morvanetic.1.gz \
    ./usr/share/doc/morvanetic/copyright \
    ./usr/share/doc/morvanetic/changelog.gz; do
    grep -qxF "$path" <<<"$contents" || fail "does not hold $path"
done

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libc6 fonts-ipafont-gothic qt6-qpa-plugins; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -qE "(^|, )qt6-wayland( |,|$)" <<<"$recommends" || fail "Recommends lacks qt6-wayland: $recommends"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
if readelf -S "$work/usr/bin/morvanetic" | grep -qE '\.(debug_|symtab)'; then
    fail "the program is not stripped"
fi

[ "$failures" -eq 0 ] || exit 1
echo "package: holds the program, entry, icons, metainfo, manual page and documents; Depends: $depends"
