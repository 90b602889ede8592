#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANDO_TESTS=OFF
cmake --build build
if [ -x build/bin/OrvandoRX4-LIN7 ]; then
    exec build/bin/OrvandoRX4-LIN7 "$@"
else
    echo "Built the libraries; the editor program is not part of this build yet."
fi
