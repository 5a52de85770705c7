# make run   - set up, build and play (a window when a display is there, else headless level "1")
# make test  - set up, build with sanitizers and run every test
# make bench - build optimised and run the benchmarks
JOBS ?= $(shell nproc)

.PHONY: setup run test bench fuzz clean

setup:
	@scripts/setup.sh

run: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target courier
	@scripts/run.sh build/release/app/courier

test: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan

bench: setup
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@scripts/bench.sh build/bench

fuzz:
	@scripts/setup.sh fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build
