#!/usr/bin/env bash
# The README's pictures: a new player (in a files directory of its own) from the title through the terms and
# the nickname to home and its help window, then home again; then the same player's free duel
# (docs/duel_pictures_player.txt), then the default player's tour of the menus; the pictures are copied into
# docs/.
#   docs/make_pictures.sh
set -euo pipefail
docs=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-pictures.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
TARVO_FILES_DIR=$tmp/files "$docs/../run.sh" --fresh --script "$docs/pictures_player.txt" --pictures "$tmp/pictures" >/dev/null
TARVO_FILES_DIR=$tmp/files "$docs/../run.sh" --script "$docs/duel_pictures_player.txt" --pictures "$tmp/duel" >/dev/null
TARVO_FILES_DIR=$tmp/files "$docs/../run.sh" --pictures "$tmp/menus" >/dev/null
pick() {  # pick [DIR] PATTERN NAME: the first picture matching PATTERN (in pictures/ or DIR) becomes docs/NAME
  local dir=pictures found
  if [ $# -eq 3 ]; then dir=$1; shift; fi
  found=$(ls "$tmp/$dir/"$1 2>/dev/null | head -n 1)
  [ -n "$found" ] || { echo "make_pictures.sh: no picture $1" >&2; exit 1; }
  cp "$found" "$docs/$2"
}
pick '001-TitleScene.png' title.png
pick '*-CheckUserPolicyWindowLayer.png' terms.png
pick '*-InputTextWindowLayer.png' registration.png
pick '*-MainScene-HelpWindowLayer.png' window.png
pick '*-MainScene-home.png' home.png
pick duel '*-DuelModeSelectScene.png' duel_modes.png
pick duel '*-DeckSelectScene.png' duel_decks.png
pick duel '*-PreDuelLoadingScene.png' duel_versus.png
pick duel '*-DuelScene-orders.png' duel_field.png
pick duel '*-DuelScene-effect.png' duel_effect.png
pick duel '*-DuelScene-InDuelMenuWindow.png' duel_menu.png
pick duel '*-DuelScene-InDuelLogWindow.png' duel_log.png
pick duel '*-DuelScene-DuelResultWindow.png' duel_result.png
pick menus '*-GachaMenuScene-gacha.png' menu_gacha.png
pick menus '*-PackOpenScene-OpenPackWindowLayer.png' menu_pack_opening.png
pick menus '*-PresentBoxScene-presents.png' menu_presents.png
pick menus '*-CardHolderScene.png' menu_card_holder.png
pick menus '*-CardHolderScene-CardHolderWindowLayer.png' menu_card_window.png
pick menus '*-DeckEditScene-deck_edit.png' menu_deck_editor.png
echo "docs/: title.png terms.png registration.png window.png home.png duel_*.png menu_*.png"
