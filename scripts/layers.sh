#!/usr/bin/env bash
# Prints every #include that runs up the game's layers, and exits 1 if there is one.
# Layers, lowest first: Platform, then Classes/Core, GameData, Widget, Duel, Scene, App.
# A folder may include its own layer and any lower one. Platform/Host is the desktop entry point and may
# include the app. Run from the project's root: scripts/layers.sh [--count]
set -u
rank() {
  case "$1" in
    Core) echo 1 ;; GameData) echo 2 ;; Widget) echo 3 ;; Duel) echo 4 ;; Scene) echo 5 ;; App) echo 6 ;;
    *) echo 0 ;;
  esac
}
found=0
while IFS= read -r hit; do
  file=${hit%%:*}; rest=${hit#*:}; line=${rest%%:*}; inc=${rest#*:}
  target=$(sed -E 's/.*#include "([A-Za-z]+)\/.*/\1/' <<<"$inc")
  tr=$(rank "$target"); [ "$tr" -eq 0 ] && continue
  case "$file" in
    Platform/Host/*) continue ;;
    Platform/*) fr=0 ;;
    Classes/*) layer=$(cut -d/ -f2 <<<"$file"); fr=$(rank "$layer") ;;
    *) continue ;;
  esac
  if [ "$tr" -gt "$fr" ]; then
    found=$((found + 1))
    [ "${1:-}" = "--count" ] || echo "$file:$line: ${layer:-Platform} reaches up to $target ($(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$inc"))"
  fi
  layer=""
done < <(git grep -nE '^\s*#\s*include "[A-Za-z]+/' -- 'Classes/*' 'Platform/*' 2>/dev/null)
echo "includes that run up the layers: $found"
[ "$found" -eq 0 ]
