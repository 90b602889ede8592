#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
. scripts/ccache-env.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANDO_TESTS=OFF "${ORVANDO_LAUNCHER[@]}"
cmake --build build
exec build/bin/OrvandoRX4-LIN7 "$@"
