#!/usr/bin/env bash
# The program end to end: a headless start reaches the main menu and prints its summary; the first
# run fills the store, which `prefs get` reads back; the autoplayed first mission ends won.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
out=$("$bin" --headless --data-dir "$dir" --seconds 3 --seed 5)
echo "$out"
grep -Eq '^summary: scene=MainMenu frames=180 sim_s=3.00 wall_ms=[0-9]+ frame_ms_p50=[0-9.]+ frame_ms_p99=[0-9.]+ rss_mb=[0-9.]+ missions=0 matches=0 result=running spent=0 weapons=[0-9]+ solo=0$' <<<"$out"
name=$("$bin" prefs get PlayerName --data-dir "$dir")
[[ "$name" =~ ^Soldier[0-9]{5}$ ]] || { echo "bad PlayerName '$name'"; exit 1; }
if "$bin" prefs get NoSuchKey --data-dir "$dir"; then echo "absent key must exit 1"; exit 1; fi
set +e
"$bin" --headless --frames nope >/dev/null 2>&1; [ $? -eq 2 ] || { echo "bad value must exit 2"; exit 1; }
"$bin" prefs dump --data-dir "$dir" | grep -q '"v1.0": 1' || { echo "dump lacks v1.0"; exit 1; }
arena=$("$bin" --headless --data-dir "$dir" --scene BotArena --seconds 60 --seed 2)
echo "$arena"
grep -Eq ' team_a=[1-9][0-9]* team_b=[1-9][0-9]* result=running$' <<<"$arena" || { echo "bot arena: no kills on both sides"; exit 1; }
mission=$("$bin" --headless --data-dir "$dir" --autoplay --mode 0 --episode 0 --mission 0 --seed 1 --seconds 300)
echo "$mission"
grep -Eq '^summary: scene=Episode1Yard .* result=won kills=[34] headshots=[0-9]+ coins=[0-9]+ grenades=[0-9]+ kits=[0-9]+ objective=ClearArea$' <<<"$mission" ||
    { echo "autoplay did not win the first mission"; exit 1; }
"$bin" --headless --data-dir "$dir" --mode 1 --episode 3 --mission 0 >/dev/null 2>&1; [ $? -eq 2 ] ||
    { echo "a mode without a scene must exit 2"; exit 1; }
err=$(SDL_VIDEODRIVER=offscreen "$bin" --data-dir "$dir" --seconds 1 2>&1); code=$?
[ $code -eq 1 ] && grep -q "no display available" <<<"$err" ||
    { echo "without a display and without --headless the game must refuse ($code): $err"; exit 1; }
err=$(VASK_ASSETS="$dir/none" "$bin" --headless --data-dir "$dir" --frames 1 2>&1); code=$?
[ $code -eq 1 ] && grep -q "assets folder '$dir/none' is missing" <<<"$err" ||
    { echo "a missing assets folder must be named ($code): $err"; exit 1; }
err=$("$bin" --headless --data-dir "$dir" --scene Nowhere --frames 1 2>&1); code=$?
[ $code -eq 2 ] && grep -q "unknown scene 'Nowhere'; the scenes are: .*MainMenu" <<<"$err" ||
    { echo "an unknown scene must list the known ones ($code): $err"; exit 1; }
"$bin" --data-dir "$dir" --frames nope --help | grep -q -- "--record-audio" || { echo "--help anywhere"; exit 1; }
"$bin" input template | grep -q '"_keyNames"' || { echo "input template"; exit 1; }
"$bin" --headless --gl metal --frames 1 >/dev/null 2>&1; [ $? -eq 2 ] || { echo "--gl takes core or es3"; exit 1; }
# The GL driver keeps blocks until exit that a leak check cannot tell from ours (as in the GL tests).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$bin" --headless --gl es3 --data-dir "$dir" --mode 0 --episode 0 --mission 0 --frames 5 \
    --screenshot "$dir/es3.png" --log-file "$dir/es3.log" >/dev/null &&
    grep -q "OpenGL OpenGL ES 3" "$dir/es3.log" && [ -s "$dir/es3.png" ] ||
    { echo "the phones' GL path must draw a mission"; exit 1; }
echo ok
