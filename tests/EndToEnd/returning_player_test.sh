#!/usr/bin/env bash
# A player who comes back, played with the standalone server and the game executable in one files directory:
#   help    home's help window, closed on the first visit, stays closed on the next run against that server
#   moved   the data server moves to another port between two runs: the next run downloads from the new
#           one and reaches home
#   returning_player_test.sh help|moved TARVO_SERVER TARVO
set -euo pipefail
mode=$1
server_exe=$2
game_exe=$3
base=${TARVO_TEST_TMP:-${TMPDIR:-/tmp}}
mkdir -p "$base"
tmp=$(mktemp -d "$base/returning-XXXXXX")
server_pid=
stop_server() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  server_pid=
}
trap 'stop_server; rm -rf "$tmp"' EXIT
fail() { echo "FAILED: $*"; cat "$tmp/game.log"; exit 1; }

start_server() {
  : >"$tmp/server.log"
  "$server_exe" 0 >>"$tmp/server.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do
    grep -q '^data server at ' "$tmp/server.log" && break
    sleep 0.1
  done
  api=$(sed -n 's/^API server at //p' "$tmp/server.log")
  data=$(sed -n 's/^data server at //p' "$tmp/server.log")
  [ -n "$api" ] && [ -n "$data" ] || { echo "the server did not start"; cat "$tmp/server.log"; exit 1; }
}

export TARVO_FILES_DIR=$tmp/files
cat >"$tmp/first.txt" <<'S'
on scene TitleScene
  keep tapping StartText
end
on window CheckUserPolicyWindowLayer
  tap AgreeButton/Button
end
on window InputTextWindowLayer
  type TextBox プレイヤー
  tap OkButton/Button
end
on scene InformationStartScene
  tap NextButton/Button
end
wait scene MainScene
wait window HelpWindowLayer
wait 1
tap CloseButton/Button
wait 2
S
# A returning player: to home, then a while there.
printf 'on scene InformationStartScene\n  tap NextButton/Button\nend\nkeep tapping StartText\nwait scene MainScene\nwait 5\n' \
  >"$tmp/again.txt"
play() { "$game_exe" --server "$api" --data "$data" --frames 20000 "$@" >"$tmp/game.log" 2>&1; }

start_server
play --fresh --script "$tmp/first.txt" || fail "the first run did not reach home"
grep -q 'window HelpWindowLayer closed' "$tmp/game.log" || fail "the help window did not open and close"

case $mode in
  help)
    play --script "$tmp/again.txt" || fail "the returning run did not reach home"
    if grep -q 'window HelpWindowLayer opened' "$tmp/game.log"; then fail "the help window opened again"; fi
    ;;
  moved)
    stop_server
    start_server
    play --script "$tmp/again.txt" || fail "the run after the data server moved did not reach home"
    if grep -q 'window MessageWindowLayer opened' "$tmp/game.log"; then fail "a message came up"; fi
    grep -q "GET /api/Resources/sounds/" "$tmp/server.log" || grep -q "GET .*manifest 200" "$tmp/server.log" ||
      fail "the new data server served no manifest"
    ;;
  *) echo "unknown mode $mode"; exit 2 ;;
esac
echo "returning player ($mode) reached home"
