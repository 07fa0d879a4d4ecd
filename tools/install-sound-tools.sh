#!/usr/bin/env bash
# Installs the Debian 12 packages that regenerating the sound set needs (tools/sounds/generate.sh):
# espeak-ng speaks the voice lines, sox is the level meter and listening aid. Building and testing
# the game does not need them: the generated sounds are committed. Safe to run again.
set -euo pipefail

packages=(python3 espeak-ng sox)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-sound-tools: all ${#packages[@]} packages present"
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "install-sound-tools: installing ${missing[*]}"
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
