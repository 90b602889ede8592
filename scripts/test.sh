#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the tests not labelled
# "asan" in a release build, then those labelled "asan" and every fuzz target
# under AddressSanitizer (clang; a debug build optimised at -O1, so the
# invariants the code asserts are checked too), then the tests labelled "tsan" (those that run
# work on other threads) under ThreadSanitizer (clang). Each test labelled
# "asan" is built and run once, in the AddressSanitizer tree.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang libclang-rt-14-dev llvm
. scripts/ccache-env.sh
# ORVANDO_JOBS: parallel jobs for builds and tests (default: every core).
jobs=${ORVANDO_JOBS:-$(nproc)}
# Tests run one more at a time than there are jobs: many wait on a window's
# events or another process part of their time, and the cores stood idle
# for an eighth of the test phases with one test a job.
test_jobs=$((jobs + 1))
fuzz_seconds=${ORVANDO_FUZZ_SECONDS:-10}

echo "== Build and test"
# Optimised as the program is (-O2, NDEBUG), without debug information: it
# was a fifth of this tree's compile time, and a failure here is told in
# the test's own words or shown again under the sanitizers.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DORVANDO_TESTS=ON -DORVANDO_SKIP_ASAN_TESTS=ON \
    "${ORVANDO_LAUNCHER[@]}"
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j "$test_jobs"
echo "-- CPU time so far (this shell, then its children: user, system):"
times

echo "== AddressSanitizer build: tests labelled asan, and the fuzz targets"
# Only those targets and what they link are built (orvando_asan).
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANDO_FUZZ=ON -DORVANDO_TESTS=ON \
    "${ORVANDO_LAUNCHER[@]}"
cmake --build build-asan -j "$jobs" --target orvando_asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$test_jobs" -L asan --no-tests=error
# A fixed seed, so a finding shows again in the next run; on a finding the
# log and every input that caused one are printed (base64), since CI's folder
# is thrown away.
fuzz_failed() {
    local name=$1 work=$2
    tail -n 60 "$work/log"
    for a in "$work"/crash-* "$work"/leak-* "$work"/oom-* "$work"/timeout-*; do
        [ -f "$a" ] || continue
        echo "-- input $(basename "$a") (base64):"
        base64 "$a"
    done
    echo "FUZZ FAILURE in $name"
    exit 1
}
# libFuzzer plays every seed before it first looks at the clock, so a seed
# corpus that a test program already plays whole is left out of the short
# run: replayed, it would make the run as long as that test again (some
# minutes for freemode_ops), and mutate nothing in its time. Such a target
# starts from the empty input and spends its time mutating; its seeds stay
# played by the test, which fails when a file of the corpus is not one of
# its rows. tst_freemodesequences plays freemode_ops_fuzzer's. No test plays
# the other targets' corpora: those are played as before (each in a
# fraction of a second), and their target then mutates them.
seeds_played_by_tests=(freemode_ops_fuzzer)
# Each target fuzzes on one core for the same time whether or not others run
# beside it: as many at once as there are jobs.
fuzz_one() {
    local f=$1 name work
    name=$(basename "$f")
    work=build-asan/fuzz-work/$name
    local seeds=()
    if [ -d "fuzz/corpus/$name" ] && [[ " ${seeds_played_by_tests[*]} " != *" $name "* ]]; then
        seeds=("fuzz/corpus/$name")
    fi
    "$f" -seed=1 -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -artifact_prefix="$work/" \
        "$work/corpus" "${seeds[@]}" 2>"$work/log"
}
fuzzers=()
if [ -d build-asan/fuzz ]; then
    for f in build-asan/fuzz/*; do
        { [ -f "$f" ] && [ -x "$f" ]; } || continue
        fuzzers+=("$f")
    done
fi
for f in "${fuzzers[@]}"; do
    work=build-asan/fuzz-work/$(basename "$f")
    rm -rf "$work"
    mkdir -p "$work/corpus"
    echo "-- fuzzing $(basename "$f") for ${fuzz_seconds}s"
    { fuzz_one "$f" && echo 0 >"$work/status" || echo 1 >"$work/status"; } &
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
done
wait
for f in "${fuzzers[@]}"; do
    name=$(basename "$f")
    work=build-asan/fuzz-work/$name
    [ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fuzz_failed "$name" "$work"
    echo "-- $name: $(tail -n 1 "$work/log")"
done
echo "-- CPU time so far (this shell, then its children: user, system):"
times
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

echo "== ThreadSanitizer build: tests labelled tsan"
# Only those tests and what they link are built (orvando_tsan); a debug
# build, so the invariants the code asserts are checked too.
CC=clang CXX=clang++ cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANDO_TSAN=ON -DORVANDO_TESTS=ON \
    "${ORVANDO_LAUNCHER[@]}"
cmake --build build-tsan -j "$jobs" --target orvando_tsan
TSAN_OPTIONS=suppressions=$PWD/scripts/tsan.supp ctest --test-dir build-tsan --output-on-failure -j "$test_jobs" -L tsan \
    --no-tests=error
echo "-- CPU time in all (this shell, then its children: user, system):"
times
echo "== All tests passed"
