#!/usr/bin/env bash
# Two make package runs of one commit, in two folders of different names, one
# after the other, give the same bytes; any difference is named.
set -euo pipefail
source "$(dirname "$0")/../support/needs.sh"

source=$1
need "git" git
commit=$(git -C "$source" rev-parse HEAD 2>/dev/null) || lack "a git checkout of the source"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Not the calling make's job server.
unset MAKEFLAGS MFLAGS MAKELEVEL

debs=()
for folder in one second-folder; do
    git clone -q "$source" "$work/$folder"
    git -C "$work/$folder" checkout -q --detach "$commit"
    make -C "$work/$folder" package JOBS=4 >"$work/$folder.log" 2>&1 || {
        cat "$work/$folder.log" >&2
        echo "reproducible: make package failed in $folder" >&2
        exit 1
    }
    debs+=("$(echo "$work/$folder"/build-package/morvanetic_*.deb)")
done

if cmp -s "${debs[0]}" "${debs[1]}"; then
    echo "reproducible: commit $commit packaged twice: $(basename "${debs[0]}"), $(sha256sum <"${debs[0]}" | cut -c1-16)…, identical"
    exit 0
fi

# Name what differs: the members' list (times, owners, modes), the control
# files, then each file of the package.
echo "reproducible: the two packages differ" >&2
for i in 0 1; do
    mkdir "$work/x$i"
    dpkg-deb -R "${debs[$i]}" "$work/x$i"
    dpkg-deb -c "${debs[$i]}" >"$work/list$i"
    ar t "${debs[$i]}" >"$work/members$i"
done
diff "$work/members0" "$work/members1" >&2 || echo "  (the archive's members above)" >&2
diff "$work/list0" "$work/list1" >&2 || echo "  (the file list above: < one, > second-folder)" >&2
(cd "$work/x0" && find . -type f | sort) | while read -r file; do
    if ! cmp -s "$work/x0/$file" "$work/x1/$file"; then
        echo "  differs: $file" >&2
        case $file in
            ./usr/bin/*) readelf -n "$work/x0/$file" "$work/x1/$file" | grep 'Build ID' >&2 || true ;;
            ./DEBIAN/control) diff "$work/x0/$file" "$work/x1/$file" >&2 || true ;;
        esac
    fi
done
exit 1
