#!/usr/bin/env bash
# Builds the Release tree with the benchmarks and runs every benchmark program in it, one after another.
# Each program prints its own lines ("NAME ratio R bound B" for a goal, "NAME figure ..." otherwise); a program
# that fails is reported with its exit status, and the script then exits with 1 after running the rest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$root")}" CCACHE_NOHASHDIR=true
scripts/install-deps.sh >/dev/null
scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DTARVO_SANITIZE=OFF -DTARVO_BENCH=ON >/dev/null
export TARVO_TEST_TMP="${TARVO_TEST_TMP:-$root/build-release/bench-tmp}"
mkdir -p "$TARVO_TEST_TMP"
failed=0
while IFS= read -r exe; do
  echo "== $(basename "$exe")"
  # The program's own status, read before anything else runs.
  status=0
  "$exe" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$(basename "$exe") figure failed exit-code $status"
    failed=1
  fi
done < <(find build-release/bench -type f -name '*_bench' -perm -u+x | sort)
exit "$failed"
