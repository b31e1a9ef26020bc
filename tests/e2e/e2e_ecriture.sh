#!/usr/bin/env bash
# The two letter-writing pages as a teacher uses them, with real clicks:
# the start disc, the red dot inking the model, the finished letter, the
# speeds, the continuous tracing, a halt by a click on the page margin,
# "effacer", writing on the practice sheet, and back to the main page; then
# the lower-case d with its pen lift between the bowl and the stem.
#
# What the tracing does over time (its speed, where it stands, its end, a
# halt) is read from the page's own log ("lecon.ecriture"), never guessed
# from how long the test has waited: a busy machine only makes it slower.
set -uo pipefail
source "$(dirname "$0")/commun.sh"
dans_xvfb "$0" "$@"
preparer_programme "$1"
captures=${E2E_CAPTURES:-/tmp}
nouveau_journal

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
empreinte_modele() { empreinte "$modele_x" "$modele_y" "$modele_l" "$modele_h"; }
# The model no longer changes: two looks in a row see the same picture.
modele_immobile() {
  local a
  a=$(empreinte_modele)
  [[ "$(empreinte_modele)" == "$a" ]]
}
pas_noir() { [[ "$(pixel "$1" "$2")" != "$NOIR" ]]; }
noir() { [[ "$(pixel "$1" "$2")" == "$NOIR" ]]; }
# The end of a tracing on the screen: the last dot's place inked and no red
# dot around it (the last two dots show until the end).
fini() { # x y
  local t
  t=$(import -window root -crop "31x31+$(($1 - 15))+$(($2 - 15))" -depth 8 txt:- 2>/dev/null)
  grep -q '^15,15: .*#000000' <<<"$t" && ! grep -q '#FF0000' <<<"$t"
}

# ---- the page's log (read with the helpers of commun.sh)
# The number of the last dot the tracing reached since a mark.
dernier_point() { depuis "$1" | sed -n 's/.* dot \([0-9]*\)$/\1/p' | tail -n 1; }

# Picks a speed in the opened list with one key: Home "très lent", End
# "très rapide", or the first letter of "lent" or "rapide"; waits until the
# page has taken its interval.
vitesse() { # y key interval-ms
  local m
  m=$(marque)
  cliquer 620 "$1"
  touche "$2"
  touche Return
  attendre_log "$m" "one dot every $3 ms" "the speed of $3 ms is not taken"
}
ecrire_sur_la_feuille() {
  xdotool mousemove 600 350 mousedown 1 mousemove 630 350 mousemove 660 350 mousemove 700 350 mouseup 1
  attendre "$DELAI" noir 650 350 || echec "the pen does not write on the practice sheet"
}

lancer env QT_LOGGING_RULES="lecon.ecriture.debug=true" "$programme/lecon" 2>>"$journal"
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
m=$(marque)
debut=$m
cliquer 150 129
attendre_log "$m" "TFEcritureLettre1 start: 88 dots, one every 70 ms" "a click on the start disc does not start the tracing"
attendre "$DELAI" point_rouge || echec "no red dot runs after a click on the start disc"
attendre "$DELAI" noir 140 253 || echec "the pen does not ink the model"
[[ "$(pixel 150 129)" == "$DISQUE" ]] && echec "the start disc stays during the tracing"
# "très rapide" (1 ms a dot) takes effect at once and ends the tracing.
vitesse 664 End 1
# A machine busy enough may have let the tracing end at its own pace before:
# its end is looked for since its start.
attendre_log "$debut" "TFEcritureLettre1 finished" "the tracing does not end at \"très rapide\""
attendre "$DELAI" fini 107 167 || echec "the end of the tracing does not show the finished letter"
[[ "$(pixel 150 129)" == "$DISQUE" ]] && echec "the start disc is back after the end"
import -window root "$captures/e2e-ecriture-D.png" 2>/dev/null

