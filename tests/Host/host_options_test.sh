#!/usr/bin/env bash
# Options the executable refuses before it runs (exit 2 with the reason), and the usage text.
#   host_options_test.sh TARVO
set -uo pipefail
tarvo=$1
base=${TARVO_TEST_TMP:-${TMPDIR:-/tmp}}
mkdir -p "$base"
tmp=$(mktemp -d "$base/host-options-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
export TARVO_FILES_DIR=$tmp/files
status=0
refused() {  # refused "what the message says" ARGS...
  local want=$1
  shift
  "$tarvo" "$@" >"$tmp/out" 2>&1
  local rc=$?
  if [ "$rc" != 2 ] || ! grep -qF -- "$want" "$tmp/out"; then
    echo "FAILED: tarvo $* exited $rc, wanted 2 with \"$want\":"; cat "$tmp/out"; status=1
  fi
}
refused 'no scene "NoSuchScene" (known scenes: TitleScene, ' --until NoSuchScene --frames 5
touch "$tmp/a-file"
refused "--pictures: cannot make the directory $tmp/a-file/pics" --pictures "$tmp/a-file/pics" --frames 5
refused "--width needs a positive whole number" --width 0
"$tarvo" --help >"$tmp/out" 2>&1
for option in --width --height --pictures; do
  grep -q -- "$option" "$tmp/out" || { echo "FAILED: the usage has no $option"; status=1; }
done
exit $status
