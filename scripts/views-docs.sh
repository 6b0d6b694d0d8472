#!/usr/bin/env bash
# Draws the previews (the paper view, the Summary panel and the quality view)
# for the table of settings of tests/views/render under Wine and writes them
# as PNGs into docs/views/; with --golden into tests/views/golden/ as well,
# the pictures the golden test compares with.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$root/build/test" && "$root/scripts/wine-run.sh" views_render.exe "Z:${work//\//\\}")
targets=("$root/docs/views")
[ "${1:-}" = "--golden" ] && targets+=("$root/tests/views/golden")
for target in "${targets[@]}"; do
  mkdir -p "$target"
  for bmp in "$work"/*.bmp; do
    name=$(basename "$bmp" .bmp)
    convert "$bmp" -strip "PNG24:$target/$name.png"
  done
  echo "wrote $(ls "$work"/*.bmp | wc -l) pictures into ${target#$root/}"
done
