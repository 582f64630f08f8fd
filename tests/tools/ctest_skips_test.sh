#!/usr/bin/env bash
# tools/ctest.sh on a small project of its own: each skipped test is named
# with its reason, a skip inside a test that passes too, a test that passes
# is not; the last line counts them; and ctest's status is kept.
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
add_test(NAME whole COMMAND sh -c
         "echo '[ RUN      ] A.b'; echo 'x.cpp:2: Skipped'; echo 'not under memcheck'; echo '[  SKIPPED ] A.b (3 ms)'; echo '[  SKIPPED ] 1 test, listed below:'; echo '[  SKIPPED ] A.b'")
if(WITH_FAILURE)
    add_test(NAME fails COMMAND false)
endif()
CMAKE

expected='Skipped, and why:
  build: gtest & <style>: port 50001 & more is held
  build: by_return_code: no "Xvfb" here
  build: whole > A.b: not under memcheck (inside a test that passed)
2 passed, 0 failed, 3 skipped'
cmake -S "$work" -B "$work/build" >/dev/null
status=0
"$script" "$work/build" >"$work/out" 2>&1 || status=$?
summary=$(sed -n '/^Skipped, and why:$/,$p' "$work/out")
if [ "$status" -ne 0 ] || [ "$summary" != "$expected" ]; then
    echo "FAILED: status $status, output:"
    cat "$work/out"
    exit 1
fi

cmake -S "$work" -B "$work/build" -DWITH_FAILURE=ON >/dev/null
status=0
"$script" "$work/build" >"$work/out" 2>&1 || status=$?
if [ "$status" -eq 0 ] || [ "$(tail -n 1 "$work/out")" != "2 passed, 1 failed, 3 skipped" ]; then
    echo "FAILED: a failing test gave status $status, output:"
    cat "$work/out"
    exit 1
fi

# A tree without results counts as failed, beside one that has them.
rm -f "$work/missing/ctest-results.xml"
last=$("$(dirname "$script")/test_report.sh" a "$work/build/ctest-results.xml" b \
       "$work/missing/ctest-results.xml" | tail -n 1)
if [ "$last" != "2 passed, 2 failed, 3 skipped" ]; then
    echo "FAILED: a tree without results: $last"
    exit 1
fi
echo "ok"
