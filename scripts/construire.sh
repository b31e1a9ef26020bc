#!/usr/bin/env bash
# Configures and builds the lesson into build/ (the program folder is build/lecon/).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$racine/build" -j "$(nproc)"
