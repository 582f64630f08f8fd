#!/usr/bin/env bash
# Lintian, pedantic, finds no error in the package, and no hardening tag at
# any level.
set -euo pipefail
source "$(dirname "$0")/../support/needs.sh"
need "lintian" lintian

deb=$1
status=0
tags=$(lintian --pedantic -I --fail-on error "$deb" 2>&1) || status=$?
echo "$tags"
[ "$status" -eq 0 ] || { echo "lintian: errors in the package" >&2; exit 1; }
if grep -E '^[A-Z]: morvanetic: hardening-' <<<"$tags" >&2; then
    echo "lintian: hardening tags (above)" >&2
    exit 1
fi
echo "lintian: no error, no hardening tag"
