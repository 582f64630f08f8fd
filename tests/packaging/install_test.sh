#!/usr/bin/env bash
# `cmake --install` from a tree that built the program alone, as make run
# leaves it, installs what the full tree's install puts in place.
#   install_test.sh SOURCE CMAKE STAGE   (STAGE: the full tree's install, prefix /usr)
set -euo pipefail

source=$1
cmake=$2
stage=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cmake" -S "$source" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANETIC_WERROR=ON \
    -DMORVANETIC_TESTS=OFF >"$work/log" 2>&1 &&
    "$cmake" --build "$work/build" -j 4 --target morvanetic >>"$work/log" 2>&1 || {
    cat "$work/log" >&2
    echo "install: the program-only tree did not build" >&2
    exit 1
}
DESTDIR=$work/root "$cmake" --install "$work/build" --prefix /usr >"$work/install.log" 2>&1 || {
    cat "$work/install.log" >&2
    echo "install: cmake --install failed after a program-only build" >&2
    exit 1
}
if ! diff <(cd "$stage" && find . -type f | sort) <(cd "$work/root" && find . -type f | sort) >&2; then
    echo "install: the program-only tree installs other files than the full tree (< full, > program-only)" >&2
    exit 1
fi
echo "install: the program-only tree installs all $(cd "$work/root" && find . -type f | wc -l) files"
