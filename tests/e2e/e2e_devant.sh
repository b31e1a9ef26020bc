#!/usr/bin/env bash
# The page in front has the keyboard, without a window manager: the program
# alone gives the focus and stacks its windows. A page closed while the lesson
# was minimised (which, without a window manager, leaves every window on the
# screen) stays closed when a second start brings the lesson back: it must not
# come back on the screen, where the program no longer counts it, over the
# pages below it once the page above it closes, and keep the keys from the
# page in front.
set -uo pipefail
source "$(dirname "$0")/commun.sh"
dans_xvfb "$0" "$@"
preparer_programme "$1"
nouveau_journal

fenetres() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null; }
montrees() { (( $(fenetres | wc -l) == $1 )); }
# Minimised, as the program tells the window manager (there is none to act).
iconique() { xprop -id "$1" WM_HINTS 2>/dev/null | grep -q 'Iconic State'; }

lancer "$programme/lecon" 2>>"$journal"
attendre_demarrage 1100 400 "0,128,0" || echec "the main page is not shown"
principale=$(fenetres)
[[ $(wc -l <<< "$principale") -eq 1 ]] || echec "the start shows more than the main page: $principale"

# The articulation page, minimised with the lesson by its reduce button, then
# closed with Esc.
cliquer 500 522
attendre "$DELAI" montrees 2 || echec "the articulation page is not shown"
articulation=$(fenetres | grep -vx "$principale")
cliquer 54 675
attendre "$DELAI" iconique "$articulation" || echec "the reduce button does not minimise the lesson"
touche Escape 640 400
attendre "$DELAI" montrees 1 || echec "Esc does not close the articulation page"

# Page 31; a second start brings the lesson back, page 31 in front. It is
# answered once the running copy has brought itself back.
cliquer 931 675
attendre_pixel 60 420 "255,253,246" || echec "page 31 is not shown"
repond || echec "the lesson does not answer a second start"
iconique "$principale" && echec "the second start leaves the main page minimised"
fenetres | grep -qx "$articulation" &&
  echec "the second start shows again the articulation page closed while the lesson was minimised"

# Esc closes page 31: the main page alone is left, and takes the keys.
touche Escape 640 400
attendre "$DELAI" montrees 1 || echec "Esc does not close page 31 (shown: $(fenetres | paste -sd ' '))"
[[ "$(fenetre_sous 1100 400)" == "$principale" ]] || echec "the main page is not in front"
quitter_par_entree "$pid"
echo "e2e_devant: ok"
