#!/usr/bin/env bash
# The two executables as ./run.sh runs them: the standalone server on a free port, then the game twice in one
# files directory of its own: first a new player (terms and nickname) to home, then a returning one.
#   executables_test.sh TARVO_SERVER TARVO
set -euo pipefail
server_exe=$1
game_exe=$2
base=${TARVO_TEST_TMP:-${TMPDIR:-/tmp}}
mkdir -p "$base"
tmp=$(mktemp -d "$base/executables-XXXXXX")
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

"$server_exe" 0 >"$tmp/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
  grep -q '^data server at ' "$tmp/server.log" && break
  sleep 0.1
done
api=$(sed -n 's/^API server at //p' "$tmp/server.log")
data=$(sed -n 's/^data server at //p' "$tmp/server.log")
[ -n "$api" ] && [ -n "$data" ] || { echo "the server did not start"; cat "$tmp/server.log"; exit 1; }

export TARVO_FILES_DIR=$tmp/files
play() { "$game_exe" --server "$api" --data "$data" --frames 40000 "$@" >"$tmp/game.log" 2>&1; }
check() { grep -q "$1" "$tmp/game.log" || { echo "missing: $1"; cat "$tmp/game.log"; exit 1; }; }

# A run to a scene that an "on" block plays ends as it is entered.
play --fresh --until UserRegisterScene
check 'running scene UserRegisterScene after [0-9]* server calls$'

play --fresh
check 'scene UserRegisterScene'
check 'window InputTextWindowLayer opened'
check 'server /api/user/setnickname 200'
check 'running scene MainScene after [0-9]* server calls$'
# Every help window of the tour has its pages, and every picture and frame the tour loads is shipped.
if grep -q 'HelpWindowLayer opened: 1/0' "$tmp/game.log"; then echo "a help without pages"; cat "$tmp/game.log"; exit 1; fi
if grep -q 'cannot load image\|no sprite frame\|not found' "$tmp/game.log"; then
  echo "missing pictures:"; grep 'cannot load image\|no sprite frame\|not found' "$tmp/game.log"; exit 1
fi

play
if grep -q 'UserRegisterScene\|device/register' "$tmp/game.log"; then echo "a returning player registered again"; cat "$tmp/game.log"; exit 1; fi
check 'running scene MainScene after [0-9]* server calls$'
# Every call was logged by the server, none refused.
if grep -q ' 400' "$tmp/server.log"; then echo "refused requests:"; grep ' 400' "$tmp/server.log"; exit 1; fi
echo "new and returning player reached home"
