#!/usr/bin/env bash
# The road of one exercise as a teacher takes it, with real clicks and keys:
# main page -> words -> reading in order -> "commencer", "suivant"... ->
# "exercice terminé" -> back -> back -> quit with Enter (exit code 0).
set -uo pipefail
source "$(dirname "$0")/commun.sh"
dans_xvfb "$0" "$@"
programme=$(preparer_programme "$1")
captures=${E2E_CAPTURES:-/tmp}
trap 'rm -rf "$programme"' EXIT

# The lines of the level-1 word file (CR LF, so count the line feeds).
mots=$(tr -cd '\n' < "$programme/textes/16 mots N1.txt" | wc -c)

# True when the rectangle w x h at x,y of the screen holds a dark pixel.
texte_visible() {
  local min
  min=$(import -window root -crop "$3x$4+$1+$2" -colorspace gray -format '%[fx:minima]' info: 2>/dev/null)
  awk -v m="$min" 'BEGIN { exit !(m < 0.3) }'
}

"$programme/lecon" &
pid=$!
attendre_pixel 1100 400 "0,128,0" 15 || echec "the main page is not shown"
attendre_pixel 590 250 "255,255,255" || echec "the main page's panel is not white"
page30=$(pixel 500 50)

# Words page: its page panel takes the background colour around the white work area.
cliquer 282 365
attendre_pixel 500 50 "0,128,0" || echec "the words page is not shown"
attendre_pixel 500 500 "255,255,255" || echec "the words page has no white work area"
import -window root "$captures/e2e-mots.png" 2>/dev/null

# Reading in order.
cliquer 531 678
attendre_pixel 500 500 "0,128,0" || echec "the reading page is not shown"
texte_visible 31 135 915 250 && echec "the reading starts with an item shown"
cliquer 770 674 0.8   # "commencer"
texte_visible 31 135 915 250 || echec "\"commencer\" shows no item"
import -window root "$captures/e2e-lecture.png" 2>/dev/null
for ((i = 1; i < mots; i++)); do
  cliquer 770 674 0.7  # "suivant"
done
texte_visible 31 135 915 250 || echec "the last item is not shown"
cliquer 770 674 0.8    # after the last item: "exercice terminé"
attendre_pixel 640 340 "0,128,0" || echec "\"exercice terminé\" is not shown"
import -window root "$captures/e2e-fin.png" 2>/dev/null
touche Return 0.8
texte_visible 31 135 915 250 && echec "the run does not start over after \"exercice terminé\""

# Back to the words page (Esc), then to the main page (back arrow).
touche Escape
attendre_pixel 500 500 "255,255,255" || echec "Esc does not return to the words page"
cliquer 959 678
attendre_pixel 500 50 "$page30" || echec "the back arrow does not return to the main page"

quitter_par_entree "$pid"
echo "e2e_exercice: ok"
