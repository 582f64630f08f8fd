# Morvanetic: `make run` to start the program, `make test` to run every test.
# Each target installs what is missing first (tools/install-deps.sh).

JOBS     ?= $(shell nproc)
CMAKE    := cmake
# ctest, then each skipped test with its reason (a skip counts as a pass).
CTEST    := tools/ctest.sh
SAN_ENV  := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
            LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
            UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps build run test test-plain test-sanitize test-clang fuzz bench screenshot format clean

all: build

deps:
	@./tools/install-deps.sh

build/CMakeCache.txt:
	$(CMAKE) -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANETIC_WERROR=ON

build: deps build/CMakeCache.txt
	$(CMAKE) --build build -j $(JOBS)

run: build
	./build/morvanetic

test: deps
	$(MAKE) --no-print-directory test-plain test-sanitize test-clang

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
	@for b in build-release/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

# The Debian package: build/morvanetic_VERSION_ARCH.deb, for `apt install ./build/morvanetic_*.deb`.
.PHONY: package
package: build
	$(CMAKE) --build build --target package

# The README's picture: the real window, headless, after three readings.
screenshot: build
	bash tools/screenshot.sh build docs/window.png

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build build-asan build-clang build-release
