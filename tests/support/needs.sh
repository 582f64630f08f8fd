#!/usr/bin/env bash
# What a test needs that a distribution's build machine may lack (an X
# server, lintian, apt's lists, a git checkout, fonts): without it the test
# skips (exit 77) and says why. make test sets MORVANETIC_NEEDS_MET=1, and
# there the same lack fails the test, so that nothing hides in CI.
#   source needs.sh; lack WHAT            ends the test for lack of WHAT
#   source needs.sh; need WHAT PROGRAM... ends it unless every PROGRAM is installed
#   needs.sh WHAT PROGRAM... -- COMMAND   runs COMMAND if every PROGRAM is installed

lack() {
    if [ "${MORVANETIC_NEEDS_MET:-}" = 1 ]; then
        echo "this machine lacks $*, which make test needs" >&2
        exit 1
    fi
    echo "this machine lacks $*"
    exit 77
}

need() {
    local what=$1 program
    shift
    for program in "$@"; do
        command -v "$program" >/dev/null || lack "$what"
    done
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    what=$1
    shift
    programs=()
    while [ "$1" != -- ]; do
        programs+=("$1")
        shift
    done
    shift
    need "$what" "${programs[@]}"
    exec "$@"
fi
