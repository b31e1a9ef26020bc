#!/usr/bin/env bash
# Starts the program with no "param.ini", checks the main page, page 31 and
# the dimmed quit question, and that Enter there ends it with exit code 0.
set -uo pipefail
source "$(dirname "$0")/commun.sh"
dans_xvfb "$0" "$@"
preparer_programme "$1"

lancer "$programme/lecon"
attendre_demarrage 1100 400 "0,128,0" || echec "the green page is not shown"
attendre_pixel 700 300 "255,255,255" || echec "the white panel is not at 0,0"
[[ "$(tr -d '\r' < "$programme/param.ini" | paste -sd' ')" == "0 0 32768 255 16777215" ]] ||
  echec "param.ini does not hold the five defaults"
import -window root "${E2E_CAPTURES:-/tmp}/e2e-page30.png" 2>/dev/null

# Page 31 opens over the main page, and its back arrow returns.
page30=$(pixel 60 420)
cliquer 931 674
attendre_pixel 60 420 "255,253,246" || echec "page 31 is not shown"
import -window root "${E2E_CAPTURES:-/tmp}/e2e-page31.png" 2>/dev/null
cliquer 956 674
attendre_pixel 60 420 "$page30" || echec "the back arrow of page 31 does not return"
# Esc on the main page asks the dimmed quit question; Esc answers "non".
touche Escape 1100 400
attendre_pixel 1100 400 "0,64,0" || echec "the pages are not dimmed under the quit question"
attendre_pixel 640 330 "0,128,0" || echec "the quit question is not drawn"
touche Escape 640 330
attendre_pixel 1100 400 "0,128,0" || echec "the covers stay after \"non\""
quitter_par_entree "$pid"
echo "e2e_principal: ok"
