#!/usr/bin/env bash
# Monkey run: for a fixed time, random clicks, drags and keys (Esc, Enter,
# letters, arrows) across whatever page is reached, from a printed seed.
# Checks that the program never dies, keeps answering (a second start must be
# answered by the running copy), keeps its memory flat, and ends with exit
# code 0 through the quit question. A quit reached by chance ("oui") is a
# good end too: the program is started again and the run goes on.
#
#   e2e_singe.sh <program folder>
#   SINGE_GRAINE=<seed>  SINGE_DUREE=<seconds>  (defaults: a fixed seed, 20 s)
set -uo pipefail
source "$(dirname "$0")/commun.sh"
dans_xvfb "$0" "$@"
preparer_programme "$1"
journal=$(mktemp)
a_supprimer "$journal"

graine=${SINGE_GRAINE:-1604}
duree=${SINGE_DUREE:-20}
echo "e2e_singe: seed $graine, $duree s (SINGE_GRAINE=$graine SINGE_DUREE=$duree to replay)"
RANDOM=$graine

touches=(Escape Escape Return space Tab Left Right Up Down a e i o u n l m s t)
actions=0
clics=0
glisses=0
frappes=0
quittes=0
secondes=0
memoire=()

demarrer() {
  lancer "$programme/lecon" 2>>"$journal"
  # Whatever colours the run has saved, the main page covers the black screen.
  attendre "$DELAI_DEMARRAGE" couvert_ou_fini || echec "seed $graine: the main page is not shown"
}
couvert_ou_fini() {
  local p
  p=$(pixel 1100 400)
  ! kill -0 "$pid" 2>/dev/null || [[ -n "$p" && "$p" != "0,0,0" ]]
}

rss_ko() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status" 2>/dev/null; }
# The interface thread waits for events again: the last action was handled
# (or the program is gone, which verifier_vivant then tells).
au_repos() { [[ "$(awk '{ print $3 }' "/proc/$pid/task/$pid/stat" 2>/dev/null || echo S)" != R ]]; }

# A second start must be answered by the running copy (its interface thread
# takes the hand-over), which also brings a minimised lesson back.
verifier_reponse() {
  local fin=$((SECONDS + DELAI)) code
  secondes=$((secondes + 1))
  while :; do
    repond_une_fois
    code=$?
    (( code == 0 )) && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      # The running copy had just been told "oui": this start found no copy
      # and ran as the lesson itself until the timeout ended it.
      echo "e2e_singe: a second start met a lesson that was quitting"
      return 0
    fi
    (( code == 2 )) && echec "seed $graine: a second start failed after $actions actions"
    (( SECONDS <= fin )) || echec "seed $graine: the lesson stopped answering after $actions actions"
  done
}

# Handles an end of the program: exit code 0 is the quit question answered
# "oui"; anything else is a death.
verifier_vivant() {
  kill -0 "$pid" 2>/dev/null && return 0
  wait "$pid"
  local code=$?
  [[ $code -eq 0 ]] || echec "seed $graine: the program died (exit code $code) after $actions actions"
  quittes=$((quittes + 1))
  demarrer
}

demarrer
sleep 1
memoire+=("$(rss_ko "$pid")")
debut=$SECONDS
prochaine_verification=$((SECONDS + 4))
while (( SECONDS - debut < duree )); do
  choix=$((RANDOM % 100))
  if (( choix < 40 )); then # the bottom bar, where most buttons are
    xdotool mousemove $((RANDOM % 980)) $((653 + RANDOM % 45)) click 1
    clics=$((clics + 1))
  elif (( choix < 70 )); then # anywhere on the page panel
    xdotool mousemove $((RANDOM % 980)) $((RANDOM % 700)) click 1
    clics=$((clics + 1))
  elif (( choix < 75 )); then # anywhere on the screen
    xdotool mousemove $((RANDOM % 1280)) $((RANDOM % 800)) click 1
    clics=$((clics + 1))
  elif (( choix < 85 )); then # a drag, as a pen stroke
    xdotool mousemove $((RANDOM % 980)) $((RANDOM % 700)) mousedown 1 \
      mousemove $((RANDOM % 980)) $((RANDOM % 700)) mousemove $((RANDOM % 980)) $((RANDOM % 700)) mouseup 1
    glisses=$((glisses + 1))
  else
    xdotool key --clearmodifiers "${touches[RANDOM % ${#touches[@]}]}"
    frappes=$((frappes + 1))
  fi
  actions=$((actions + 1))
  attendre "$DELAI" au_repos
  verifier_vivant
  if (( SECONDS >= prochaine_verification )); then
    verifier_reponse
    verifier_vivant
    memoire+=("$(rss_ko "$pid")")
    prochaine_verification=$((SECONDS + 4))
  fi
done

verifier_reponse
verifier_vivant
memoire+=("$(rss_ko "$pid")")
echo "e2e_singe: $actions actions ($clics clicks, $glisses drags, $frappes keys), $quittes quits by chance, $secondes second starts"
echo "e2e_singe: resident memory (kB) sampled: ${memoire[*]}"
# Flat: the last sample within half again the first, plus room for caches
# (pages draw their snapshots on first use). Samples of restarted copies are
# compared to the first as well.
premiere=${memoire[0]}
derniere=${memoire[-1]}
(( derniere <= premiere * 3 / 2 + 60000 )) ||
  echec "seed $graine: memory grew from $premiere kB to $derniere kB"

# The end: Esc closes page after page; on the main page it asks the dimmed
# quit question (every colour halved), answered "oui" with Enter.
moitie() { # "r,g,b" "r,g,b": is the second the first dimmed to 50 %?
  awk -F, -v a="$1" -v b="$2" 'BEGIN {
    split(a, x, ","); split(b, y, ",");
    if (x[1] + x[2] + x[3] < 30) exit 1;
    for (i = 1; i <= 3; i++) { d = y[i] - x[i] / 2; if (d > 1 || d < -1) exit 1 }
    exit 0 }'
}
# Each Esc changes the screen: a page closes, or the quit question comes.
for ((essai = 0; essai < 40; essai++)); do
  avant=$(pixel 1279 799)
  ecran=$(empreinte 0 0 1280 800)
  touche Escape 1279 799
  attendre_changement 0 0 1280 800 "$ecran" || echec "seed $graine: Esc changes nothing"
  verifier_vivant
  if moitie "$avant" "$(pixel 1279 799)"; then
    touche Return 640 400
    attendre_fin "$pid"
    code=$?
    [[ $code -eq 0 ]] || echec "seed $graine: exit code $code through the quit question"
    echo "e2e_singe: ok"
    exit 0
  fi
done
echec "seed $graine: Esc never reached the quit question"
