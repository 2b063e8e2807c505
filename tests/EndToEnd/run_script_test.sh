#!/usr/bin/env bash
# ./run.sh as a caller meets it, in a copy of the checkout whose install and build steps are stand-ins and
# whose executables are the built ones (or stand-ins):
#  - relative --script and --pictures paths are the caller's, not the checkout's;
#  - the server's log is read only once it exists, even when the server is slow to create it.
#   run_script_test.sh RUN_SH TARVO_SERVER TARVO
set -euo pipefail
run_sh=$1
server_exe=$2
game_exe=$3
base=${TARVO_TEST_TMP:-${TMPDIR:-/tmp}}
mkdir -p "$base"
tmp=$(mktemp -d "$base/run-script-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAILED: $*"; for f in "$tmp"/*.out "$tmp"/*.err; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done; exit 1; }

# A checkout: run.sh, an install step with nothing to install, a cmake that has nothing to do.
checkout() {
  local dir=$tmp/$1
  mkdir -p "$dir/scripts" "$dir/build/Platform/Host" "$dir/build/tests/server" "$tmp/bin"
  cp "$run_sh" "$dir/run.sh"
  printf '#!/bin/sh\nexit 0\n' >"$dir/scripts/install-deps.sh"
  touch "$dir/build/build.ninja"
  printf '#!/bin/sh\nexit 0\n' >"$tmp/bin/cmake"
  chmod +x "$dir/run.sh" "$dir/scripts/install-deps.sh" "$tmp/bin/cmake"
  echo "$dir"
}
export PATH=$tmp/bin:$PATH
export TARVO_FILES_DIR=$tmp/files

# Relative paths from another directory.
real=$(checkout real)
ln -s "$server_exe" "$real/build/tests/server/tarvo_server"
ln -s "$game_exe" "$real/build/Platform/Host/tarvo"
mkdir -p "$tmp/caller"
printf 'wait scene TitleScene\npicture title\n' >"$tmp/caller/my_player.txt"
(cd "$tmp/caller" && "$real/run.sh" --fresh --until TitleScene --frames 600 --script my_player.txt --pictures pics) \
  >"$tmp/relative.out" 2>"$tmp/relative.err" || fail "run.sh with relative paths exited $?"
ls "$tmp/caller/pics/"*TitleScene-title.png >/dev/null 2>&1 || fail "no picture in the caller's pics/"
[ ! -e "$real/pics" ] || fail "pictures landed in the checkout"

# A server whose log appears late: every file made for writing named server.log is made half a second late.
cat >"$tmp/slow_create.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <string.h>
#include <unistd.h>
static void wait_if_log(const char* path, int flags) {
  size_t n = strlen(path);
  if ((flags & O_CREAT) && n >= 10 && strcmp(path + n - 10, "server.log") == 0) usleep(500000);
}
#define WRAP(name, ...)                                                          \
  int name(__VA_ARGS__, int flags, ...) {                                        \
    va_list ap;                                                                  \
    va_start(ap, flags);                                                         \
    int mode = va_arg(ap, int);                                                  \
    va_end(ap);                                                                  \
    wait_if_log(path, flags);
WRAP(open, const char* path)
  int (*real)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
  return real(path, flags, mode);
}
WRAP(open64, const char* path)
  int (*real)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open64");
  return real(path, flags, mode);
}
WRAP(openat, int dir, const char* path)
  int (*real)(int, const char*, int, ...) = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat");
  return real(dir, path, flags, mode);
}
WRAP(openat64, int dir, const char* path)
  int (*real)(int, const char*, int, ...) = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat64");
  return real(dir, path, flags, mode);
}
C
cc -shared -fPIC -o "$tmp/slow_create.so" "$tmp/slow_create.c" -ldl || fail "cannot build the slow-create shim"
slow=$(checkout slow)
printf '#!/bin/sh\necho "API server at http://127.0.0.1:9/api/"\necho "data server at http://127.0.0.1:9/"\nexec sleep 30\n' \
  >"$slow/build/tests/server/tarvo_server"
printf '#!/bin/sh\necho "frame 1: running scene MainScene"\n' >"$slow/build/Platform/Host/tarvo"
chmod +x "$slow/build/tests/server/tarvo_server" "$slow/build/Platform/Host/tarvo"
LD_PRELOAD=$tmp/slow_create.so "$slow/run.sh" >"$tmp/slow.out" 2>"$tmp/slow.err" || fail "run.sh exited $? with a slow server log"
[ ! -s "$tmp/slow.err" ] || fail "run.sh wrote to stderr with a slow server log"
grep -q 'running scene MainScene' "$tmp/slow.out" || fail "the game did not run"
echo "run.sh: relative paths are the caller's; a late server log is waited for"
