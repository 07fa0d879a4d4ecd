#!/usr/bin/env bash
# What tools/store/balance_report.py needs beyond the build: Python with matplotlib (not needed to
# build or test).
set -euo pipefail
exec "$(dirname "$0")/install-deps.sh" python3 python3-matplotlib
