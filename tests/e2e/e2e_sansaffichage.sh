#!/usr/bin/env bash
# The real program without a display it can reach: none named (also in a
# Wayland session whose compositor is not there, and with X11 asked for in
# capitals), none listening at the named one, one that takes the connection
# and never answers, or a server that turns it away (its cookie not given).
# Each time it must end with exit code 1 and one line on the error output
# that names the display (or DISPLAY, when none is named), without an abort,
# and before it writes anything. A display that answers, or a platform chosen
# by the user, still starts the lesson.
set -uo pipefail
source "$(dirname "$0")/commun.sh"
preparer_programme "$1"
# An abort on the way must not leave a core behind.
ulimit -c 0
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE

sortie=$(mktemp)
a_supprimer "$sortie"

# Runs the program with the environment changes before "--" (as env takes
# them) and the arguments after it, within a deadline; its exit code in
# `code`, its error output in $sortie.
essayer() {
  local changes=()
  while [[ $# -gt 0 && "$1" != -- ]]; do changes+=("$1"); shift; done
  [[ $# -gt 0 ]] && shift
  timeout -k 10 "$DELAI" env "${changes[@]}" "$programme/lecon" "$@" >/dev/null 2>"$sortie"
  code=$?
}

# The run just made ended as it should without a display: code 1, one line
# (with its line break) that names $1, nothing written beside the program.
refuse() { # what-the-line-names case
  (( code == 1 )) || echec "$2: exit code $code, expected 1; error output: $(cat "$sortie")"
  local lignes
  lignes=$(grep -c '' "$sortie")
  [[ $lignes -eq 1 && "$(tail -c 1 "$sortie" | od -An -c | tr -d ' ')" == '\n' ]] ||
    echec "$2: $lignes lines on the error output, expected one whole line: $(cat "$sortie")"
  grep -qF -- "$1" "$sortie" || echec "$2: the line does not name $1: $(cat "$sortie")"
  [[ ! -e "$programme/param.ini" ]] || echec "$2: param.ini was written"
}

# 1. No display named, whether the platform is left to Qt or asked for.
essayer -u DISPLAY
refuse DISPLAY "no DISPLAY"
essayer -u DISPLAY QT_QPA_PLATFORM=xcb
refuse DISPLAY "no DISPLAY, QT_QPA_PLATFORM=xcb"
# Qt takes the platform's name in any case.
essayer -u DISPLAY QT_QPA_PLATFORM=XCB
refuse DISPLAY "no DISPLAY, QT_QPA_PLATFORM=XCB"
# A Wayland session where no compositor listens: Qt would try Wayland, then
# X11. The line says what the Wayland side lacks too.
execution=$(mktemp -d)
a_supprimer "$execution"
essayer -u DISPLAY XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-lecon XDG_RUNTIME_DIR="$execution"
refuse DISPLAY "a Wayland session without its compositor"
grep -qF Wayland "$sortie" || echec "a Wayland session without its compositor: the line does not name Wayland: $(cat "$sortie")"

# 2. A display where no server listens: a number far above those the X
# servers of the other checks take (they take the first free ones).
libre=4321
while [[ -e /tmp/.X11-unix/X$libre || -e /tmp/.X$libre-lock ]]; do libre=$((libre + 1)); done
essayer DISPLAY=":$libre"
refuse ":$libre" "no server at :$libre"
# Qt's own option names the display too.
essayer -u DISPLAY -- -display ":$libre"
refuse ":$libre" "-display :$libre"

# A display whose socket takes the connection and never answers, as a server
# too busy to: the program gives up after its tries, and says only that it
# does not answer. Its number is reserved by a lock file, as an X server's.
mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
occupe=5700
until [[ ! -e /tmp/.X11-unix/X$occupe ]] && ( set -C; printf '%10d\n' $$ >"/tmp/.X$occupe-lock" ) 2>/dev/null; do
  occupe=$((occupe + 1))
done
a_supprimer "/tmp/.X$occupe-lock" "/tmp/.X11-unix/X$occupe"
perl -MIO::Socket::UNIX -e '
  my $ecoute = IO::Socket::UNIX->new(Type => SOCK_STREAM(), Local => $ARGV[0], Listen => 16) or die "$!\n";
  my @gardees;
  while (my $client = $ecoute->accept) { push @gardees, $client }' "/tmp/.X11-unix/X$occupe" &
E2E_PIDS+=("$!")
attendre "$DELAI" test -S "/tmp/.X11-unix/X$occupe" || echec "no socket listens at /tmp/.X11-unix/X$occupe"
essayer DISPLAY=":$occupe"
refuse ":$occupe" "a display that never answers at :$occupe"
grep -qF "ne répond pas" "$sortie" || echec "a display that never answers: $(cat "$sortie")"

# 3. A server that requires a cookie, and a client that has none.
auth=$(mktemp)
a_supprimer "$auth"
cookie=$(mcookie)
# The server takes every cookie of its file, whatever display it names.
xauth -q -f "$auth" add :0 . "$cookie" || echec "xauth cannot write a cookie"
numero=$(mktemp)
a_supprimer "$numero"
Xvfb -displayfd 3 -auth "$auth" -screen 0 "${ECRAN:-1280x800}x24" -nolisten tcp -noreset 3>"$numero" 2>/dev/null &
E2E_PIDS+=("$!")
attendre "$DELAI" test -s "$numero" || echec "Xvfb did not start"
affichage=":$(head -n 1 "$numero")"
xauth -q -f "$auth" add "$affichage" . "$cookie" || echec "xauth cannot write a cookie"
# The server does turn away a client without the cookie, and takes one with it.
! env DISPLAY="$affichage" XAUTHORITY=/nonexistent xwininfo -root >/dev/null 2>&1 ||
  echec "the server at $affichage lets in a client without its cookie"
env DISPLAY="$affichage" XAUTHORITY="$auth" xwininfo -root >/dev/null 2>&1 ||
  echec "the server at $affichage turns away a client with its cookie"
essayer DISPLAY="$affichage" XAUTHORITY=/nonexistent
refuse "$affichage" "server at $affichage without the cookie"
# The server's own reason comes after the program's sentence.
grep -q "refuse la connexion ; la leçon ne peut pas s'ouvrir\. Raison donnée par le serveur : « .\+ »\.$" "$sortie" ||
  echec "server at $affichage without the cookie: the reason is not after a sentence of its own: $(cat "$sortie")"

# 4. The user's platform is kept: offscreen starts although DISPLAY names a
# display that does not answer (the settings file it creates tells it ran).
lancer env QT_QPA_PLATFORM=offscreen DISPLAY=":$libre" "$programme/lecon" 2>/dev/null
attendre "$DELAI_DEMARRAGE" eval "[[ -e '$programme/param.ini' ]] || ! kill -0 $pid 2>/dev/null"
kill -0 "$pid" 2>/dev/null || { wait "$pid"; echec "offscreen with an unreachable DISPLAY: ended with code $?"; }
[[ -e "$programme/param.ini" ]] || echec "offscreen with an unreachable DISPLAY: no start within ${DELAI_DEMARRAGE}s"
kill -TERM "$pid"
attendre "$DELAI" eval "! kill -0 $pid 2>/dev/null" || echec "the offscreen copy does not end"

# 5. With its cookie, the same server shows the lesson, which quits as ever.
export DISPLAY="$affichage" XAUTHORITY="$auth"
lancer "$programme/lecon"
attendre_demarrage 1100 400 "0,128,0" || echec "the lesson does not start on $affichage with the cookie"
quitter_par_entree "$pid"
echo "e2e_sansaffichage: ok"
