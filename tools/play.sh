#!/usr/bin/env bash
# Set up, build (Release) and start the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVASK_TESTS=OFF -DVASK_BENCH=OFF >/dev/null
cmake --build build/release --target vaskstrike
exec build/release/app/vaskstrike "$@"