m=$(marque)
cliquer 754 674 # "effacer"
attendre_log "$m" "TFEcritureLettre1 cleared" "\"effacer\" is not taken"
attendre_pixel 150 129 "$DISQUE" || echec "\"effacer\" does not bring the start disc back"
attendre "$DELAI" pas_noir 172 270 || echec "\"effacer\" does not clear the ink"

# "très lent": the tracing that "écrire" starts moves one dot every 300 ms.
vitesse 664 Home 300
m=$(marque)
cliquer 708 674 # "écrire"
attendre_log "$m" "TFEcritureLettre1 start: 88 dots, one every 300 ms" "\"très lent\" is not slow"
attendre "$DELAI" point_rouge || echec "no red dot at \"très lent\""

# " tracé en continu", then "rapide": the tracing ends and starts afresh.
cliquer 565 685
vitesse 664 r 30 # "rapide"
attendre_log "$m" "TFEcritureLettre1 finished, again in 500 ms" "the continuous tracing does not end or is not continuous"
fin=$(marque)
attendre_log "$fin" "TFEcritureLettre1 start: 88 dots" "the tracing does not start again after its end"
attendre "$DELAI" point_rouge || echec "no red dot runs in the repeated tracing"

# A click on the page margin halts it where it stands: the timer stays on
# with an interval of 0, no dot is reached after it, the model keeps still.
m=$(marque)
cliquer 20 600
attendre_log "$m" "TFEcritureLettre1 halted after dot [0-9]*, one dot every 0 ms" "a click on the page margin does not halt the tracing"
arret=$(marque)
attendre "$DELAI" modele_immobile || echec "the model still changes after a halt"
[[ -z "$(dernier_point "$arret")" ]] || echec "the tracing goes on after a halt"
m=$(marque)
cliquer 754 674
attendre_log "$m" "TFEcritureLettre1 cleared" "\"effacer\" is not taken on a halted tracing"
[[ -z "$(dernier_point "$arret")" ]] || echec "the tracing went on after a halt"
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
vitesse 660 l 200 # "lent"
# The pen lifts between the bowl's end, c(24) at (152, 234), and the stem's
# top, c(25) at (155, 173): the stroke between them would pass (153, 226),
# which the stem's own ink reaches only with dot 34. So the tracing is halted
# once the stem has begun (dot 26 reached: dot 25 no longer covers its ink)
# and looked at while it stands before dot 34; a machine too busy to halt it
# in time tries again.
essais=0
while :; do
  essais=$((essais + 1))
  m=$(marque)
  if (( essais == 1 )); then
    cliquer 149 230
  else
    cliquer 708 670 # "écrire": from dot 1, halted until a speed is chosen
    vitesse 660 l 200
  fi
  attendre_log "$m" "TFEcritureLettre2 start: 51 dots" "the lower-case d's tracing does not start"
  attendre_log "$m" "TFEcritureLettre2 dot 26$" "the tracing does not reach the stem"
  cliquer 20 600
  attendre_log "$m" "TFEcritureLettre2 halted after dot" "a click on the margin does not halt the lower-case d"
  arret=$(dernier_point "$m")
  (( arret < 34 )) && break
  (( essais < 3 )) || echec "the tracing could not be halted before dot 34 in $essais tries"
  echo "e2e_ecriture: halted after dot $arret, too late to look at the pen lift; again"
done
attendre "$DELAI" noir 155 173 || echec "the stem's top is not inked"
attendre "$DELAI" modele_immobile || echec "the model still changes after a halt"
noir 113 262 || echec "the bowl is not inked"
pas_noir 153 226 || echec "ink joins the bowl to the top of the stem (halted at dot $arret)"
import -window root "$captures/e2e-ecriture-d.png" 2>/dev/null
cliquer 921 670
ecrire_sur_la_feuille
cliquer 957 670
attendre_pixel 500 50 "$page30" || echec "the back arrow of the lower-case d does not return"

quitter_par_entree "$pid"
echo "e2e_ecriture: ok"
