#!/usr/bin/env bash
# Drives the text, articulation, guide and recommendation pages of the real
# program: the two stories with their scroll buttons and the drawing tools,
# the spoken sentence lighting up under the mouse, each guide opened from its
# page, the long texts scrolled, and a web address of the recommendations
# handed to the desktop's browser.
set -uo pipefail
source "$(dirname "$0")/commun.sh"
dans_xvfb "$0" "$@"
preparer_programme "$1"
# The desktop's browser is a stand-in that writes down what it is asked to open.
navigateur=$(mktemp -d)
a_supprimer "$navigateur"
cat > "$navigateur/xdg-open" <<FIN
#!/bin/sh
echo "\$1" >> "$navigateur/ouvertes"
FIN
chmod +x "$navigateur/xdg-open"

# Number of pixels of one colour ("#RRGGBB") in a region.
compter() {
  import -window root -crop "$3x$4+$1+$2" +repage miff:- 2>/dev/null |
    convert - -fill white +opaque "$5" -fill black -opaque "$5" -format "%[fx:round((1-mean)*w*h)]" info:
}
# The first pixel of one colour in a region, as "x y" on the screen.
trouver() {
  import -window root -crop "$3x$4+$1+$2" -depth 8 txt:- 2>/dev/null | grep -i "$5" | head -n 1 |
    sed -n "s/^\([0-9]*\),\([0-9]*\):.*/\1 \2/p" | { read -r x y && echo "$(($1 + x)) $(($2 + y))"; }
}
compte_est() { [ "$(compter "$1" "$2" "$3" "$4" "$5")" "$6" "$7" ]; }
attendre_compte() { # x y w h couleur "-gt|-eq" n
  attendre "$DELAI" compte_est "$@" && return 0
  echo "$5 counted $(compter "$1" "$2" "$3" "$4" "$5") times in $3x$4+$1+$2" >&2
  return 1
}
# Six notches of the wheel down; what follows polls for the text to move.
molette() { xdotool mousemove "$1" "$2" click --repeat 6 --delay 30 5; }

VERT="0,128,0"; BLANC="255,255,255"; PRINCIPALE="255,251,238"
# Bottom bar of the text pages: the panel at (3, 655), buttons 41 pixels high.
BAS=676

lancer env PATH="$navigateur:$PATH" "$programme/lecon"
attendre_demarrage 1100 400 "$VERT" || echec "the main page is not shown"

# ---- Text 1, from page 31.
cliquer 931 674
attendre_pixel 60 420 "255,253,246" || echec "page 31 is not shown"
cliquer 400 150
attendre_pixel 10 300 "$VERT" && attendre_pixel 955 300 "$BLANC" || echec "text page 1 is not shown"
# Centred bold title: ink in the middle of its line, none at its left.
attendre_compte 380 66 240 44 "#000000" -gt 50 || echec "no centred title"
(( $(compter 32 66 250 44 "#000000") == 0 )) || echec "the title is not centred"
import -window root "${E2E_CAPTURES:-/tmp}/e2e-texte1.png" 2>/dev/null
# The box moves down by 20 and "recentrer" brings it back.
cliquer 827 $BAS
attendre_pixel 955 60 "$VERT" || echec "btnScrollBas does not move the box"
cliquer 873 $BAS
attendre_pixel 955 60 "$BLANC" || echec "recentrer does not bring the box back"
# The tools: a red stroke on the drawing, gone with the live box when closed.
cliquer 922 $BAS
attendre_pixel 328 658 "242,240,230" || echec "the toolbar does not open"
cliquer 440 684
xdotool mousemove 100 476 mousedown 1 mousemove 150 476 mousemove 200 476 mousemove 300 476 mouseup 1
attendre_pixel 200 476 "255,0,0" || echec "the pen does not draw"
cliquer 922 $BAS
attendre_pixel 200 476 "$BLANC" || echec "closing the toolbar does not show the live text"
cliquer 959 $BAS
attendre_pixel 60 420 "255,253,246" || echec "back from text 1 does not show page 31"

