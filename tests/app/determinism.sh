#!/usr/bin/env bash
# The same seed and frame delta play the same story mission the same way, at every frame delta from
# 1/120 s to 1/20 s: two runs of each end with the same outcome on the summary line.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
outcome() {  # everything after the timings and memory of the summary line
    rm -rf "$dir/data"
    "$bin" --headless --data-dir "$dir/data" --autoplay --mode 0 --episode 0 --mission 1 --seed 7 \
        --fixed-dt "$1" --seconds 300 | sed -n 's/^summary: .* rss_mb=[0-9.]* //p'
}
for dt in 0.008333 0.016667 0.033333 0.05; do
    first=$(outcome "$dt")
    second=$(outcome "$dt")
    echo "dt=$dt: $first"
    [ -n "$first" ] && [ "$first" = "$second" ] || { echo "dt=$dt: '$first' then '$second'"; exit 1; }
    grep -q "result=won" <<<"$first" || { echo "dt=$dt: the autoplay did not win"; exit 1; }
done
echo ok
