#!/usr/bin/env bash
# Lays out afresh what the packaging tests look at, so that nothing left by an
# earlier run can stand in for a file the install rules no longer put there:
#   make_fixture.sh stage CMAKE BUILD DIR    the install tree, prefix /usr, under DIR
#   make_fixture.sh package CPACK BUILD DIR  the Debian package, in DIR
set -euo pipefail

what=$1
tool=$2
build=$3
dir=$4

rm -rf "$dir"
mkdir -p "$dir"
case $what in
    stage) DESTDIR=$dir "$tool" --install "$build" --prefix /usr ;;
    package) "$tool" --config "$build/CPackConfig.cmake" -B "$dir" ;;
    *) echo "make_fixture: unknown fixture $what" >&2; exit 2 ;;
esac
