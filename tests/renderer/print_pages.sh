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
# The PostScript of the job: what lies between the PJL job header's ENTER
# LANGUAGE line and the universal exit language of the end of job.
sed -n '/^%!PS-Adobe-3.0/,$p' "$work/spool.prn" | sed 's/\x1b%-12345X.*$//' > "$work/job.ps"
grep -q $'^@PJL ENTER LANGUAGE=POSTSCRIPT\r$' "$work/spool.prn"
render "$work/input.ps" "$work/in"
render "$work/job.ps" "$work/out"
in_pages=$(ls "$work/in" | wc -l)
out_pages=$(ls "$work/out" | wc -l)
echo "pages: input $in_pages, spool $out_pages"
[ "$in_pages" -eq 3 ] && [ "$out_pages" -eq "$in_pages" ] || { echo "page counts differ"; exit 1; }
for page in "$work"/in/*.ppm; do
  cmp -s "$page" "$work/out/$(basename "$page")" || { echo "$(basename "$page") differs"; exit 1; }
done
# The spool file is DSC-conforming in the host's order.
grep -q '^%!PS-Adobe-3.0' "$work/job.ps"
[ "$(grep -c '^%%Page:' "$work/job.ps")" -eq 3 ]
[ "$(grep -c '^%%PageTrailer' "$work/job.ps")" -eq 3 ]
grep -q '^%%EOF' "$work/job.ps"
echo "spool file renders to the input's pages"
