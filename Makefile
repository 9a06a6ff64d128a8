# Thin driver over CMake. `make` builds dist/ and runs the demonstration;
# `make test` runs every test (native under sanitizers, fuzzers, Wine x86 and
# x64, and Notepad++ itself on both); `make bench` adds the real editor's figures.
JOBS ?= $(shell nproc)
VERSION := 2.0.0.0

.PHONY: all deps build native fuzz x86 x64 dist demo test bench clean

all: dist demo

deps:
	@scripts/install-deps.sh

native: deps
	@cmake --preset native >/dev/null
	@cmake --build build/native -j $(JOBS)

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS)

x86 x64: deps
	@cmake --preset $@ >/dev/null
	@cmake --build build/$@ -j $(JOBS)

build: native fuzz x86 x64

dist: x86 x64
	@scripts/make-dist.sh $(VERSION)

demo: dist
	@scripts/wine-run.sh build/x86/demo.exe --dll=build/x86/Quillstone.dll
	@scripts/wine-stop.sh

test: build
	@scripts/run-tests.sh

bench: x86 x64
	@scripts/wine-run.sh build/x64/bench.exe --dll=build/x64/Quillstone.dll
	@scripts/wine-stop.sh
	@scripts/editor-run.sh editor_bench x86 build/x86
	@scripts/editor-run.sh editor_bench x64 build/x64
	@scripts/make-big-folder.sh build/x86/folder-of-100000
	@scripts/make-big-folder.sh build/x64/folder-of-100000
	@scripts/editor-run.sh completion_bench x86 build/x86
	@scripts/editor-run.sh completion_bench x64 build/x64
	@scripts/wine-run.sh build/x86/margin_bench.exe --dll=build/x86/Quillstone.dll
	@scripts/wine-run.sh build/x64/margin_bench.exe --dll=build/x64/Quillstone.dll
	@scripts/wine-stop.sh
	@scripts/editor-run.sh margin_editor_bench x86 build/x86
	@scripts/editor-run.sh margin_editor_bench x64 build/x64
	@scripts/editor-run.sh panel_bench x86 build/x86
	@scripts/editor-run.sh panel_bench x64 build/x64

clean:
	rm -rf build dist
