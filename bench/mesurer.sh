#!/usr/bin/env bash
# Builds the benchmarks and prints their figures, on an Xvfb screen of
# 1920 x 1080 without a window manager. Prints only; never fails a build.
set -uo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$racine/build}
cmake -S "$racine" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLECON_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target bench_assombrissement bench_demarrage bench_dessin lecon >/dev/null || exit 0
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c "
  '$build/bench/bench_assombrissement' 2>/dev/null
  echo
  '$build/bench/bench_demarrage' '$build/lecon' ${TOURS:-7} 2>/dev/null
"
"$build/bench/bench_dessin"
exit 0
