#!/usr/bin/env bash
# What the window manager sees of the program, under a real one (openbox):
# one task bar entry for the whole program, the quit dialog with an empty
# title bar, centred by its frame at every showing, and never minimised
# alone: minimising it takes the program with it, restoring the main page
# brings it all back with the dialog in front. What the dialogs ask of the
# window manager (kind, the page they belong to, which buttons). The dimmed
# pages under the quit question as they are on the screen, after a scroll.
set -uo pipefail
source "$(dirname "$0")/commun.sh"
dans_xvfb "$0" "$@"
preparer_programme "$1"
travail=$(mktemp -d)
a_supprimer "$travail"
nouveau_journal

fenetres_visibles() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null; }
# Visible windows a task bar lists: those not marked "skip taskbar".
entrees_barre() {
  local w n=0
  for w in $(fenetres_visibles); do
    xprop -id "$w" _NET_WM_STATE | grep -q SKIP_TASKBAR || n=$((n + 1))
  done
  echo "$n"
}
# What a window asks of the window manager, as xprop reads it.
propriete() { xprop -id "$1" "$2" 2>/dev/null | sed -n 's/^[^=]*= //p; s/.*window id # //p'; }
# Its kind, the window it belongs to, and its Motif hints (functions then
# decorations): move only, or move and close; border and title, no buttons.
verifier_cadre() { # window name kind functions decorations [owner]
  local type motif pour
  type=$(propriete "$1" _NET_WM_WINDOW_TYPE)
  [[ "$type" == "_NET_WM_WINDOW_TYPE_$3"* ]] || echec "$2: window type $type"
  motif=$(propriete "$1" _MOTIF_WM_HINTS)
  [[ "$motif" == "0x3, $4, $5, 0x0, 0x0" ]] || echec "$2: Motif hints $motif, expected 0x3, $4, $5"
  if [[ -n "${6:-}" ]]; then
    pour=$(propriete "$1" WM_TRANSIENT_FOR)
    [[ -n "$pour" && $((pour)) -eq $6 ]] || echec "$2: transient for ${pour:-nothing}, not the page in front ($6)"
  fi
  # What the window manager took of it: never resized nor maximised.
  ! propriete "$1" _NET_WM_ALLOWED_ACTIONS | grep -q 'RESIZE\|MAXIMIZE' ||
    echec "$2 may be resized: $(propriete "$1" _NET_WM_ALLOWED_ACTIONS)"
}
etat() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
est_etat() { [[ "$(etat "$1")" == "$2" ]]; }
# The visible window of the program with that inside width.
fenetre_de_largeur() {
  local w
  for w in $(fenetres_visibles); do
    xwininfo -id "$w" | grep -q "Width: $1\$" && { echo "$w"; return 0; }
  done
  return 1
}
dialogue_visible() { fenetre_de_largeur 318; }
# The program's window in front: the last shown one of the window manager's
# stacking list.
fenetre_devant() {
  local w visibles
  visibles=$(fenetres_visibles)
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/.*# //; s/,//g' | tr ' ' '\n' | tac); do
    grep -qx "$((w))" <<< "$visibles" && { echo "$((w))"; return 0; }
  done
  return 1
}
# A key for the program's window in front, sent once that window has the
# keyboard: the window manager gives it some time after the window shows,
# and a key sent before goes to the page below, or nowhere.
clavier_devant() { local d; d=$(fenetre_devant) && [[ "$(fenetre_focus)" == "$d" ]]; }
touche_devant() { # key
  attendre "$DELAI" clavier_devant || echo "the window in front never took the focus" >&2
  xdotool key --clearmodifiers "$1"
}
# The frame's centre, from the inside's place and the frame's extents.
centre_du_cadre() {
  local x y l r t b
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$(( x - l + (l + 318 + r) / 2 )) $(( y - t + (t + 172 + b) / 2 ))"
}

