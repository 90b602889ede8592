#!/usr/bin/env bash
# Builds and runs every benchmark; each prints its time as a ratio to a reference.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh libopencv-dev imagemagick
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANDO_BENCH=ON -DORVANDO_TESTS=OFF
cmake --build build-bench
for b in build-bench/bench/*; do
    [ -x "$b" ] && [ -f "$b" ] || continue
    echo "== $(basename "$b")"
    "$b"
done
