#!/usr/bin/env bash
# The real program under a file-size limit (as "ulimit -f" or a quota sets
# it): it must start although it cannot write its instance lock, and
# "valider" in the settings dialog must show "Disque plein" naming the file
# and keep the dialog open instead of the system ending the lesson (SIGXFSZ,
# exit 153).
set -uo pipefail
source "$(dirname "$0")/commun.sh"
dans_xvfb "$0" "$@"
preparer_programme "$1"
printf '0\r\n0\r\n32768\r\n255\r\n16777215\r\n' >"$programme/param.ini"

fenetres() { xdotool search --onlyvisible --name '.' 2>/dev/null | sort; }

# 1. No byte may be written: the lock's process number is not, the lesson starts.
lancer prlimit --fsize=0 "$programme/lecon"
attendre_pixel 1100 400 "0,128,0" || echec "no main page under a zero file-size limit (still running: $(kill -0 $pid 2>/dev/null && echo yes || echo no))"
quitter_par_entree "$pid"

# 2. A few bytes only: the lock fits, a new param.ini does not. Its log goes
# through a pipe, which the limit does not cut.
nouveau_journal
lancer prlimit --fsize=16 "$programme/lecon" 2> >(cat >>"$journal")
attendre_pixel 1100 400 "0,128,0" || echec "no main page under a 16-byte file-size limit"
cliquer 90 674
attendre_pixel 1100 400 "0,64,0" || echec "the pages are not dimmed under the settings"
id=$(attendre_fenetre '^param') || echec "no settings dialog"
eval "$(xdotool getwindowgeometry --shell "$id")"
avant=$(fenetres)
cliquer $((X + 355)) $((Y + 434)) # "valider"
# The error box comes over the dialog; the lesson lives on.
attendre "$DELAI" eval '[[ "$(fenetres)" != "$avant" ]] || ! kill -0 '"$pid" ||
  echec "no error box after \"valider\""
kill -0 "$pid" 2>/dev/null || { wait "$pid"; echec "the lesson ended (exit $?) on \"valider\""; }
import -window root "${E2E_CAPTURES:-/tmp}/e2e-limitetaille.png" 2>/dev/null
nouvelle=$(comm -13 <(echo "$avant") <(fenetres) | head -n 1)
[[ "$(xdotool getwindowname "$nouvelle" 2>/dev/null)" == lecon ]] ||
  echec "the new window is not the lesson's error box: $(xdotool getwindowname "$nouvelle" 2>/dev/null)"
attendre_log 0 "error box: Disque plein : « $(basename "$programme")/param.ini »\.$" \
  "the box does not say that the disk is full for param.ini: $(grep 'error box' "$journal")"
[[ "$(tr -d '\r' <"$programme/param.ini" | paste -sd' ')" == "0 0 32768 255 16777215" ]] ||
  echec "param.ini changed: $(tr -d '\r' <"$programme/param.ini" | paste -sd' ')"
[[ -z "$(find "$programme" -maxdepth 1 -name 'param.ini.*')" ]] || echec "a temporary file was left"
# OK closes the box; the dialog is still there, and Esc closes it.
xdotool windowactivate --sync "$nouvelle" 2>/dev/null
xdotool key --clearmodifiers Return
attendre "$DELAI" eval '! xdotool search --onlyvisible --name "^lecon$" 2>/dev/null | grep -qx '"$nouvelle" ||
  echec "the error box did not close"
xdotool search --onlyvisible --name '^param' >/dev/null 2>&1 || echec "the settings dialog closed on the error"
touche Escape $((X + 200)) $((Y + 200))
attendre_pixel 1100 400 "0,128,0" || echec "the settings dialog did not close"
quitter_par_entree "$pid"
echo "e2e_limitetaille: ok"
