#!/usr/bin/env bash
# Runs one fuzz target under libFuzzer with ASan + UBSan, built with clang in its own tree (build-fuzz/).
#   scripts/fuzz.sh TARGET SECONDS
# Targets: record battle_log markup layout manifest zip plist settings lua animation player_script
# picture duel menu_answers. It starts from the committed seeds in tests/fuzz/corpus/TARGET/ and keeps what it finds in
# build-fuzz/corpus/TARGET/; a crashing input lands in build-fuzz/artifacts/TARGET/. Copy a crash into
# tests/fuzz/corpus/TARGET/ once it is mended, and the ordinary tests run it from then on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets="record battle_log markup layout manifest zip plist settings lua animation player_script picture duel menu_answers"

if [ $# -ne 2 ] || ! [[ " $targets " == *" $1 "* ]] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS   (TARGET: $targets)" >&2
  exit 2
fi
target=$1
seconds=$2

"$root/scripts/install-deps.sh" --fuzz
dir="$root/build-fuzz"
# UBSan stays recoverable so that tests/fuzz/ubsan.supp applies; halt_on_error stops at the first report.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
generator=()
[ -f "$dir/build.ninja" ] || generator=(-G Ninja)
cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_FUZZ=ON -DTARVO_WERROR=OFF -DTARVO_BENCH=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  >/dev/null
cmake --build "$dir" --target "fuzz_$target" -- -j"${TARVO_JOBS:-$(nproc)}"

corpus="$dir/corpus/$target"
artifacts="$dir/artifacts/$target"
mkdir -p "$corpus" "$artifacts"
# The process's own temporary files go below the build tree, like the tests'.
export TARVO_TEST_TMP="$dir/fuzz-tmp"
mkdir -p "$TARVO_TEST_TMP"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$root/tests/fuzz/ubsan.supp
"$dir/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$artifacts/" \
  "$corpus" "$root/tests/fuzz/corpus/$target"
