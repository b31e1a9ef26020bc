# Helpers of the end-to-end checks: they drive the real program in a real X
# server (Xvfb), with real keys and clicks, and read the screen's pixels.
# Nothing sleeps a fixed time and looks once: every step polls for the screen
# it expects until a deadline, so a quiet machine runs fast and a busy one
# only waits longer.

# Seconds an expected screen may take to come. Polling makes a generous
# deadline free on a quiet machine; a busy one (every check starts at once
# under ctest -j, each with its own X server, while builds run) only waits
# longer. A start of the program is waited for as long as it lives, up to
# DELAI_DEMARRAGE: a program that dies fails at once.
DELAI=${E2E_DELAI:-60}
DELAI_DEMARRAGE=${E2E_DELAI_DEMARRAGE:-180}

# What the script started and made is stopped and removed when it ends, on a
# failure too: a lesson left running would meet the next run.
E2E_PIDS=()
E2E_A_SUPPRIMER=()
nettoyer() {
  local p
  for p in "${E2E_PIDS[@]}"; do
    kill -0 "$p" 2>/dev/null || continue
    kill -TERM "$p" 2>/dev/null
    attendre 10 eval "! kill -0 $p 2>/dev/null" || kill -KILL "$p" 2>/dev/null
  done
  rm -rf "${E2E_A_SUPPRIMER[@]}"
}
trap nettoyer EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP
a_supprimer() { E2E_A_SUPPRIMER+=("$@"); }

# Starts "$@" (the program, with "env NAME=value" before it if need be) in
# the background: its pid is in `pid`, and it is stopped at the end.
lancer() {
  "$@" &
  pid=$!
  E2E_PIDS+=("$pid")
}

# Re-runs the calling script ("$0" "$@") inside its own X server, the size
# of a classroom screen ($ECRAN, 1280x800 unless set), and lets the program
# pick its real platform there. The server takes a free display number itself
# (-displayfd): checks started side by side never race for one, as the
# guesses of "xvfb-run -a" do on a busy machine. It never resets (-noreset):
# by default it does when its last client leaves, and a client that comes
# then (the program, a window manager, after a look at the screen) is turned
# away.
dans_xvfb() {
  if [[ -z "${E2E_DANS_XVFB:-}" ]]; then
    local numero
    numero=$(mktemp)
    a_supprimer "$numero"
    Xvfb -displayfd 3 -screen 0 "${ECRAN:-1280x800}x24" -nolisten tcp -noreset 3>"$numero" 2>/dev/null &
    E2E_PIDS+=("$!")
    attendre "$DELAI" test -s "$numero" || echec "Xvfb did not start"
    DISPLAY=":$(head -n 1 "$numero")" E2E_DANS_XVFB=1 bash "$@"
    exit $?
  fi
  unset QT_QPA_PLATFORM
}

# A copy of the program folder in `programme`, so each run starts without
# "param.ini"; removed at the end.
preparer_programme() {
  programme=$(mktemp -d)
  a_supprimer "$programme"
  cp -r "$1"/. "$programme"/
  rm -f "$programme/param.ini"
}

echec() { echo "FAIL: $*" >&2; exit 1; }

# Runs "$@" until it succeeds or `secondes` have passed (returns 1 then).
attendre() { # secondes commande...
  local fin=$((SECONDS + $1))
  shift
  until "$@"; do
    (( SECONDS <= fin )) || return 1
    sleep 0.05
  done
}

# Colour of one screen pixel as "r,g,b".
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -n 1
}
pixel_est() { [[ "$(pixel "$1" "$2")" == "$3" ]]; }

attendre_pixel() { # x y colour [seconds]
  attendre "${4:-$DELAI}" pixel_est "$1" "$2" "$3" && return 0
  echo "pixel $1,$2 is $(pixel "$1" "$2"), expected $3" >&2
  return 1
}

