# Thin wrapper over CMake: make run, make test, make bench, make package.
JOBS := $(shell nproc 2>/dev/null || echo 2)
# The tests mostly wait, on the program's own pauses and on their terminals: ctest runs
# four of them a core.
TEST_JOBS := $(shell expr 4 \* $(JOBS))
WERROR := $(if $(CI),ON,OFF)
CONFIGURE = cmake -S . -G Ninja -DQUILLORAMA_WERROR=$(WERROR)

.PHONY: deps configure build run test test-release test-sanitize bench package fuzz fuzz-run clean

deps:
	@scripts/install-deps

configure: deps
	$(CONFIGURE) -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build build -j $(JOBS)

# Only the program: the tests and benchmarks are built by `make test` and `make bench`.
run: configure
	cmake --build build -j $(JOBS) --target quillorama
	cd words && ../build/quillorama

test: test-release test-sanitize

test-release: build
	ctest --test-dir build --output-on-failure -j $(TEST_JOBS)

test-sanitize: deps
	$(CONFIGURE) -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLORAMA_SANITIZE=ON \
	  -DQUILLORAMA_BENCH=OFF
	cmake --build build-sanitize -j $(JOBS)
	ctest --test-dir build-sanitize --output-on-failure -j $(TEST_JOBS)
	$(CONFIGURE) -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORAMA_TSAN=ON \
	  -DQUILLORAMA_BENCH=OFF
	cmake --build build-tsan -j $(JOBS) --target quillorama_thread_tests
	ctest --test-dir build-tsan --output-on-failure -j $(JOBS)
	@if command -v clang++ >/dev/null 2>&1; then $(MAKE) --no-print-directory fuzz-run; \
	  else echo "clang++ not found: the fuzz run is skipped"; fi

# Twenty seconds of fuzzing the word reader from the corpus; new inputs go to a
# scratch folder, so the corpus stays as committed.
fuzz-run: fuzz
	scratch=$$(mktemp -d) && build-fuzz/word_reader_fuzz -max_total_time=20 -print_final_stats=1 \
	  $$scratch fuzz/corpus; status=$$?; rm -rf $$scratch; exit $$status

bench: build
	build/quillorama_bench

# The Debian package, build/quillorama_<version>_<arch>.deb.
package: build
	cd build && cpack -G DEB

fuzz: deps
	CXX=clang++ $(CONFIGURE) -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORAMA_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)

clean:
	rm -rf build build-sanitize build-tsan build-fuzz
