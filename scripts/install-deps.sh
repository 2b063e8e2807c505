#!/usr/bin/env bash
# Installs, with apt-get, only the Debian packages that are missing. Safe to run again.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libmsgpack-cxx-dev libsqlcipher-dev rapidjson-dev
  libcurl4-openssl-dev liblua5.4-dev libminizip-dev libssl-dev
  libcpp-httplib-dev libplist-dev libfreetype-dev fonts-droid-fallback fonts-dejavu-core
  libcairo2-dev libjpeg62-turbo-dev
)
# scripts/fuzz.sh builds its libFuzzer binaries with clang.
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing (this takes a few minutes the first time): ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
