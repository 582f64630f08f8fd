#!/usr/bin/env bash
# tools/ctest.sh on a small project of its own: each skipped test is named
# with its reason, a test that passes is not, and ctest's status is kept.
set -euo pipefail

script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(skips NONE)
enable_testing()
add_test(NAME "gtest & <style>" COMMAND sh -c
         "echo '[ RUN      ] T.t'; echo 'x.cpp:1: Skipped'; echo 'port 50001 & more'; echo 'is held'; echo '[  SKIPPED ] T.t (0 ms)'")
set_tests_properties("gtest & <style>" PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(NAME by_return_code COMMAND sh -c "echo starting; echo 'no \"Xvfb\" here'; exit 77")
set_tests_properties(by_return_code PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME passes COMMAND sh -c "echo 'x.cpp:1: Skipped'; echo fine")
if(WITH_FAILURE)
    add_test(NAME fails COMMAND false)
endif()
CMAKE

expected='Skipped tests and why:
  gtest & <style>: port 50001 & more is held
  by_return_code: no "Xvfb" here'
cmake -S "$work" -B "$work/build" >/dev/null
status=0
"$script" "$work/build" >"$work/out" 2>&1 || status=$?
summary=$(sed -n '/^Skipped tests and why:$/,$p' "$work/out")
if [ "$status" -ne 0 ] || [ "$summary" != "$expected" ]; then
    echo "FAILED: status $status, output:"
    cat "$work/out"
    exit 1
fi

cmake -S "$work" -B "$work/build" -DWITH_FAILURE=ON >/dev/null
status=0
"$script" "$work/build" >"$work/out" 2>&1 || status=$?
if [ "$status" -eq 0 ]; then
    echo "FAILED: a failing test gave status 0"
    exit 1
fi
echo "ok"
