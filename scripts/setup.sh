#!/usr/bin/env bash
# Installs what the lesson needs to build, run and be tested on Debian 12.
# Does nothing when everything is already there. "--tools" also installs the
# generators' needs (speech synthesis and MP3 encoding).
set -euo pipefail

paquets=(
  build-essential cmake ninja-build pkg-config
  libacl1-dev qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6 libxcb1-dev libfontconfig-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-dejavu-core fonts-liberation2 qt6-translations-l10n
  xvfb xauth xdotool imagemagick x11-utils openbox
  clang libclang-rt-dev
)
if [[ "${1:-}" == "--tools" ]]; then
  paquets+=(espeak-ng lame sox fonts-ecolier-court)
fi

manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[[ ${#manquants[@]} -eq 0 ]] && exit 0

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "setup: run as root or install sudo" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
echo "setup: installing ${manquants[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
