#!/usr/bin/env bash
# Builds the benchmarks and prints their figures, on an Xvfb screen of
# 1920 x 1080 without a window manager. Installs KLettres, the yardstick of
# start-up, when it is missing. Prints only; never fails a build.
#   TOURS=n: runs of each program at start-up (5 by default).
set -uo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$racine/build}

if ! command -v klettres >/dev/null && [[ ! -x /usr/games/klettres ]]; then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  echo "mesurer: installing klettres to compare start-up with"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq klettres >/dev/null \
    || echo "mesurer: klettres could not be installed; the lesson is measured without it"
fi
dpkg-query -W -f='${Status}' libx11-dev 2>/dev/null | grep -q "install ok installed" || {
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq libx11-dev >/dev/null
}

cmake -S "$racine" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLECON_BENCH=ON >/dev/null
cmake --build "$build" -j3 --target bench_assombrissement bench_demarrage bench_fenetre_nue bench_dessin lecon >/dev/null || exit 0
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c "
  '$build/bench/bench_assombrissement' 2>/dev/null
  echo
  '$build/bench/bench_demarrage' '$build/lecon' '$build/bench/bench_fenetre_nue' ${TOURS:-5} 2>/dev/null
"
"$build/bench/bench_dessin"
exit 0
