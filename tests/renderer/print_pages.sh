#!/usr/bin/env bash
# Prints a multi-page PostScript file through the rendering plug-in with
# zeplorhost and checks with Ghostscript that the spool file renders to the
# same pages as the input: same page count, same bitmaps.
set -euo pipefail
wine_run=$1
host=$2
input=$3
work=$(mktemp -d "$(dirname "$host")/print_pages.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$input" "$work/input.ps"
(cd "$work" && "$wine_run" "$host" print input.ps spool.prn)
test -s "$work/spool.prn" || { echo "no spool file"; exit 1; }

render() {  # file outdir
  mkdir -p "$2"
  gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=ppmraw -r36 -sOutputFile="$2/page%03d.ppm" "$1"
}
render "$work/input.ps" "$work/in"
render "$work/spool.prn" "$work/out"
in_pages=$(ls "$work/in" | wc -l)
out_pages=$(ls "$work/out" | wc -l)
echo "pages: input $in_pages, spool $out_pages"
[ "$in_pages" -eq 3 ] && [ "$out_pages" -eq "$in_pages" ] || { echo "page counts differ"; exit 1; }
for page in "$work"/in/*.ppm; do
  cmp -s "$page" "$work/out/$(basename "$page")" || { echo "$(basename "$page") differs"; exit 1; }
done
# The spool file is DSC-conforming in the host's order.
grep -q '^%!PS-Adobe-3.0' "$work/spool.prn"
[ "$(grep -c '^%%Page:' "$work/spool.prn")" -eq 3 ]
[ "$(grep -c '^%%PageTrailer' "$work/spool.prn")" -eq 3 ]
tail -n 1 "$work/spool.prn" | grep -q '^%%EOF'
echo "spool file renders to the input's pages"
