#!/usr/bin/env bash
# Regenerates every file of assets/sounds (see generate.py). Needs tools/install-sound-tools.sh.
set -euo pipefail
command -v espeak-ng >/dev/null || { echo "generate.sh: espeak-ng is missing; run tools/install-sound-tools.sh" >&2; exit 1; }
cd "$(dirname "$0")"
exec python3 generate.py "$@"
