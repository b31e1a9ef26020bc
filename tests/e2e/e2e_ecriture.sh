#!/usr/bin/env bash
# The two letter-writing pages as a teacher uses them, with real clicks:
# the start disc, the red dot inking the model, the finished letter, the
# speeds, the continuous tracing, a halt by a click on the page margin,
# "effacer", writing on the practice sheet, and back to the main page; then
# the lower-case d with its pen lift between the bowl and the stem.
set -uo pipefail
source "$(dirname "$0")/commun.sh"
dans_xvfb "$0" "$@"
preparer_programme "$1"
captures=${E2E_CAPTURES:-/tmp}

NOIR="0,0,0"
DISQUE="255,38,0"   # the start disc's red
CLAIR="250,250,250" # the inner panel

# The letter's part of the model picture on the screen (page offset 0, 0),
# clear of the red line beside the model.
modele_x=55 modele_y=57 modele_l=200 modele_h=441

# True when a red path dot is shown on the model.
point_rouge() {
  local n
  n=$(import -window root -crop "${modele_l}x${modele_h}+${modele_x}+${modele_y}" -depth 8 txt:- 2>/dev/null |
    grep -c '#FF0000')
  (( n > 0 ))
}
empreinte() {
  import -window root -crop "${modele_l}x${modele_h}+${modele_x}+${modele_y}" -depth 8 rgb:- 2>/dev/null | md5sum
}
pas_noir() { [[ "$(pixel "$1" "$2")" != "$NOIR" ]]; }
noir() { [[ "$(pixel "$1" "$2")" == "$NOIR" ]]; }
# The end of a tracing: the last dot's place inked and no red dot around it
# (the last two dots show until the end). One small capture, so that the
# half second between two continuous tracings is not missed.
fini() { # x y
  local t
  t=$(import -window root -crop "31x31+$(($1 - 15))+$(($2 - 15))" -depth 8 txt:- 2>/dev/null)
  grep -q '^15,15: .*#000000' <<<"$t" && ! grep -q '#FF0000' <<<"$t"
}
# Picks a speed in the opened list with one key: Home "très lent", End
# "très rapide", or the first letter of "lent" or "rapide".
vitesse() { # y key
  cliquer 620 "$1"
  touche "$2"
  touche Return
}
ecrire_sur_la_feuille() {
  xdotool mousemove 600 350 mousedown 1 mousemove 630 350 mousemove 660 350 mousemove 700 350 mouseup 1
  attendre "$DELAI" noir 650 350 || echec "the pen does not write on the practice sheet"
}

lancer "$programme/lecon"
attendre_demarrage 1100 400 "0,128,0" || echec "the main page is not shown"
attendre_pixel 700 300 "255,255,255" || echec "the main page's panel is not shown"
page30=$(pixel 500 50)

# ---- capital D: bar at y 674, start disc at (150, 129).
cliquer 505 619
attendre_pixel 500 506 "$CLAIR" || echec "the capital D page is not shown"
attendre_pixel 150 129 "$DISQUE" || echec "no start disc on the capital D page"
point_rouge && echec "a dot is shown before the tracing"
# Model points: c(10) at (141, 191), c(20) at (140, 253), c(40) at (172, 270),
# c(88) at (107, 167).
cliquer 150 129
attendre "$DELAI" point_rouge || echec "no red dot runs after a click on the start disc"
attendre "$DELAI" noir 140 253 || echec "the pen does not ink the model"
[[ "$(pixel 150 129)" == "$DISQUE" ]] && echec "the start disc stays during the tracing"
# "très rapide" (1 ms a dot) takes effect at once and ends the tracing.
vitesse 664 End
attendre "$DELAI" fini 107 167 || echec "the tracing does not end fast with the finished letter"
[[ "$(pixel 150 129)" == "$DISQUE" ]] && echec "the start disc is back after the end"
import -window root "$captures/e2e-ecriture-D.png" 2>/dev/null

cliquer 754 674  # "effacer"
attendre_pixel 150 129 "$DISQUE" || echec "\"effacer\" does not bring the start disc back"
pas_noir 172 270 || echec "\"effacer\" does not clear the ink"

vitesse 664 Home     # "très lent": 300 ms a dot
debut=${EPOCHREALTIME/./}
cliquer 708 674      # "écrire"
attendre "$DELAI" point_rouge || echec "no red dot at \"très lent\""
# Dot 10 comes nine steps of 300 ms after the click at the soonest (at
# "normal" it would come in well under a second); a busy machine only
# makes it later.
attendre "$DELAI" noir 141 191 || echec "dot 10 is never inked at \"très lent\""
(( ${EPOCHREALTIME/./} - debut >= 2700000 )) || echec "\"très lent\" is not slow"

# " tracé en continu", then "rapide": the tracing ends and starts afresh.
cliquer 565 685
vitesse 664 r        # "rapide"
attendre "$DELAI" fini 107 167 || echec "the continuous tracing does not end"
attendre "$DELAI" pas_noir 172 270 || echec "the tracing does not start again after its end"

# A click on the page margin halts it where it stands: the model then stays
# the same for longer than a dot and the pause between two tracings take,
# which a running continuous tracing never does.
immobile() {
  local avant
  avant=$(empreinte)
  sleep 0.7
  [[ "$(empreinte)" == "$avant" ]]
}
cliquer 20 600
attendre "$DELAI" immobile || echec "a click on the page margin does not halt the tracing"
cliquer 754 674
attendre_pixel 150 129 "$DISQUE" || echec "\"effacer\" does not reset a halted tracing"

# The toolbar draws on the practice sheet.
cliquer 921 674
ecrire_sur_la_feuille
import -window root "$captures/e2e-ecriture-D-tni.png" 2>/dev/null
cliquer 957 674
attendre_pixel 500 50 "$page30" || echec "the back arrow does not return to the main page"

# ---- lower-case d: bar at y 670, start disc at (149, 230), model at (53, 56).
modele_x=53 modele_y=56
cliquer 634 619
attendre_pixel 149 230 "$DISQUE" || echec "the lower-case d page is not shown"
vitesse 660 l        # "lent": 200 ms a dot
cliquer 149 230
# c(12) of the bowl at (113, 262); c(25) at the top of the stem at (155, 173).
attendre "$DELAI" noir 155 173 || echec "the stem is not inked after the bowl"
cliquer 20 600
noir 113 262 || echec "the bowl is not inked"
# Between c(24) and c(25), above the stem's ink so far: the pen was lifted.
pas_noir 153 216 || echec "ink joins the bowl to the top of the stem"
import -window root "$captures/e2e-ecriture-d.png" 2>/dev/null
cliquer 921 670
ecrire_sur_la_feuille
cliquer 957 670
attendre_pixel 500 50 "$page30" || echec "the back arrow of the lower-case d does not return"

quitter_par_entree "$pid"
echo "e2e_ecriture: ok"
