# Quick start: `make run` starts the program, `make test` runs every test.
FILE ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build deps bench fuzz clean

deps:
	@bash scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	./build/brambleton $(if $(PRINTER),--printer "$(PRINTER)") $(FILE)

test: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan
	@bash fuzz/run-ci.sh

bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@bash bench/run.sh

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build build-debug build-asan build-bench build-fuzz
