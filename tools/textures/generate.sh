#!/usr/bin/env bash
# Regenerates every file of assets/textures (see generate.py); pass names to redo only those.
set -euo pipefail
cd "$(dirname "$0")"
exec python3 generate.py "$@"