# ---- Text 2: the whole story in its view, down to its last line, without
# scrolling; its guide opens and Esc returns.
cliquer 300 400
attendre_pixel 10 300 "$VERT" && attendre_pixel 952 300 "$BLANC" || echec "text page 2 is not shown"
attendre_compte 34 488 800 36 "#000000" -gt 200 || echec "the last line of text 2 is not shown"
cliquer 136 $BAS
attendre_pixel 30 300 "$VERT" && attendre_pixel 50 300 "$BLANC" || echec "the texts guide is not shown"
avant=$(empreinte 60 110 800 500)
molette 400 400
attendre_changement 60 110 800 500 "$avant" || echec "the texts guide does not scroll"
touche Escape
attendre_pixel 30 300 "$BLANC" || echec "Esc does not close the texts guide"
cliquer 959 $BAS
attendre_pixel 60 420 "255,253,246" || echec "back from text 2 does not show page 31"
# The dictation guide, from the dictation menu of page 31.
cliquer 400 600
attendre_pixel 10 300 "$VERT" && attendre_pixel 20 300 "$BLANC" || echec "the dictation menu is not shown"
cliquer 185 674
attendre_pixel 381 52 "0,0,0" || echec "no guide from the dictation menu"
touche Escape
attendre_pixel 20 300 "$BLANC" || echec "Esc does not close the dictation guide"
cliquer 956 674
attendre_pixel 60 420 "255,253,246" || echec "back from the dictation menu does not show page 31"
cliquer 956 674
attendre_pixel 60 420 "$PRINCIPALE" || echec "page 31 does not return to the main page"

# ---- The articulation sentence lights up under the mouse.
cliquer 500 520
attendre_pixel 10 300 "$VERT" && attendre_pixel 20 300 "$BLANC" || echec "the articulation page is not shown"
xdotool mousemove 300 330
attendre_compte 45 239 883 208 "#FF0000" -gt 100 || echec "the sentence does not light up"
cliquer 300 330
xdotool mousemove 600 600
attendre_compte 45 239 883 208 "#FF0000" -eq 0 || echec "the sentence stays lit"
(( $(compter 45 239 883 208 "#000000") > 100 )) || echec "the sentence is not black again"
touche Escape
attendre_pixel 60 420 "$PRINCIPALE" || echec "Esc does not close the articulation page"

# ---- Guides of the syllable, word and sentence pages (button at 160, 678),
# known by the border of their heading.
for page in "300 130 259 54" "300 360 281 27" "843 674 152 48"; do
  read -r px py ex ey <<< "$page"
  cliquer "$px" "$py"
  attendre "$DELAI" eval '! pixel_est 60 420 "$PRINCIPALE"' || echec "the lesson page at $px,$py did not open"
  cliquer 160 678
  attendre_pixel "$ex" $((ey + 20)) "0,0,0" || echec "no guide from the page at $px,$py"
  touche Escape
  attendre "$DELAI" eval '! pixel_est "$ex" $((ey + 20)) "0,0,0"' ||
    echec "Esc does not close the guide of the page at $px,$py"
  touche Escape
  attendre_pixel 60 420 "$PRINCIPALE" || echec "back from the page at $px,$py"
done

# ---- General recommendations: long text scrolled, the address opened by the desktop.
cliquer 242 674
attendre_pixel 10 300 "$VERT" && attendre_pixel 30 300 "$BLANC" || echec "the general recommendations are not shown"
lien_montre() { lien=$(trouver 34 109 900 500 "#0000FF"); [[ -n "$lien" ]]; }
attendre "$DELAI" lien_montre || echec "no link shown in the general recommendations"
cliquer $lien
attendre "$DELAI" grep -q "https://eduscol.education.fr/" "$navigateur/ouvertes" 2>/dev/null ||
  echec "the address was not handed to the browser"
touche Escape
attendre_pixel 60 420 "$PRINCIPALE" || echec "Esc does not close the general recommendations"

# ---- Whiteboard recommendations: the toolbar picture, then the long text scrolls.
cliquer 362 674
attendre_pixel 10 300 "$VERT" && attendre_pixel 30 300 "$BLANC" || echec "the whiteboard recommendations are not shown"
attendre_compte 34 100 900 300 "#00FFFF" -gt 100 || echec "no toolbar picture"
import -window root "${E2E_CAPTURES:-/tmp}/e2e-tni.png" 2>/dev/null
avant=$(empreinte 34 100 900 500)
molette 400 400
attendre_changement 34 100 900 500 "$avant" || echec "the whiteboard recommendations do not scroll"
touche Escape
attendre_pixel 60 420 "$PRINCIPALE" || echec "Esc does not close the whiteboard recommendations"

quitter_par_entree "$pid"
echo "e2e_textes: ok"