# Openbox announces itself (_NET_SUPPORTING_WM_CHECK) before it handles
# windows, and a window mapped while it is still starting is lost: the
# lesson was seen alive with its main page never shown, on a busy machine.
# A probe window goes first, mapped again each second while openbox does not
# list it among the windows it manages; once it does, the probe is closed
# and the lesson starts.
geree() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -qw "$(printf '0x%x' "$1")"; }
sonde_geree() {
  sonde=$(xdotool search --name '^e2e-sonde$' 2>/dev/null | head -n 1)
  [[ -n "$sonde" ]] || return 1
  geree "$sonde" && return 0
  if (( SECONDS >= remise )); then
    xdotool windowmap "$sonde" 2>/dev/null
    remise=$((SECONDS + 1))
  fi
  return 1
}
# Openbox has ended, or has announced itself (xprop says "not found", and
# succeeds, while it has not). What openbox says goes to the log that a
# failure shows.
annonce_ou_fini() {
  ! kill -0 "$openbox" 2>/dev/null || xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
openbox_fini() {
  kill -0 "$openbox" 2>/dev/null && return 1
  montrer_affichage
  wait "$openbox"
  echec "openbox ended (exit code $?)"
}
lancer openbox >>"$journal" 2>&1
openbox=$pid
attendre "$DELAI" annonce_ou_fini || echec "openbox did not start"
openbox_fini
lancer xmessage -title e2e-sonde -geometry +0+0 sonde >/dev/null 2>&1
remise=$((SECONDS + 1))
attendre "$DELAI" sonde_geree || {
  openbox_fini
  montrer_affichage
  echec "openbox manages no window"
}
kill "$pid"
attendre "$DELAI" eval '! geree "$sonde"' || echec "openbox keeps the closed probe window"
lancer "$programme/lecon" 2>>"$journal"
attendre_demarrage 1100 400 "0,128,0" || echec "the main page is not shown"
principale=$(fenetres_visibles | head -n 1)
page30=$(pixel 500 50)

# Page 31 over the main page: still one task bar entry.
cliquer 931 674
attendre_pixel 60 420 "255,253,246" || echec "page 31 is not shown"
[[ $(entrees_barre) -eq 1 ]] || echec "$(entrees_barre) task bar entries with page 31 open"
touche_devant Escape
attendre "$DELAI" eval '! pixel_est 60 420 "255,253,246"' || echec "page 31 does not close"

# The settings dialog: a tool window of the main page with a close box only.
cliquer 91 675
attendre "$DELAI" fenetre_de_largeur 413 >/dev/null || echec "no settings dialog"
verifier_cadre "$(fenetre_de_largeur 413)" "the settings dialog" UTILITY 0x24 0xa "$principale"
import -window root "${E2E_CAPTURES:-/tmp}/e2e-fenetres-param.png" 2>/dev/null
touche_devant Escape
attendre "$DELAI" eval '[[ -z "$(fenetre_de_largeur 413)" ]]' || echec "Esc does not close the settings dialog"
attendre_pixel 1100 400 "0,128,0" || echec "the pages stay dimmed after the settings dialog"

# A reading scrolled down three times and back with "recentrer": the quit
# question dims the page as it is on the screen, its item where it stands.
# The work area above the place of the quit dialog: the box that holds its
# dark text ("WxH+X+Y"), and its pixels.
ZONE=940x180+20+115
texte_du_travail() {
  import -window root -crop $ZONE +repage miff:- 2>/dev/null |
    convert - -colorspace gray -threshold 25% -format '%@' info: 2>/dev/null
}
texte_est() { [[ "$(texte_du_travail)" == "$1" ]]; }
# The screen there now is the picture $1 darkened to half, to the rounding.
assombrie_a_moitie() {
  import -window root -crop $ZONE +repage "$travail/assombrie.miff" 2>/dev/null &&
    convert "$1" -evaluate divide 2 "$travail/moitie.miff" &&
    [[ "$(compare -metric AE -fuzz 1% "$travail/moitie.miff" "$travail/assombrie.miff" null: 2>&1)" == 0 ]]
}
cliquer 282 365
attendre_pixel 500 50 "0,128,0" || echec "the words page is not shown"
cliquer 531 678
attendre_pixel 500 500 "0,128,0" || echec "the reading page is not shown"
cliquer 770 674 # "commencer"
attendre "$DELAI" eval '[[ "$(texte_du_travail)" != 0x0+* ]]' || echec "\"commencer\" shows no item"
chez_soi=$(texte_du_travail)
read -r _ y0 < <(sed 's/.*+\([0-9]*\)+\([0-9]*\)$/\1 \2/' <<< "$chez_soi")
for i in 1 2 3; do
  cliquer 842 675
  attendre "$DELAI" eval '[[ "$(texte_du_travail)" == *+$((y0 + 20 * i)) ]]' ||
    echec "scroll $i: the item is at $(texte_du_travail), from $chez_soi"
done
cliquer 880 675 # "recentrer"
attendre "$DELAI" texte_est "$chez_soi" || echec "\"recentrer\" leaves the item at $(texte_du_travail)"
import -window root -crop $ZONE +repage "$travail/ecran.miff" 2>/dev/null
cliquer 21 675 # quit
attendre "$DELAI" dialogue_visible >/dev/null || echec "no quit question over the reading"
attendre_pixel 1100 400 "0,64,0" || echec "the reading is not dimmed under the quit question"
import -window root "${E2E_CAPTURES:-/tmp}/e2e-fenetres-assombrie.png" 2>/dev/null
attendre "$DELAI" assombrie_a_moitie "$travail/ecran.miff" ||
  echec "the dimmed reading is not the screen darkened: $(compare -metric AE -fuzz 1% "$travail/moitie.miff" "$travail/assombrie.miff" null: 2>&1) pixels differ"
touche_devant Escape
attendre "$DELAI" eval '[[ -z "$(dialogue_visible)" ]]' || echec "\"non\" does not close the quit question"
attendre_pixel 1100 400 "0,128,0" || echec "the reading stays dimmed after \"non\""
touche_devant Escape
attendre_pixel 500 500 "255,255,255" || echec "Esc does not return to the words page"
cliquer 959 678
attendre_pixel 500 50 "$page30" || echec "the back arrow does not return to the main page"

# The quit dialog, twice: same place, its frame centred on the screen.
touche_devant Escape
attendre "$DELAI" dialogue_visible >/dev/null || echec "no quit dialog"
dialogue=$(dialogue_visible)
verifier_cadre "$dialogue" "the quit dialog" DIALOG 0x4 0xa "$principale"
import -window root "${E2E_CAPTURES:-/tmp}/e2e-fenetres-quitter.png" 2>/dev/null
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
touche_devant Escape
attendre "$DELAI" eval '! dialogue_visible >/dev/null' || echec "\"non\" does not close the dialog"
touche_devant Escape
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
touche_devant Return
attendre_fin "$pid"
code=$?
[[ $code -eq 0 ]] || echec "exit code $code"

# The error box of a bad "param.ini", before any page is shown: a dialog
# with its close box and window menu, nothing more.
printf '40\r\n30\r\n255\r\nabc\r\n16777215\r\n' > "$programme/param.ini"
lancer "$programme/lecon" 2>>"$journal"
attendre "$DELAI" eval '[[ -n "$(fenetres_visibles)" ]]' || echec "no error box for a bad param.ini"
boite=$(fenetres_visibles | head -n 1)
verifier_cadre "$boite" "the error box" DIALOG 0x24 0x1a
import -window root "${E2E_CAPTURES:-/tmp}/e2e-fenetres-erreur.png" 2>/dev/null
touche_devant Return
attendre_pixel 1100 400 "255,0,0" || echec "the main page does not follow the error box"
touche_devant Escape
attendre "$DELAI" dialogue_visible >/dev/null || echec "no quit dialog after the error box"
touche_devant Return
attendre_fin "$pid"
code=$?
[[ $code -eq 0 ]] || echec "exit code $code after the error box"
echo "e2e_fenetres: ok"
