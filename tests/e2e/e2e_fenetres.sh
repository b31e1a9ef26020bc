#!/usr/bin/env bash
# What the window manager sees of the program, under a real one (openbox):
# one task bar entry for the whole program, the quit dialog with an empty
# title bar, centred by its frame at every showing, and never minimised
# alone: minimising it takes the program with it, restoring the main page
# brings it all back with the dialog in front.
set -uo pipefail
source "$(dirname "$0")/commun.sh"
dans_xvfb "$0" "$@"
preparer_programme "$1"

fenetres_visibles() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null; }
# Visible windows a task bar lists: those not marked "skip taskbar".
entrees_barre() {
  local w n=0
  for w in $(fenetres_visibles); do
    xprop -id "$w" _NET_WM_STATE | grep -q SKIP_TASKBAR || n=$((n + 1))
  done
  echo "$n"
}
etat() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
est_etat() { [[ "$(etat "$1")" == "$2" ]]; }
dialogue_visible() {
  local w
  for w in $(fenetres_visibles); do
    xwininfo -id "$w" | grep -q 'Width: 318' && { echo "$w"; return 0; }
  done
  return 1
}
# The frame's centre, from the inside's place and the frame's extents.
centre_du_cadre() {
  local x y l r t b
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$(( x - l + (l + 318 + r) / 2 )) $(( y - t + (t + 172 + b) / 2 ))"
}

lancer openbox >/dev/null 2>&1
attendre "$DELAI" xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null || echec "openbox did not start"
lancer "$programme/lecon"
attendre_demarrage 1100 400 "0,128,0" || echec "the main page is not shown"
principale=$(fenetres_visibles | head -n 1)

# Page 31 over the main page: still one task bar entry.
cliquer 931 674
attendre_pixel 60 420 "255,253,246" || echec "page 31 is not shown"
[[ $(entrees_barre) -eq 1 ]] || echec "$(entrees_barre) task bar entries with page 31 open"
touche Escape
attendre "$DELAI" eval '! pixel_est 60 420 "255,253,246"' || echec "page 31 does not close"

# The quit dialog, twice: same place, its frame centred on the screen.
touche Escape
attendre "$DELAI" dialogue_visible >/dev/null || echec "no quit dialog"
dialogue=$(dialogue_visible)
[[ -z "$(xprop -id "$dialogue" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"/\1/p')" ]] ||
  echec "the quit dialog's title is not empty: $(xprop -id "$dialogue" _NET_WM_NAME)"
[[ $(entrees_barre) -eq 1 ]] || echec "the quit dialog has a task bar entry"
# The window manager frames the dialog after it is mapped, and the program
# centres it again then: wait for that, with a deadline.
centre_a_lecran() {
  read -r cx cy <<< "$(centre_du_cadre "$dialogue")"
  (( cx >= 638 && cx <= 642 && cy >= 398 && cy <= 402 ))
}
attendre "$DELAI" centre_a_lecran || echec "frame centred at $(centre_du_cadre "$dialogue"), not 640 400"
premiere=$(centre_du_cadre "$dialogue")
touche Escape
attendre "$DELAI" eval '! dialogue_visible >/dev/null' || echec "\"non\" does not close the dialog"
touche Escape
attendre "$DELAI" dialogue_visible >/dev/null || echec "no quit dialog the second time"
meme_place() { [[ "$(centre_du_cadre "$dialogue")" == "$premiere" ]]; }
attendre "$DELAI" meme_place ||
  echec "the dialog moved between showings: $premiere, then $(centre_du_cadre "$dialogue")"

# Minimised alone by the window manager, it takes the program along...
xdotool windowminimize "$dialogue"
attendre "$DELAI" est_etat "$principale" Iconic || echec "the main page stays on screen under a minimised dialog"
# ...and the task bar entry brings everything back, the dialog in front.
xdotool windowactivate "$principale"
attendre "$DELAI" est_etat "$dialogue" Normal || echec "the dialog does not come back with the main page"
import -window root "${E2E_CAPTURES:-/tmp}/e2e-fenetres.png" 2>/dev/null
attendre_pixel 1100 400 "0,64,0" || echec "the pages are not dimmed under the restored dialog"
touche Return
attendre_fin "$pid"
code=$?
[[ $code -eq 0 ]] || echec "exit code $code"
echo "e2e_fenetres: ok"
