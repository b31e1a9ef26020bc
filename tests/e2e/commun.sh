# Helpers of the end-to-end checks: they drive the real program in a real X
# server (Xvfb), with real keys and clicks, and read the screen's pixels.

# Re-runs the calling script ("$0" "$@") inside its own X server, the size
# of a classroom screen, and lets the program pick its real platform there.
dans_xvfb() {
  if [[ -z "${E2E_DANS_XVFB:-}" ]]; then
    E2E_DANS_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$@"
  fi
  unset QT_QPA_PLATFORM
}

# A copy of the program folder, so each run starts without "param.ini".
preparer_programme() {
  dossier=$(mktemp -d)
  cp -r "$1"/. "$dossier"/
  rm -f "$dossier/param.ini"
  echo "$dossier"
}

# Colour of one screen pixel as "r,g,b".
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -n 1
}

attendre_pixel() { # x y colour [seconds]
  local fin=$((SECONDS + ${4:-10}))
  while (( SECONDS < fin )); do
    [[ "$(pixel "$1" "$2")" == "$3" ]] && return 0
    sleep 0.2
  done
  echo "pixel $1,$2 is $(pixel "$1" "$2"), expected $3" >&2
  return 1
}

echec() { echo "FAIL: $*" >&2; exit 1; }

cliquer() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.4}"; }
touche() { xdotool key --clearmodifiers "$1"; sleep "${2:-0.4}"; }

# Waits for the program's end and checks its exit code.
attendre_fin() { # pid
  local fin=$((SECONDS + 10))
  while kill -0 "$1" 2>/dev/null; do
    (( SECONDS < fin )) || echec "the program did not end"
    sleep 0.2
  done
  wait "$1"
}

# From the main page: Esc asks the dimmed quit question, Enter answers "oui";
# the program must end with exit code 0.
quitter_par_entree() { # pid
  touche Escape
  attendre_pixel 1100 400 "0,64,0" || echec "no quit question over dimmed pages"
  touche Return
  attendre_fin "$1"
  local code=$?
  [[ $code -eq 0 ]] || echec "exit code $code"
}
