#!/usr/bin/env bash
# Fails when a source includes a header of a folder above its own: the folders
# of src/ are layered, and the link order is the only allowed direction.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine/src"

# Folder -> folders it may include (its own included).
declare -A permis=(
  [core]="core"
  [shell]="core shell"
  [whiteboard]="core shell whiteboard"
  [help]="core shell whiteboard help"
  [reading]="core shell whiteboard help reading"
  [writing]="core shell whiteboard help reading writing"
  [dictation]="core shell whiteboard help reading writing dictation"
  [app]="core shell whiteboard help reading writing dictation app"
)

fautes=0
for dossier in */; do
  dossier=${dossier%/}
  if [[ -z "${permis[$dossier]:-}" ]]; then
    echo "layers: src/$dossier is not a known layer" >&2
    fautes=1
    continue
  fi
  while IFS=: read -r fichier ligne texte; do
    cible=$(sed -n 's/.*#include "\([^"/]*\)\/.*/\1/p' <<<"$texte")
    if [[ -z "$cible" ]]; then
      echo "layers: $fichier:$ligne: header named without its folder: $texte" >&2
      fautes=1
    elif [[ " ${permis[$dossier]} " != *" $cible "* ]]; then
      echo "layers: $fichier:$ligne: $dossier may not include $cible: $texte" >&2
      fautes=1
    fi
  done < <(grep -rn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dossier" --include='*.h' --include='*.cpp' || true)
done
exit $fautes
