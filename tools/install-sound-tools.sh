#!/usr/bin/env bash
# Installs what regenerating the sound set needs (tools/sounds/generate.sh) on top of the project's
# packages: espeak-ng speaks the voice lines, sox (with its Ogg Vorbis format from libsox-fmt-base)
# encodes the music and is the listening aid. Building and testing the game does not need them:
# the generated sounds are committed. Safe to run again.
set -euo pipefail
exec "$(dirname "$0")/install-deps.sh" python3 espeak-ng sox libsox-fmt-base
