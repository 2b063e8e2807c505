#!/usr/bin/env bash
# Installs what is missing, builds the game and the loopback server, and plays the game headless from
# launch to home with the default scripted player against the loopback server on a free local port.
#   ./run.sh [--server URL] [--data URL] [--fresh] [--until SCENE] [--frames N] [--script FILE]
#            [--pictures DIR] [--width W --height H]
# With --server the game plays against that API server instead and no local server starts.
# Relative paths are the caller's: the run stays in the directory it was started from.
# Exit 0 when the target scene is reached, 1 when not, 2 on a bad option.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=$root/build

own_server=1
for arg in "$@"; do
  [ "$arg" = "--server" ] && own_server=0
done

# What takes a while on a fresh machine says so; a warm run prints nothing of it.
stage() { echo "run.sh: $*" >&2; }
"$root/scripts/install-deps.sh"
opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_SANITIZE=OFF)
if [ ! -f "$build/build.ninja" ]; then
  stage "configuring the build in $build"
  cmake -S "$root" -B "$build" -G Ninja "${opts[@]}" >/dev/null
else
  cmake "$build" "${opts[@]}" >/dev/null
fi
# Only what the game needs, not every test and benchmark; the build's count shows every tenth of the way.
build_log=$(mktemp "${TMPDIR:-/tmp}/tarvo-build.XXXXXX")
if ! cmake --build "$build" --target tarvo tarvo_server -- -j"${TARVO_JOBS:-$(nproc)}" 2>&1 | tee "$build_log" |
    awk '/^\[[0-9]+\/[0-9]+\]/ {
           split(substr($1, 2, length($1) - 2), n, "/");
           if (!started) { print "run.sh: building the game and the loopback server" > "/dev/stderr"; started = 1 }
           tenth = int(n[1] * 10 / n[2]);
           if (tenth > shown || n[1] == n[2]) { printf "run.sh: building [%s/%s]\n", n[1], n[2] > "/dev/stderr"; shown = tenth }
         }'; then
  cat "$build_log" >&2
  rm -f "$build_log"
  exit 1
fi
rm -f "$build_log"

if [ "$own_server" = 0 ]; then
  exec "$build/Platform/Host/tarvo" "$@"
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-run.XXXXXX")
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

# The player's downloads remember the data server's URL, so a files directory keeps its port from run to run:
# one made from its path, or a free one when that is taken.
files_dir=${TARVO_FILES_DIR:-}
if [ -z "$files_dir" ]; then
  if [ "${XDG_DATA_HOME:-}" != "" ] && [ "${XDG_DATA_HOME#/}" != "$XDG_DATA_HOME" ]; then
    files_dir=$XDG_DATA_HOME/tarvo
  else
    files_dir=$HOME/.local/share/tarvo
  fi
fi
preferred=$((20000 + $(printf '%s' "$files_dir" | cksum | cut -d' ' -f1) % 20000))

# The server prints its API URL, then its data server's URL, before it takes requests. Its log is made
# here first, so it can be read before the server has written to it.
log=$tmp/server.log
start_server() {
  : >"$log"
  "$build/tests/server/tarvo_server" "$1" >>"$log" 2>&1 &
  server_pid=$!
  data=
  for _ in $(seq 100); do
    data=$(sed -n 's/^data server at //p' "$log")
    [ -n "$data" ] && return 0
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  wait "$server_pid" 2>/dev/null || true
  server_pid=
  return 1
}
if ! start_server "$preferred" && ! start_server 0; then
  echo "run.sh: the loopback server did not start:" >&2
  cat "$log" >&2
  exit 1
fi
api=$(sed -n 's/^API server at //p' "$log")
args=(--server "$api" --data "$data")

rc=0
"$build/Platform/Host/tarvo" "${args[@]}" "$@" || rc=$?
if [ "$rc" = 1 ]; then
  echo "run.sh: the loopback server's last requests:" >&2
  tail -n 20 "$log" >&2
fi
exit "$rc"
