#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Vask Strike needs.
# Safe to run again: packages already present are left alone. Non-interactive; uses sudo only
# when not run as root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    clang libclang-rt-14-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    libsdl2-dev libsdl2-ttf-dev libepoxy-dev libglm-dev libstb-dev
    libbullet-dev librecast-dev
    libopenal-dev libopenal1
    libsqlite3-dev sqlite3
    libcurl4-openssl-dev
    nlohmann-json3-dev
    fonts-dejavu-core
    xvfb xauth
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "$(basename "$0"): all ${#packages[@]} packages present"
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "$(basename "$0"): installing ${missing[*]}"
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
