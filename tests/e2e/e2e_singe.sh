#!/usr/bin/env bash
# Monkey run: for a fixed time, random clicks, drags and keys (Esc, Enter,
# letters, arrows) across whatever page is reached, from a printed seed.
# Checks that the program never dies, keeps answering (a second start must be
# answered by the running copy), does not gain memory on pages it has shown
# before, and ends with exit code 0 through the quit question. A quit reached
# by chance ("oui") is a good end too: the program is started again and the
# run goes on.
#
# Memory: a page keeps what it builds at its first showing (pictures,
# layouts, texts) for the life of the program, and a long run reaches page
# after page for the first time: no leak, but memory that grows. So what is
# bounded is what the program gains on what it has shown before: a tour of
# the pages of the main page and page 31, made twice at the first start,
# must gain next to nothing the second time; then, after the tour that each
# later start makes too, what each copy of the program gains in the actions
# that show nothing for the first time is added up.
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

# The sanitised program holds freed memory back to catch late uses (256 MB
# by default, reached little by little): given a small hold unless the
# caller chose one, it can be reached again at any time, so the memory
# bounds below leave that room too (`reserve`, kB). Its leaks themselves are
# told at its end by the sanitizer, which then fails the quit's exit code.
reserve=0
if grep -qa __asan_init "$programme/lecon"; then
  [[ "${ASAN_OPTIONS:-}" == *quarantine_size_mb=* ]] ||
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"
  reserve=$(sed -n 's/.*quarantine_size_mb=\([0-9]*\).*/\1/p' <<< "$ASAN_OPTIONS")
  reserve=$((${reserve:-0} * 1024))
fi

touches=(Escape Escape Return space Tab Left Right Up Down a e i o u n l m s t)
actions=0
clics=0
glisses=0
frappes=0
quittes=0
secondes=0
memoire=()

rss_ko() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status" 2>/dev/null; }
# The interface thread waits for events again: the last action was handled
# (or the program is gone, which verifier_vivant then tells).
au_repos() { [[ "$(awk '{ print $3 }' "/proc/$pid/task/$pid/stat" 2>/dev/null || echo S)" != R ]]; }

# What the running copy has shown: each set of windows seen on the screen
# together (X ids, kept for the copy's life), so that a page seen for the
# first time, and a dialog seen for the first time over a page (the dimmed
# quit question keeps the dimmed picture of each page it covers), are told
# apart from what was shown before.
declare -A vues
premiere_fois=0
fenetres() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null; }
noter_fenetres() {
  local ensemble
  ensemble=$(fenetres | sort -n | paste -sd ' ')
  [[ -n "$ensemble" && -z "${vues[$ensemble]:-}" ]] || return 0
  vues[$ensemble]=1
  premiere_fois=1
}

