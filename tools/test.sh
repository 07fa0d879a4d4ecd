#!/usr/bin/env bash
# Set up, build (Debug with AddressSanitizer and UndefinedBehaviorSanitizer) and run every test.
# VASK_TEST_ARGS passes extra ctest arguments, e.g. VASK_TEST_ARGS="-LE slow" to skip slow scenes.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVASK_SANITIZE=ON >/dev/null
cmake --build build/debug -j "$jobs"
# Tests that open a window use SDL's offscreen driver; audio tests fall back to no device.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
ctest --test-dir build/debug -j "$jobs" --output-on-failure ${VASK_TEST_ARGS:-}