# What was on the display when an expected screen did not come, so that a
# failure seen once on a busy machine can be read afterwards: the window
# tree, and, kept in a folder that outlives the check, a screenshot and the
# program's log ($journal, where a check sends the program's messages).
montrer_affichage() {
  local garde
  garde=$(mktemp -d "${TMPDIR:-/tmp}/$(basename "$0" .sh)-echec.XXXXXX")
  echo "---- the windows on the display:" >&2
  xwininfo -root -tree >&2 2>&1
  import -window root "$garde/ecran.png" 2>/dev/null && echo "---- the screen: $garde/ecran.png" >&2
  if [[ -n "${journal:-}" && -f "$journal" ]]; then
    cp "$journal" "$garde/journal.txt"
    echo "---- the program's log ($garde/journal.txt):" >&2
    cat "$journal" >&2
  fi
  echo "----" >&2
}

# The first screen of a start: waited for while the program `pid` lives.
montre_ou_fini() { ! kill -0 "$pid" 2>/dev/null || pixel_est "$1" "$2" "$3"; }
attendre_demarrage() { # x y colour
  attendre "$DELAI_DEMARRAGE" montre_ou_fini "$1" "$2" "$3" || {
    echo "pixel $1,$2 is $(pixel "$1" "$2"), expected $3" >&2
    montrer_affichage
    return 1
  }
  kill -0 "$pid" 2>/dev/null || { echo "the program ended" >&2; montrer_affichage; return 1; }
}

# The error boxes of a start (titled with the program's name), each closed
# with Enter, until the pixel x,y has the colour. A box closed is progress:
# the deadline starts again after it. The program must stay alive.
boite_visible() { xdotool search --onlyvisible --name '^lecon$' 2>/dev/null | head -n 1; }
fermee() { [[ -z "$(xdotool search --onlyvisible --name '^lecon$' 2>/dev/null | grep -x "$1")" ]]; }
montre_boite_ou_fini() { # x y colour
  montre_ou_fini "$1" "$2" "$3" || [[ -n "$(boite_visible)" ]]
}
attendre_apres_boites() { # x y colour
  local boite X Y WIDTH HEIGHT
  while :; do
    attendre "$DELAI_DEMARRAGE" montre_boite_ou_fini "$1" "$2" "$3" || {
      echo "pixel $1,$2 is $(pixel "$1" "$2"), expected $3" >&2
      return 1
    }
    kill -0 "$pid" 2>/dev/null || { echo "the program ended" >&2; return 1; }
    pixel_est "$1" "$2" "$3" && return 0
    boite=$(boite_visible)
    [[ -n "$boite" ]] && eval "$(xdotool getwindowgeometry --shell "$boite" 2>/dev/null)" || continue
    touche Return $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    attendre "$DELAI" fermee "$boite" || { echo "an error box does not close on Enter" >&2; return 1; }
  done
}

# A second start of the program, which the running copy must answer (its
# interface thread takes the hand-over). The second start gives the copy a
# few seconds only, which a loaded machine may not leave it: it is tried
# again until the copy answers, so only a lesson that stays frozen fails.
# What the last one printed and its exit code are kept for a failure's
# message (seconde_sortie, seconde_code).
repond_une_fois() {
  seconde_sortie=$(timeout "$DELAI" "$programme/lecon" 2>&1) || { seconde_code=$?; return 2; }
  seconde_code=0
  [[ "$seconde_sortie" != *"did not answer"* ]]
}
repond() {
  local fin=$((SECONDS + DELAI)) code
  while :; do
    repond_une_fois
    code=$?
    (( code == 0 )) && return 0
    (( code == 2 )) && { echo "a second start failed" >&2; return 2; }
    (( SECONDS <= fin )) || return 1
  done
}

