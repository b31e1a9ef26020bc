#!/usr/bin/env bash
# The settings dialog, the help pages and the credits screen, driven with real
# clicks and keys on a 1920 x 1080 screen: offsets, "recentrer", swatches,
# "valider" into param.ini, the colour dialog, the settings help, the help of
# each page, and the credits' link handed to the desktop's browser.
set -uo pipefail
source "$(dirname "$0")/commun.sh"
# "recentrer" is checked on a classroom screen of 1920 x 1080.
ECRAN=1920x1080 dans_xvfb "$0" "$@"
preparer_programme "$1"

# The desktop's browser: a stand-in that notes the address it is asked to open.
navigateur="$programme/navigateur.sh"
printf '#!/bin/sh\necho "$1" >> "%s/ouvertes.txt"\n' "$programme" >"$navigateur"
chmod +x "$navigateur"

lancer env BROWSER="$navigateur" "$programme/lecon"
attendre_demarrage 1500 900 "0,128,0" || echec "the main page is not shown"
attendre_pixel 960 60 "255,255,255" || echec "the panel is not at 0, 0"

# The dialog "paramétrage", centred over the dimmed pages.
premiere_visible() { # title pattern: the first visible window of that title, if any
  local w
  w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [[ -n "$w" ]] && echo "$w"
}
dialogue_parametrage() { premiere_visible '^param'; }
ouvrir_parametrage() {
  cliquer "$1" "$2"
  attendre_pixel 1500 900 "$3" || echec "the pages are not dimmed under the settings"
  attendre "$DELAI" dialogue_parametrage || echec "no settings dialog"
  id=$(dialogue_parametrage)
  eval "$(xdotool getwindowgeometry --shell "$id")"
  dx=$X dy=$Y
  (( dx == (1920 - 413) / 2 && dy == (1080 - 458) / 2 )) || echec "the dialog is not centred ($dx, $dy)"
}

# 1. The vertical offset typed in: the panel moves, and stays after "annuler".
ouvrir_parametrage 90 674 "0,64,0"
cliquer $((dx + 60)) $((dy + 103))
xdotool key ctrl+a
xdotool type --delay 60 "120"
cliquer $((dx + 246)) $((dy + 434))
attendre_pixel 960 60 "0,128,0" || echec "the panel did not move down by 120"
attendre_pixel 960 180 "255,255,255" || echec "the panel is not at its new place"
[[ "$(tr -d '\r' <"$programme/param.ini" | paste -sd' ')" == "0 0 32768 255 16777215" ]] ||
  echec "\"annuler\" wrote param.ini"

# 2. "recentrer", a background and a hover swatch, "valider".
ouvrir_parametrage 90 794 "0,64,0"
cliquer $((dx + 199)) $((dy + 100))
cliquer $((dx + 194)) $((dy + 245))
cliquer $((dx + 76)) $((dy + 374))
cliquer $((dx + 355)) $((dy + 434))
attendre_pixel 20 20 "215,215,215" || echec "the main page did not turn grey"
attendre_pixel 1430 250 "255,255,255" || echec "the panel is not centred at 470, 190"
[[ "$(tr -d '\r' <"$programme/param.ini" | paste -sd' ')" == "470 190 14145495 16711680 16777215" ]] ||
  echec "param.ini holds $(tr -d '\r' <"$programme/param.ini" | paste -sd' ')"

# 3. "autres couleurs" opens the desktop's colour dialog; cancelled, nothing changes.
ouvrir_parametrage $((470 + 90)) $((190 + 674)) "108,108,108"
cliquer $((dx + 343)) $((dy + 220))
dialogue_couleurs() { premiere_visible 'Select Color|couleur'; }
attendre "$DELAI" dialogue_couleurs >/dev/null || echec "no colour dialog"
couleurs=$(dialogue_couleurs)
# Esc for the colour dialog once it has the keyboard.
attendre "$DELAI" focus_sur "$couleurs" || echec "the colour dialog never took the focus"
xdotool key --clearmodifiers Escape
attendre "$DELAI" eval '! dialogue_couleurs >/dev/null' || echec "the colour dialog stays open"
attendre_pixel $((dx + 150)) $((dy + 195)) "215,215,215" || echec "the cancelled colour dialog changed the preview"

