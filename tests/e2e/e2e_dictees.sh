#!/usr/bin/env bash
# The dictations as a teacher takes them, with real clicks and keys: main
# page -> page 31 -> dictations -> dictation 1 -> keyboard word dictation
# (listen, type, a special-character button, the faces, "exercice terminé",
# start over) -> keyboard whole dictation (a wrong text stays, the right one
# ends it) -> handwritten dictation, words and whole (listen, write a stroke
# on the ruled paper) -> back to the main page -> quit (exit code 0).
set -uo pipefail
source "$(dirname "$0")/commun.sh"
dans_xvfb "$0" "$@"
preparer_programme "$1"
captures=${E2E_CAPTURES:-/tmp}
nouveau_journal

# The lesson's items hold no capital with an accent: this copy gives the
# second item one, typed through its button (Windows-1252, CR LF).
printf 'Sur son coussin,\r\n\xC9mile et le chat\r\nronronne.\r\n' > "$programme/textes/16 prep dictee1 mots.txt"

# True when the rectangle w x h at x,y of the screen holds a dark pixel.
texte_visible() {
  local min
  min=$(import -window root -crop "$3x$4+$1+$2" -colorspace gray -format '%[fx:minima]' info: 2>/dev/null)
  awk -v m="$min" 'BEGIN { exit !(m < 0.3) }'
}
# Typed keys reach the program in order, before any later key or click.
taper() { xdotool type --delay 15 -- "$1"; }

# Faces of the keyboard dictations: the laughing face's tongue, the sad
# face's tear (fixed colours of the pictures), at the work area's top.
langue=242,109,125
larme=124,196,255
# Each face is a step the page logs ("lecon.dictee"): a face shown for one
# second could come and go between two looks at a busy machine's screen, so
# the screen is looked at until the page says the face has gone.
valider() { m=$(marque); touche Return; }
visage() { # kind x y colour what-failed
  attendre_log "$m" "$1 face" "$5"
  attendre "$DELAI" eval "pixel_est $2 $3 $4 || logue_depuis $m 'face ended'" || echec "$5 (not on the screen)"
}
visage_parti() { # x y what-failed
  attendre_log "$m" "face ended" "$3"
  attendre_pixel "$1" "$2" "255,255,255" || echec "$3"
}

lancer env QT_LOGGING_RULES="lecon.dictee.debug=true" "$programme/lecon" 2>>"$journal"
attendre_demarrage 1100 400 "0,128,0" || echec "the main page is not shown"
page30=$(pixel 500 50)
cliquer 931 674
attendre_pixel 60 420 "255,253,246" || echec "page 31 is not shown"
cliquer 400 600                                   # btnDictees
attendre_pixel 60 600 "0,128,0" || echec "the dictation menu is not shown"
attendre_pixel 60 420 "255,255,255" || echec "the menu has no white box"
cliquer 480 198                                   # btnDictee1
attendre_pixel 500 130 "255,255,255" || echec "the preparation page is not shown"
import -window root "$captures/e2e-preparation.png" 2>/dev/null

# ---- keyboard word dictation
cliquer 468 674                                   # "dictée des mots au clavier"
attendre_pixel 700 420 "255,255,255" || echec "the word dictation is not shown"
cliquer 455 406                                   # listen
taper "Sur son coussin,"
valider
visage laughing 474 277 "$langue" "no laughing face for a right item"
visage_parti 474 277 "the face stays after one second"
cliquer 455 406
cliquer 66 406                                    # "É", shown for this item only
taper "mile et le chat"
valider
visage laughing 474 277 "$langue" "the item typed with \"É\" is not right"
visage_parti 474 277 "the face stays after one second"
cliquer 455 406
taper "ronrone."
valider
visage sad 499 254 "$larme" "no sad face for a wrong item"
import -window root "$captures/e2e-dictee-faux.png" 2>/dev/null
visage_parti 499 254 "the sad face stays after one second"
texte_visible 22 89 933 281 || echec "the wrong text is not kept for correction"
touche ctrl+a
taper "ronronne."
valider
visage laughing 474 277 "$langue" "no laughing face for the last item"
attendre_pixel 640 340 "0,128,0" || echec "\"exercice terminé\" is not shown"
touche Return
attendre_pixel 640 340 "255,255,255" || echec "\"exercice terminé\" does not close"
# Started over: the first item is the one to find again.
taper "Sur son coussin,"
valider
visage laughing 474 277 "$langue" "the dictation does not start over"
touche Escape
attendre_pixel 700 420 "0,128,0" || echec "Esc does not return to the preparation page"

# ---- keyboard whole dictation
cliquer 549 674                                   # "dictée entière au clavier"
attendre_pixel 500 60 "255,255,255" || echec "the whole dictation is not shown"
cliquer 292 427                                   # "début de la dictée"
taper "Sur son coussin, le chat"
valider
visage sad 499 198 "$larme" "no sad face for a wrong text"
visage_parti 499 198 "the sad face stays after one second"
texte_visible 25 52 927 350 || echec "the wrong text is not kept for correction"
taper " Minus ronronne."
valider
visage laughing 474 221 "$langue" "no laughing face for the right text"
attendre_pixel 640 340 "0,128,0" || echec "\"exercice terminé\" is not shown"
touche Return
attendre_pixel 640 340 "255,255,255" || echec "\"exercice terminé\" does not close"
touche Escape
attendre_pixel 500 60 "0,128,0" || echec "Esc does not return to the preparation page"

# ---- handwritten dictation, words then whole: a stroke on the ruled paper
ecrire() { # x0 y0 x1 y1
  cliquer 921 674                                 # btnEdit opens the tools
  xdotool mousemove "$1" "$2" mousedown 1 mousemove $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 )) \
    mousemove "$3" "$4" mouseup 1
  attendre_pixel $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 )) "0,0,0" || echec "the pen does not write"
}
for bouton in 635 730; do                         # "dictée manuscrite des mots", "... entière"
  cliquer "$bouton" 674
  attendre_pixel 68 97 "4,51,255" || echec "no ruled paper"
  attendre_pixel 150 620 "0,128,0" || echec "the listening bar is not in the page colour"
  cliquer 264 627                                 # "début de la dictée"
  if [[ $bouton == 730 ]]; then
    cliquer 751 627                               # "relecture", whole dictation only
  fi
  ecrire 300 300 400 340
  [[ $bouton == 730 ]] && import -window root "$captures/e2e-manuscrite.png" 2>/dev/null
  touche Escape
  attendre_pixel 500 130 "255,255,255" || echec "Esc does not return to the preparation page"
done

# Back: preparation page -> menu -> page 31 -> main page.
touche Escape
attendre_pixel 60 420 "255,255,255" || echec "Esc does not return to the menu"
cliquer 956 674
attendre_pixel 60 420 "255,253,246" || echec "the menu's back arrow does not return to page 31"
cliquer 956 674
attendre_pixel 500 50 "$page30" || echec "page 31's back arrow does not return to the main page"

quitter_par_entree "$pid"
echo "e2e_dictees: ok"
