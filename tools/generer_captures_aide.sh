#!/usr/bin/env bash
# Remakes the screenshots of the help pages from the program's own pages.
#
#   tools/generer_captures_aide.sh [TFAIDE...]
#
# Builds the tools (in build-outils/, or $CONSTRUCTION), runs the real program in a private X
# server of 1920 x 1080 (Xvfb), walks to each page the help table describes,
# takes its picture, reduces it to the help's screenshot size and brings it to
# 256 colours into resources/aide/captures/. Pages that do not exist yet are
# skipped and keep their picture: rerun the command when they land or change.
# Needs xvfb-run and ImageMagick (scripts/setup.sh).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
construction="${CONSTRUCTION:-$racine/build-outils}"

cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLECON_TOOLS=ON >/dev/null
cmake --build "$construction" --target captures_aide -j4 >/dev/null

brut=$(mktemp -d)
trap 'rm -rf "$brut"' EXIT
xvfb-run -a -s "-screen 0 1920x1080x24" \
  "$construction/tools/captures_aide" "$racine" "$brut" "$@" >"$brut/faites.txt"

mkdir -p "$racine/resources/aide/captures"
while read -r classe; do
  # No dithering: flat page colours and text stay clean with an adaptive
  # palette. -strip keeps the files free of dates, so reruns give the same bytes.
  convert "$brut/$classe.png" -dither None -colors 256 -strip \
    "PNG8:$racine/resources/aide/captures/$classe.png"
  echo "resources/aide/captures/$classe.png"
done <"$brut/faites.txt"

# The help's resource list: every picture under resources/aide/.
(
  cd "$racine/resources"
  echo '<!DOCTYPE RCC>'
  echo '<RCC version="1.0">'
  echo '<qresource prefix="/images">'
  find aide -name '*.png' | LC_ALL=C sort | sed 's|.*|    <file>&</file>|'
  echo '</qresource>'
  echo '</RCC>'
) >"$racine/resources/aide.qrc"
