#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game headless on the host.
#   ./run.sh [frames]    (default 600 frames, 10 s of game time)
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
scripts/install-deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_SANITIZE=OFF
exec build/Platform/Host/tarvo --frames "${1:-600}"
