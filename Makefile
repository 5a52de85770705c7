# make run   - set up, build and play (a window when a display is there, else headless level "1")
# make test  - set up, build with sanitizers and run every test
# make test-arm64 - build for 64-bit Arm and run the game's tests and every level script
#              under qemu, checking that each level plays byte for byte as on this machine
# make bench - build optimised and run the benchmarks
JOBS ?= $(shell nproc)

.PHONY: setup run test test-arm64 bench fuzz clean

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

test-arm64: setup
	@scripts/setup.sh arm64
	@JOBS=$(JOBS) scripts/bullet-arm64.sh
	@cmake --preset arm64 >/dev/null
	@cmake --build --preset arm64 -j $(JOBS)
	@ctest --preset arm64
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS) --target courier
	@scripts/levels-agree.sh build/asan/app/courier build/arm64/courier-emulated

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
