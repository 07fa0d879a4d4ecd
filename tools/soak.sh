#!/usr/bin/env bash
# Long play without a person: the simulated player plays from the splash on and on (missions,
# their pay, the next mission...).
#   tools/soak.sh MINUTES            the sanitizer build plays MINUTES of game time; any ASan, UBSan
#                                    or LSan report fails the run
#   tools/soak.sh MINUTES --memory   the release build plays MINUTES of game time while its resident
#                                    memory is sampled every 30 s; it must stay flat (under 5 MB of
#                                    growth after the first sample)
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:?usage: tools/soak.sh MINUTES [--memory]}"
seconds=$((minutes * 60))
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"

if [ "${2:-}" != "--memory" ]; then
    cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVASK_SANITIZE=ON >/dev/null
    cmake --build build/debug --target vaskstrike
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    build/debug/app/vaskstrike --headless --autoplay --seed 3 --seconds "$seconds" --data-dir "$dir" \
        --log-file "$dir/log.txt" | tail -1
    echo "soak: $minutes min of play under the sanitizers, no report"
    exit 0
fi

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target vaskstrike
build/release/app/vaskstrike --headless --autoplay --seed 3 --seconds "$seconds" --fixed-dt 0.016667 \
    --data-dir "$dir" --log-file "$dir/log.txt" >"$dir/summary.txt" &
pid=$!
samples=()
while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$rss" ] && samples+=("$rss") && echo "soak: $(date +%T) resident $((rss / 1024)) MB"
    sleep 30
done
wait "$pid"
tail -1 "$dir/summary.txt"
[ ${#samples[@]} -ge 2 ] || { echo "soak: the run ended before a second sample"; exit 0; }
first=${samples[1]}
most=$(printf '%s\n' "${samples[@]:1}" | sort -n | tail -1)
growth=$(((most - first) / 1024))
echo "soak: resident memory grew $growth MB after the first mission"
[ "$growth" -lt 5 ] || { echo "soak: memory grows in long play"; exit 1; }