# A fingerprint of the screen rectangle w x h at x,y, to see it change.
empreinte() { # x y w h
  import -window root -crop "$3x$4+$1+$2" -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-32
}
empreinte_differe() { [[ "$(empreinte "$1" "$2" "$3" "$4")" != "$5" ]]; }
attendre_changement() { # x y w h fingerprint-before [seconds]
  attendre "${6:-$DELAI}" empreinte_differe "$1" "$2" "$3" "$4" "$5"
}

# A click; nothing waits after it: the next step polls for what it shows.
cliquer() { xdotool mousemove "$1" "$2" click 1; }

# The window that holds the keyboard focus, and the one under x,y. Without a
# window manager the focus is often the pointer ("1") or the root window:
# keys then go to the window under the pointer.
fenetre_focus() { xdotool getwindowfocus -f 2>/dev/null; }
fenetre_racine() { printf '%d' "$(xwininfo -root 2>/dev/null | sed -n 's/.*Window id: \(0x[0-9a-fA-F]*\).*/\1/p')"; }
fenetre_sous() { # x y
  xdotool mousemove "$1" "$2" getmouselocation --shell 2>/dev/null | sed -n 's/^WINDOW=//p'
}
focus_sur() { # window
  local f
  f=$(fenetre_focus)
  [[ -n "$1" && ( "$f" == "$1" || "$f" == 1 || "$f" == "${RACINE:=$(fenetre_racine)}" ) ]]
}

# A key. Given x,y, for the window shown there: the pointer goes over it, and
# the key is sent once that window has the keyboard (a key sent before would
# go to the window below). Without them, to the window under the pointer.
touche() { # key [x y]
  if [[ $# -ge 3 ]]; then
    local cible
    cible=$(fenetre_sous "$2" "$3")
    attendre "$DELAI" focus_sur "$cible" || echo "the window at $2,$3 never took the focus" >&2
  fi
  xdotool key --clearmodifiers "$1"
}

# A key for the page at x,y that closes it: waits until another window is
# there (what the next click or key reaches).
autre_fenetre_sous() { [[ "$(fenetre_sous "$1" "$2")" != "$3" ]]; }
fermer_par() { # key x y
  local avant
  avant=$(fenetre_sous "$2" "$3")
  touche "$1" "$2" "$3"
  attendre "$DELAI" autre_fenetre_sous "$2" "$3" "$avant"
}

# The first visible window whose title matches the pattern, once it shows.
fenetre_titree() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
fenetre_titree_visible() { [[ -n "$(fenetre_titree "$1")" ]]; }
attendre_fenetre() { # pattern
  attendre "$DELAI" fenetre_titree_visible "$1" && fenetre_titree "$1"
}

# Waits for the program's end and checks its exit code.
attendre_fin() { # pid
  attendre "$DELAI" eval "! kill -0 $1 2>/dev/null" || echec "the program did not end"
  wait "$1"
}

# From the main page: Esc asks the dimmed quit question, Enter answers "oui";
# the program must end with exit code 0.
quitter_par_entree() { # pid
  touche Escape 1100 400
  attendre_pixel 1100 400 "0,64,0" || echec "no quit question over dimmed pages"
  attendre_pixel 640 330 "0,128,0" || echec "the quit question is not drawn"
  touche Return 640 330
  attendre_fin "$1"
  local code=$?
  [[ $code -eq 0 ]] || echec "exit code $code"
}

# ---- a page's own log, for what a busy machine could hide from the screen
# (a one-second face, a tracing's pace): the program writes its log lines
# (QT_LOGGING_RULES) to $journal, and a check waits for a line after a mark.
nouveau_journal() { journal=$(mktemp); a_supprimer "$journal"; }
# Lines logged since a mark (a line count taken with `marque`).
marque() { wc -l <"$journal"; }
depuis() { tail -n +"$(($1 + 1))" "$journal"; }
logue_depuis() { depuis "$1" | grep -q -- "$2"; } # mark pattern
attendre_log() { # mark pattern what-failed
  attendre "$DELAI" logue_depuis "$1" "$2" || echec "$3 (no \"$2\" in the log)"
}
