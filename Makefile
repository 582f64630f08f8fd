# Morvanetic: `make run` to start the program, `make test` to run every test.
# Each target installs what is missing first (tools/install-deps.sh).

JOBS     ?= $(shell nproc)
CMAKE    := cmake
# ctest, then its report: counts and each skipped test with its reason (a
# skip counts as a pass). Here every need of the tests is met: a test that
# would skip for what a distribution's build machine lacks fails instead
# (tests/support/needs.sh).
CTEST    := MORVANETIC_NEEDS_MET=1 tools/ctest.sh
SAN_ENV  := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
            LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
            UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Medians of repetitions run in random order, so that a figure and the one it
# is set beside see the same machine.
BENCH_ARGS := --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
              --benchmark_report_aggregates_only=true --benchmark_min_time=0.2

.PHONY: all deps build run test test-plain test-sanitize test-clang fuzz bench screenshot format clean

all: build

deps:
	@./tools/install-deps.sh

build/CMakeCache.txt:
	$(CMAKE) -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANETIC_WERROR=ON

build: deps build/CMakeCache.txt
	@grep -q '^MORVANETIC_TESTS:BOOL=ON' build/CMakeCache.txt || $(CMAKE) -S . -B build -DMORVANETIC_TESTS=ON
	$(CMAKE) --build build -j $(JOBS)

# The program alone: no test, benchmark or test locale is installed or built.
# A tree configured here without tests gets them back from the first make build.
run:
	@./tools/install-deps.sh run
	@[ -f build/CMakeCache.txt ] || $(CMAKE) -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DMORVANETIC_WERROR=ON -DMORVANETIC_TESTS=OFF
	$(CMAKE) --build build -j $(JOBS) --target morvanetic
	./build/morvanetic

# Every tree, the later ones even when one fails, then one summary of the
# three whose last line counts them all; fails when any tree did.
RESULTS := plain build/ctest-results.xml sanitize build-asan/ctest-results.xml \
           clang build-clang/ctest-results.xml

test: deps
	@rm -f $(filter %.xml,$(RESULTS))
	@status=0; \
	for tree in test-plain test-sanitize test-clang; do \
	    $(MAKE) --no-print-directory $$tree || status=1; \
	done; \
	tools/test_report.sh $(RESULTS); \
	exit $$status

CTEST_ARGS := --output-on-failure -j $(JOBS) --timeout 300

test-plain: build
	$(CTEST) build $(CTEST_ARGS)

test-sanitize:
	$(CMAKE) -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMORVANETIC_WERROR=ON -DMORVANETIC_SANITIZE=ON
	$(CMAKE) --build build-asan -j $(JOBS)
	$(SAN_ENV) $(CTEST) build-asan $(CTEST_ARGS)

# clang sees the Qt-free code too, so its warnings show from the start; its
# tree also holds the fuzz targets, whose corpora its tests replay.
CLANG_TREE := $(CMAKE) -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
              -DMORVANETIC_WERROR=ON -DMORVANETIC_WITH_QT=OFF -DMORVANETIC_FUZZ=ON

test-clang:
	$(CLANG_TREE)
	$(CMAKE) --build build-clang -j $(JOBS)
	$(CTEST) build-clang $(CTEST_ARGS)

# Every fuzz target, FUZZ_SECONDS in all; any finding fails.
FUZZ_SECONDS ?= 300

fuzz: deps
	$(CLANG_TREE)
	$(CMAKE) --build build-clang -j $(JOBS)
	bash tools/fuzz.sh build-clang $(FUZZ_SECONDS)

bench: deps
	$(CMAKE) -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DMORVANETIC_BENCH=ON -DMORVANETIC_TESTS=OFF
	$(CMAKE) --build build-release -j $(JOBS)
	@mkdir -p build-release/bench-results
	@for b in build-release/bench/bench_*; do echo "== $$b (LANG=ja_JP.UTF-8)"; \
	    env -u LC_ALL -u LC_CTYPE LANG=ja_JP.UTF-8 $$b $(BENCH_ARGS) --benchmark_out_format=console \
	        --benchmark_out=build-release/bench-results/$${b##*/}.txt || exit 1; done
	@awk '$$1 == "BM_RecvmsgBare_median" { r = $$2 } $$1 == "BM_TickOneReading_median" { t = $$2 } \
	    END { if (!r || !t) { print "bench: no tick or receive figure"; exit 1 } \
	          printf "== the tick beyond its receive call: %.0f ns, %.0f %% of the bare call\n", \
	          t - r, 100 * (t - r) / r }' build-release/bench-results/bench_tick.txt
	bash bench/startup.sh build-release

# The Debian package, from a release tree of its own that holds the program,
# its manual page and the packaging files and nothing of the tests:
# build-package/morvanetic_VERSION_ARCH.deb, for `apt install ./build-package/morvanetic_*.deb`.
.PHONY: package
package:
	@./tools/install-deps.sh package
	$(CMAKE) -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DMORVANETIC_WERROR=ON -DMORVANETIC_TESTS=OFF
	$(CMAKE) --build build-package -j $(JOBS) --target package

# The README's picture: the real window, headless, after three readings.
screenshot: build
	bash tools/screenshot.sh build docs/window.png

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build build-asan build-clang build-release build-package
