#!/usr/bin/env bash
# An installed game runs from wherever its prefix is moved to: it finds its data beside its binary,
# not in the source tree it was built from.
set -euo pipefail
build="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cmake --install "$build" --prefix "$dir/first" --component Unspecified >/dev/null
mv "$dir/first" "$dir/moved"
prefix="$dir/moved"
for f in bin/vaskstrike share/vaskstrike/levels/episode1_yard.json share/vaskstrike/fonts/DejaVuSans.ttf \
         share/applications/vaskstrike.desktop share/icons/hicolor/256x256/apps/vaskstrike.png; do
    [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
cd "$dir"
out=$(env -u VASK_ASSETS "$prefix/bin/vaskstrike" --headless --data-dir "$dir/data" --log-file "$dir/log.txt" \
      --autoplay --mode 0 --episode 0 --mission 0 --seed 1 --seconds 300)
echo "$out"
grep -q "Assets from $prefix/share/vaskstrike" "$dir/log.txt" || { echo "assets not taken from the prefix"; exit 1; }
grep -Eq ' result=won ' <<<"$out" || { echo "the installed game did not play its mission"; exit 1; }
echo ok
