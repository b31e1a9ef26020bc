#!/usr/bin/env bash
# The real program with the files a broken lesson folder may hold: a named
# pipe as "param.ini" and as a sound, a sound that is not an MP3, no "sons/",
# no "textes/". The lesson starts (after its error boxes), the settings pipe
# stays as it was, a click on the syllable never freezes the lesson, and it
# ends with exit code 0 through the quit question.
set -uo pipefail
source "$(dirname "$0")/commun.sh"
dans_xvfb "$0" "$@"
preparer_programme "$1"

# Enter closes each error box of the start; the main page then shows.
attendre_page_principale() {
  attendre_apres_boites 1100 400 "0,128,0" || echec "$1: the main page is not shown"
  page30=$(pixel 500 50)
}

# A second start must be answered by the running copy: a click that froze
# the lesson would leave it without an answer.
repond_encore() {
  repond || echec "$1: the lesson does not answer"
}

# The syllable page from the main page, then a click on its first two
# syllables ("on", a pipe, and "in", noise, in the first case).
syllabe() {
  cliquer 282 130
  attendre_pixel 500 50 "0,128,0" || echec "$1: the syllable page is not shown"
  cliquer 68 115
  repond_encore "$1"
  cliquer 270 115
  repond_encore "$1"
  import -window root "${E2E_CAPTURES:-/tmp}/e2e-rudes-$2.png" 2>/dev/null
  # Esc returns to the main page, once the page has the keyboard back from
  # the second starts.
  touche Escape 500 50
  attendre_pixel 500 50 "$page30" || echec "$1: Esc does not return to the main page"
}

# 1. Pipes and a sound that is not an MP3.
rm -f "$programme/param.ini" "$programme/sons/on.mp3"
mkfifo "$programme/param.ini" "$programme/sons/on.mp3"
head -c 5000 /dev/urandom > "$programme/sons/in.mp3"
lancer "$programme/lecon"
attendre_page_principale "pipes"
[[ -p "$programme/param.ini" ]] || echec "the settings pipe was replaced"
syllabe "pipes" 1
quitter_par_entree "$pid"
[[ -p "$programme/param.ini" ]] || echec "the settings pipe was replaced at the end"

# 2. No sounds and no texts at all.
rm -rf "$programme/sons" "$programme/textes" "$programme/param.ini"
lancer "$programme/lecon"
attendre_page_principale "no folders"
syllabe "no folders" 2
quitter_par_entree "$pid"
[[ "$(tr -d '\r' < "$programme/param.ini" | paste -sd' ')" == "0 0 32768 255 16777215" ]] ||
  echec "param.ini does not hold the five defaults"
echo "e2e_fichiersrudes: ok"
