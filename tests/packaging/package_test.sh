#!/usr/bin/env bash
# The Debian package must hold what the install rules put in place, carry a
# stripped program, depend on the libraries it links, the Gothic its dialogs
# use and the toolkit's platform plugins, recommend the toolkit's translations
# and suggest the fonts for what the Gothic lacks.
set -euo pipefail

deb=$1
failures=0
fail() { echo "package: $*" >&2; failures=$((failures + 1)); }

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
icons=()
for size in 16 32 48 64 128 256; do
    icons+=("./usr/share/icons/hicolor/${size}x${size}/apps/org.morvanetic.Morvanetic.png")
done
for path in \
    ./usr/bin/morvanetic \
    ./usr/share/applications/org.morvanetic.Morvanetic.desktop \
    "${icons[@]}" \
    ./usr/share/metainfo/org.morvanetic.Morvanetic.metainfo.xml \
    ./usr/share/man/man1/morvanetic.1.gz \
    ./usr/share/doc/morvanetic/copyright \
    ./usr/share/doc/morvanetic/changelog.gz; do
    grep -qxF "$path" <<<"$contents" || fail "does not hold $path"
done

# field PACKAGE...: the control field names each package.
expect() {
    local field=$1 value package
    shift
    value=$(dpkg-deb -f "$deb" "$field")
    for package in "$@"; do
        grep -qE "(^|, )$package( |,|$)" <<<"$value" || fail "$field lacks $package: $value"
    done
}
expect Depends libqt6widgets6 libc6 fonts-ipafont-gothic qt6-qpa-plugins
expect Recommends qt6-wayland qt6-translations-l10n
expect Suggests fonts-noto-cjk fonts-noto-color-emoji

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
if readelf -S "$work/usr/bin/morvanetic" | grep -qE '\.(debug_|symtab)'; then
    fail "the program is not stripped"
fi

[ "$failures" -eq 0 ] || exit 1
echo "package: holds the program, entry, icons, metainfo, manual page and documents; Depends: $(dpkg-deb -f "$deb" Depends)"