# 4. A swatch not yet saved, the settings help, and back: the choice is still there.
cliquer $((dx + 34)) $((dy + 245))
cliquer $((dx + 63)) $((dy + 434))
attendre_pixel 960 20 "255,255,255" || echec "the settings help is not shown"
touche Escape
attendre_pixel 20 20 "108,108,108" || echec "Esc did not return to the dialog"
attendre_pixel $((dx + 150)) $((dy + 195)) "242,240,230" || echec "the unsaved swatch was lost"
touche Escape
attendre_pixel 20 20 "215,215,215" || echec "the dialog did not close"

# 5. Each page's help, and back (Esc or the back arrow).
# A help page: its white panel at 0, 0 with no bar across the bottom.
aide_et_retour() { # x y of the help button; the pixel at 960, 20 of the page to come back to; "fleche"
  cliquer "$1" "$2"
  attendre_pixel 960 20 "255,255,255" || echec "no help page from the button at $1, $2"
  attendre_pixel 500 680 "255,255,255" || echec "the help page has a bar"
  if [[ "${4:-}" == fleche ]]; then cliquer 955 674; else touche Escape; fi
  attendre_pixel 960 20 "$3" || echec "no return from the help page opened at $1, $2"
}
aide_et_retour $((470 + 163)) $((190 + 674)) "215,215,215"
cliquer $((470 + 100)) $((190 + 100))                      # the syllables page
attendre_pixel 960 20 "0,128,0" || echec "no syllables page"
aide_et_retour 93 674 "0,128,0" fleche
cliquer 532 674                                            # ordered reading of the syllables
attendre_pixel 500 680 "0,128,0" || echec "no ordered reading"
aide_et_retour 93 674 "0,128,0"
fermer_par Escape 500 400 || echec "Esc does not close the ordered reading"
cliquer 682 674                                            # flash reading of the syllables
attendre_pixel 500 680 "245,245,245" || echec "no flash reading"
aide_et_retour 93 674 "0,128,0"
fermer_par Escape 500 400 || echec "Esc does not close the flash reading"
touche Escape 500 400
attendre_pixel 20 20 "215,215,215" || echec "not back on the main page"
cliquer $((470 + 100)) $((190 + 365))                      # the words page
attendre_pixel 960 20 "0,128,0" || echec "no words page"
aide_et_retour 93 678 "0,128,0"
touche Escape
attendre_pixel 20 20 "215,215,215" || echec "not back on the main page"
cliquer $((470 + 843)) $((190 + 674))                      # the sentences page
attendre_pixel 960 20 "0,128,0" || echec "no sentences page"
aide_et_retour 93 674 "0,128,0" fleche
touche Escape
attendre_pixel 20 20 "215,215,215" || echec "not back on the main page"

# 6. The credits: the link turns blue under the mouse and is handed to the browser.
cliquer $((470 + 126)) $((190 + 674))
attendre_pixel 20 20 "255,255,255" || echec "no credits screen"
bleus() { # pixels of the link's caption that are clearly blue
  import -window root -crop 245x25+355+641 -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
    awk '$1 < 80 && $2 < 80 && $3 > 180 { n++ } END { print n + 0 }'
}
(( $(bleus) == 0 )) || echec "the link is blue before the mouse comes"
xdotool mousemove 477 653
bleu() { (( $(bleus) > 0 )); }
attendre "$DELAI" bleu || echec "the link does not turn blue"
cliquer 477 653
attendre "$DELAI" test -s "$programme/ouvertes.txt" || echec "the browser was not asked"
[[ "$(cat "$programme/ouvertes.txt")" == "https://eduscol.education.fr" ]] ||
  echec "the browser was asked for $(cat "$programme/ouvertes.txt")"
attendre_pixel 20 20 "255,255,255" || echec "the credits screen closed"
touche Escape
attendre_pixel 20 20 "215,215,215" || echec "Esc did not close the credits"

quitter_par_entree_gris() {
  touche Escape
  attendre_pixel 20 20 "108,108,108" || echec "no quit question"
  touche Return
  attendre_fin "$pid"
  local code=$?
  [[ $code -eq 0 ]] || echec "exit code $code"
}
quitter_par_entree_gris
echo "e2e_aide: ok"
