#!/usr/bin/env bash
# The road of one exercise as a teacher takes it, with real clicks and keys:
# main page -> words -> reading in order -> "commencer", "suivant"... ->
# "exercice terminé" -> back -> back -> quit with Enter (exit code 0).
set -uo pipefail
source "$(dirname "$0")/commun.sh"
dans_xvfb "$0" "$@"
preparer_programme "$1"
captures=${E2E_CAPTURES:-/tmp}

# The lines of the level-1 word file (CR LF, so count the line feeds).
mots=$(tr -cd '\n' < "$programme/textes/16 mots N1.txt" | wc -c)

# True when the rectangle w x h at x,y of the screen holds a dark pixel.
texte_visible() {
  local min
  min=$(import -window root -crop "$3x$4+$1+$2" -colorspace gray -format '%[fx:minima]' info: 2>/dev/null)
  awk -v m="$min" 'BEGIN { exit !(m < 0.3) }'
}
zone_vide() { ! texte_visible 31 135 915 250; }
# The reading's counter "k sur N" (labelCompteEnc): it changes with each item
# shown, in the same paint, half a second after the click.
compteur() { empreinte 112 667 24 13; }
compteur_vu=""
compteur_change() {
  local e
  e=$(compteur)
  [[ "$e" != "$compteur_vu" ]] && compteur_vu=$e
}

# "suivant" (or "commencer"): the next item comes with its counter.
element_suivant() { # what the click should show
  cliquer 770 674
  attendre "$DELAI" compteur_change || echec "$1: the counter does not move"
}

lancer "$programme/lecon"
attendre_demarrage 1100 400 "0,128,0" || echec "the main page is not shown"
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
attendre_pixel 640 300 "255,255,255" || echec "the reading page has no white work area"
zone_vide || echec "the reading starts with an item shown"
compteur_vu=$(compteur)
element_suivant "\"commencer\""
attendre "$DELAI" texte_visible 31 135 915 250 || echec "\"commencer\" shows no item"
import -window root "$captures/e2e-lecture.png" 2>/dev/null
for ((i = 1; i < mots; i++)); do
  element_suivant "\"suivant\" to item $((i + 1))"
done
texte_visible 31 135 915 250 || echec "the last item is not shown"
cliquer 770 674 # after the last item: "exercice terminé"
attendre_pixel 640 330 "0,128,0" || echec "\"exercice terminé\" is not shown"
import -window root "$captures/e2e-fin.png" 2>/dev/null
touche Return 640 330
attendre_pixel 640 330 "255,255,255" || echec "Enter does not close \"exercice terminé\""
attendre "$DELAI" zone_vide || echec "the run does not start over after \"exercice terminé\""

# Back to the words page (Esc), then to the main page (back arrow).
touche Escape 640 300
attendre_pixel 500 500 "255,255,255" || echec "Esc does not return to the words page"
cliquer 959 678
attendre_pixel 500 50 "$page30" || echec "the back arrow does not return to the main page"

quitter_par_entree "$pid"
echo "e2e_exercice: ok"
