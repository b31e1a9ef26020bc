#!/usr/bin/env bash
# Configures the second build folder, build-san/: clang with AddressSanitizer
# and UndefinedBehaviorSanitizer for the unit tests, and the libFuzzer targets.
# Arguments are build targets (all of them when none is given).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
CXX=clang++ cmake -S "$racine" -B "$racine/build-san" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DLECON_SANITISE=ON -DLECON_FUZZ=ON >/dev/null
cibles=()
for c in "$@"; do cibles+=(--target "$c"); done
cmake --build "$racine/build-san" -j "$(nproc)" "${cibles[@]}"
