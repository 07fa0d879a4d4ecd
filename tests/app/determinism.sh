#!/usr/bin/env bash
# The same seed and frame delta play the same story mission and the same team match the same way,
# at every frame delta from 1/120 s to 1/20 s: two runs of each end with the same outcome on the
# summary line.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
outcome() {  # $1 frame delta, the rest what to play; prints everything after the timings and memory
    local dt="$1"
    shift
    rm -rf "$dir/data"
    "$bin" --headless --data-dir "$dir/data" --autoplay --seed 7 --fixed-dt "$dt" "$@" |
        sed -n 's/^summary: .* rss_mb=[0-9.]* //p'
}
same_twice() {  # $1 what to expect in the outcome, $2 frame delta, the rest what to play
    local expect="$1"
    shift
    first=$(outcome "$@")
    second=$(outcome "$@")
    echo "$*: $first"
    [ -n "$first" ] && [ "$first" = "$second" ] || { echo "$*: '$first' then '$second'"; exit 1; }
    grep -q "$expect" <<<"$first" || { echo "$*: expected $expect"; exit 1; }
}
for dt in 0.008333 0.016667 0.033333 0.05; do
    same_twice "result=won" "$dt" --mode 0 --episode 0 --mission 1 --seconds 300
    # Two minutes of a match: both teams have scored by then.
    same_twice "team_b=[1-9]" "$dt" --mode 1 --episode 0 --seconds 120
done
echo ok
