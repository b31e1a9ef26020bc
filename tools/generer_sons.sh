#!/usr/bin/env bash
# Builds the lesson's sounds in sons/ from the data files in textes/.
#
#   tools/generer_sons.sh [--verifier] [--forcer] [racine]
#
# Without option: creates every missing MP3 (existing ones are kept, so a
# rerun only adds what a changed data file needs). --forcer remakes them all.
# --verifier: creates nothing, lists the sounds that are missing and exits
# with status 1 if there is any.
#
# Each file is named exactly as the program looks it up:
#  - syllables and sentences: the line trimmed of characters <= 32 at both
#    ends, "nul" alone becoming "nula";
#  - dictation items: the trimmed item, "nul" -> "nula", ":" -> "@",
#    "?" and the ellipsis -> "#" (keyboard dictations), and the same with the
#    ellipsis kept (handwritten dictation) when that differs;
#  - whole dictation: the first line unchanged (the preparation page), and
#    also with ":" -> "@", "?" -> "#" (the whole-text replay) when it differs;
#  - the articulation sentence: "<lesson> articulons.mp3".
# Words are silent and have no sound.
set -euo pipefail

LECON=16
ARTICULONS="Un malin lapin câlin pousse le poussin sur le chemin."

verifier=0
forcer=0
racine=
for a in "$@"; do
  case "$a" in
    --verifier) verifier=1 ;;
    --forcer) forcer=1 ;;
    -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
    *) racine=$a ;;
  esac
done
[[ -n "$racine" ]] || racine=$(cd "$(dirname "$0")/.." && pwd)
textes="$racine/textes"
sons="$racine/sons"

# espeak-ng reads some lone syllables as English ("in"); these are spoken
# from French phonemes instead. The file name stays the item's own.
declare -A PRONONCIATION=(
  [in]='[[E~]]'
)

# Lines of a CP1252 data file as UTF-8, without CR.
lignes() {
  iconv -f CP1252 -t UTF-8 "$1" | tr -d '\r'
}

# Removes the characters of code 32 or below at both ends.
rogner() {
  local s=$1
  s="${s#"${s%%[![:cntrl:] ]*}"}"
  s="${s%"${s##*[![:cntrl:] ]}"}"
  printf '%s' "$s"
}

declare -A attendus=()   # sound name -> text to speak
ordre=()

ajouter() { # name, text
  [[ -n "$1" ]] || return 0
  if [[ -z "${attendus[$1]+x}" ]]; then
    attendus[$1]=$2
    ordre+=("$1")
  fi
}

nul_en_nula() { [[ "$1" == "nul" ]] && printf 'nula' || printf '%s' "$1"; }

# Syllables and sentences: trimmed line, "nul" -> "nula".
for f in "syllabes N1" "syllabes N2" "phrases N1" "phrases N2"; do
  while IFS= read -r l || [[ -n "$l" ]]; do
    s=$(rogner "$l")
    [[ -n "$s" ]] || continue
    ajouter "$(nul_en_nula "$s")" "$s"
  done < <(lignes "$textes/$LECON $f.txt")
done

for n in 1 2 3; do
  # Dictation items, in dictation order.
  while IFS= read -r l || [[ -n "$l" ]]; do
    s=$(rogner "$l")
    [[ -n "$s" ]] || continue
    nom=$(nul_en_nula "$s")
    nom=${nom//:/@}; nom=${nom//\?/#}
    ajouter "${nom//…/#}" "${s//\$/}"
    ajouter "$nom" "${s//\$/}"
  done < <(lignes "$textes/$LECON prep dictee$n mots.txt")
  # Whole dictation: first line as is, and with the replay's mapping.
  premiere=$(lignes "$textes/$LECON prep dictee$n.txt" | head -n 1)
  texte=$(rogner "$premiere"); texte=${texte//\$/}
  ajouter "$premiere" "$texte"
  rejeu=${premiere//:/@}; rejeu=${rejeu//\?/#}
  ajouter "$rejeu" "$texte"
done

ajouter "$LECON articulons" "$ARTICULONS"

if (( verifier )); then
  manquants=0
  for nom in "${ordre[@]}"; do
    if [[ ! -s "$sons/$nom.mp3" ]]; then
      printf 'manquant : %s.mp3\n' "$nom"
      manquants=$((manquants + 1))
    fi
  done
  if (( manquants )); then
    echo "$manquants son(s) manquant(s) sur ${#ordre[@]}" >&2
    exit 1
  fi
  echo "${#ordre[@]} sons présents"
  exit 0
fi

for outil in espeak-ng sox lame iconv; do
  command -v "$outil" >/dev/null || { echo "generer_sons: $outil introuvable" >&2; exit 2; }
done

mkdir -p "$sons"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

faits=0
for nom in "${ordre[@]}"; do
  cible="$sons/$nom.mp3"
  if [[ -s "$cible" && $forcer -eq 0 ]]; then continue; fi
  texte=${attendus[$nom]}
  [[ -n "${PRONONCIATION[$texte]+x}" ]] && texte=${PRONONCIATION[$texte]}
  # Slow, clear voice for young pupils; a short silence before and after so
  # that the player does not clip the first or last sound. No dither (-D):
  # the same text must always give the same file.
  espeak-ng -v fr -s 120 -p 50 -w "$tmp/voix.wav" -- "$texte"
  sox -D "$tmp/voix.wav" -r 22050 -c 1 "$tmp/pad.wav" pad 0.15 0.25 norm -1
  lame --quiet -m m -b 48 --noreplaygain -t "$tmp/pad.wav" "$tmp/son.mp3"
  mv "$tmp/son.mp3" "$cible"
  faits=$((faits + 1))
done
echo "$faits son(s) écrit(s), ${#ordre[@]} attendu(s) dans $sons"
