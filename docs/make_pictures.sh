#!/usr/bin/env bash
# The README's pictures: a new player (in a files directory of its own) from the title through the terms and
# the nickname to home and its help window, then home again; the pictures are copied into docs/.
#   docs/make_pictures.sh
set -euo pipefail
docs=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-pictures.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
TARVO_FILES_DIR=$tmp/files "$docs/../run.sh" --fresh --script "$docs/pictures_player.txt" --pictures "$tmp/pictures" >/dev/null
pick() {  # pick PATTERN NAME: the first picture matching PATTERN becomes docs/NAME
  local found
  found=$(ls "$tmp/pictures/"$1 2>/dev/null | head -n 1)
  [ -n "$found" ] || { echo "make_pictures.sh: no picture $1" >&2; exit 1; }
  cp "$found" "$docs/$2"
}
pick '001-TitleScene.png' title.png
pick '*-CheckUserPolicyWindowLayer.png' terms.png
pick '*-InputTextWindowLayer.png' registration.png
pick '*-MainScene-HelpWindowLayer.png' window.png
pick '*-MainScene-home.png' home.png
echo "docs/: title.png terms.png registration.png window.png home.png"
