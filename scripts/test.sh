#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the test suite, then the
# tests labelled "asan" and every fuzz target under AddressSanitizer (clang).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang libclang-rt-14-dev llvm
jobs=$(nproc)
fuzz_seconds=${ORVANDO_FUZZ_SECONDS:-10}

echo "== Build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== AddressSanitizer build: tests labelled asan, and the fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANDO_FUZZ=ON
cmake --build build-asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L asan --no-tests=ignore
if [ -d build-asan/fuzz ]; then
    for f in build-asan/fuzz/*; do
        { [ -f "$f" ] && [ -x "$f" ]; } || continue
        name=$(basename "$f")
        corpus=fuzz/corpus/$name
        work=build-asan/fuzz-work/$name
        mkdir -p "$work"
        echo "-- fuzzing $name for ${fuzz_seconds}s"
        if [ -d "$corpus" ]; then
            "$f" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -artifact_prefix="$work/" "$work" "$corpus" 2>"$work/log" \
                || { tail -n 40 "$work/log"; echo "FUZZ FAILURE in $name"; exit 1; }
        else
            "$f" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -artifact_prefix="$work/" "$work" 2>"$work/log" \
                || { tail -n 40 "$work/log"; echo "FUZZ FAILURE in $name"; exit 1; }
        fi
        tail -n 1 "$work/log"
    done
fi
echo "== All tests passed"
