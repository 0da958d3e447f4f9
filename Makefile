# Quick start: `make run` starts the program, `make check` is the fast test loop,
# `make test` runs every test.
FILE ?=
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test check build deps test-deps bench fuzz clean format format-check lint layers install deb

# What building and running need.
deps:
	@bash scripts/install-deps

# That, and the test tools.
test-deps:
	@bash scripts/install-deps --test

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	./build/brambleton $(if $(PRINTER),--printer "$(PRINTER)") $(FILE)

# The fast loop: the debug build and every test but the tmux, spooler,
# browser, package and fuzz runs.
check: test-deps layers
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)
	ctest --preset check

# Everything: the layers, the GCC sanitizer build and all its tests (tmux,
# spooler and package included), the clang build and its tests, a short fuzz
# run, and the format check.
test: test-deps layers
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan
	@cmake --preset clang >/dev/null
	@cmake --build --preset clang -j $(JOBS)
	ctest --preset clang
	@bash fuzz/run-ci.sh
	@bash scripts/format --check

layers:
	@bash scripts/check-layers

format:
	@bash scripts/format

format-check:
	@bash scripts/format --check

lint: test-deps
	@bash scripts/lint $(JOBS)

install: build
	cmake --install build --prefix "$(PREFIX)"

deb: build
	@bash scripts/install-deps --deb
	cd build && cpack -B package
	@ls build/package/brambleton_*.deb

bench: test-deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@bash bench/run.sh

fuzz: test-deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build build-debug build-asan build-clang build-bench build-fuzz