# What the running copy gains on what it has shown before: after each
# action, the memory it gained is added to `gain`, unless something was
# shown for the first time in that action, in the four before it (it is seen
# on the screen some time after the program began to build it) or in the four
# after it (its first drawing may end later): an action's part waits for four
# more actions before it is counted. What a copy that quits gives back as it
# ends is not counted. Each copy has its own `gain`.
gain=0
precedent=
a_passer=0
en_attente=()
suivre_memoire() {
  local rss
  noter_fenetres
  rss=$(rss_ko "$pid")
  [[ -n "$rss" ]] || return 0
  if (( premiere_fois )); then
    premiere_fois=0
    en_attente=()
    a_passer=4
  elif (( a_passer > 0 )); then
    a_passer=$((a_passer - 1))
  elif [[ -n "$precedent" ]]; then
    en_attente+=($((rss - precedent)))
    if (( ${#en_attente[@]} > 4 )); then
      gain=$((gain + en_attente[0]))
      en_attente=("${en_attente[@]:1}")
    fi
  fi
  precedent=$rss
}

# The tour: each page that the main page and page 31 open, reached by its
# clicks from the main page and closed again with Esc; on the way, what a
# page builds on a later click than its showing: the whiteboard tools of the
# item, writing and text pages (at 922,676 on each), the sound library's
# start at the first sound (the sentence of "articulons"). A step "x,y"
# opens a window, "x,y!" not.
tour=(
  "290,135 922,676!" "282,365 922,676!" "500,522 480,345! 922,676!" # syllables, words, articulons
  "506,620 922,676!" "635,620 922,676!" "843,675 922,676!"          # writing pages, sentences
  "243,675" "362,675" "127,675" "91,675" "164,675"                  # guides, credits, settings, help
  "931,675" "931,675 400,160 922,676!" "931,675 340,400 922,676!" "931,675 400,600" # page 31: texts, dictations
)
combien() { fenetres | wc -l; }
plus_que() { (( $(combien) > $1 )); }
autant_que() { (( $(combien) == $1 )); }
faire_le_tour() {
  local chemin pas x y n ouvertes
  for chemin in "${tour[@]}"; do
    ouvertes=0
    for pas in $chemin; do
      x=${pas%%,*}
      y=${pas#*,}
      y=${y%!}
      n=$(combien)
      cliquer "$x" "$y"
      if [[ "$pas" != *! ]]; then
        attendre "$DELAI" plus_que "$n" || echec "tour: nothing opens at $x,$y (\"$chemin\")"
        ouvertes=$((ouvertes + 1))
      fi
      attendre "$DELAI" au_repos
      noter_fenetres
    done
    for ((; ouvertes > 0; ouvertes--)); do
      n=$(combien)
      touche Escape 640 400
      attendre "$DELAI" autant_que $((n - 1)) || echec "tour: Esc does not close what \"$chemin\" opened"
      attendre "$DELAI" au_repos
      noter_fenetres
    done
  done
  attendre "$DELAI" au_repos
}
# The tour's clicks are laid out for the panel at the top left, where a start
# without "param.ini" puts it; the settings dialog may move it.
panneau_en_haut_a_gauche() {
  [[ ! -e "$programme/param.ini" || "$(head -n 2 "$programme/param.ini" | tr -d '\r' | paste -sd ' ')" == "0 0" ]]
}

# A start. The memory of the copy is watched once it has shown what the tour
# shows, which is what it keeps for its life: the first copy makes the tour
# twice, and the second time must gain next to nothing, since what it gains
# is what showing a page leaks. A copy whose panel the run has moved makes
# no tour, and its memory is not watched.
copies=()
demarrer() {
  lancer "$programme/lecon" 2>>"$journal"
  # Whatever colours the run has saved, the main page covers the black screen.
  attendre "$DELAI_DEMARRAGE" couvert_ou_fini || {
    montrer_affichage
    echec "seed $graine: the main page is not shown"
  }
  kill -0 "$pid" 2>/dev/null || {
    montrer_affichage
    echec "seed $graine: the program ended at its start"
  }
  vues=()
  precedent=
  en_attente=()
  a_passer=0
  premiere_fois=0
  gain=0
  memoire+=("|")
  if ! panneau_en_haut_a_gauche; then
    suivie=0
    return 0
  fi
  suivie=1
  local avant apres
  faire_le_tour
  if (( ${#copies[@]} == 0 )); then
    avant=$(rss_ko "$pid")
    faire_le_tour
    apres=$(rss_ko "$pid")
    echo "e2e_singe: two tours of the pages, resident memory (kB) $avant after the first, $apres after the second"
    (( apres - avant <= 2048 + reserve )) ||
      echec "seed $graine: the second tour of the same pages gained $((apres - avant)) kB"
  fi
  premiere_fois=0
  suivre_memoire
  memoire+=("$precedent")
}
couvert_ou_fini() {
  local p
  p=$(pixel 1100 400)
  ! kill -0 "$pid" 2>/dev/null || [[ -n "$p" && "$p" != "0,0,0" ]]
}
# The end of a copy's watch: what it gained is kept, and bounded. Room is
# left for what a page builds on a later click than its showing (the tools
# of the pages that the tour does not reach), and for a heap whose highest
# use is reached again only now and then.
fin_de_copie() {
  if (( ! suivie )); then
    copies+=("-")
    return 0
  fi
  local d
  (( $1 )) && for d in "${en_attente[@]}"; do gain=$((gain + d)); done
  copies+=("$gain")
  (( gain <= 16384 + reserve )) ||
    echec "seed $graine: copy ${#copies[@]} gained $gain kB on what it had shown before"
}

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
    if (( code == 2 )); then
      montrer_affichage
      echec "seed $graine: a second start failed (exit code $seconde_code) after $actions actions, saying: $seconde_sortie"
    fi
    if (( SECONDS > fin )); then
      montrer_affichage
      echec "seed $graine: the lesson stopped answering after $actions actions"
    fi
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
  fin_de_copie 0
  demarrer
}

demarrer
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
  suivre_memoire
  if (( SECONDS >= prochaine_verification )); then
    verifier_reponse
    verifier_vivant
    memoire+=("$(rss_ko "$pid")")
    prochaine_verification=$((SECONDS + 4))
  fi
done

verifier_reponse
verifier_vivant
suivre_memoire
memoire+=("$precedent")
echo "e2e_singe: $actions actions ($clics clicks, $glisses drags, $frappes keys), $quittes quits by chance, $secondes second starts"
echo "e2e_singe: resident memory (kB) sampled (\"|\" a start): ${memoire[*]}"
fin_de_copie 1
echo "e2e_singe: gained on what was shown before (kB, by copy; \"-\" not watched): ${copies[*]}"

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
  attendre_changement 0 0 1280 800 "$ecran" || {
    montrer_affichage
    echec "seed $graine: Esc changes nothing (the keyboard is on window $(fenetre_focus), the window in front is $(fenetre_sous 1279 799), the program's windows on the screen are $(fenetres | paste -sd ' '))"
  }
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
montrer_affichage
echec "seed $graine: Esc never reached the quit question"
