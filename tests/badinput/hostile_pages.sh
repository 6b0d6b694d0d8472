#!/usr/bin/env bash
# Hostile documents printed with zeplorhost, their jobs read back by tools
# that are not ours: Ghostscript counts the pages of the PostScript between
# the PJL header and the end of job (every document here renders its two
# pages alone), and the PJL around it must be the driver's own (three
# Universal Exit Language sequences, one ENTER LANGUAGE, one end of job, no
# command line of the document's).
set -euo pipefail
wine_run=$1
host=$2
work=$(mktemp -d "$(dirname "$host")/hostile_pages.XXXXXX")
trap 'rm -rf "$work"' EXIT
uel=$'\x1b%-12345X'

page() {  # number: a page that draws its number
  printf '%%%%Page: %s %s\n/Helvetica findfont 40 scalefont setfont 100 400 moveto (%s) show\nshowpage\n' "$1" "$1" "$1"
}
{
  printf '%%!PS-Adobe-3.0\n%%%%Pages: 2\n%%%%EndComments\n'
  page 1
  printf '%%%%BeginDocument: figure.eps\n%%!PS-Adobe-3.0 EPSF-3.0\n%%%%Pages: 3\n%%%%Page: 1 1\n'
  printf '%%%%Page: 2 2\n%%%%Trailer\n%%%%EOF\n%%%%EndDocument\n'
  page 2
  printf '%%%%EOF\n'
} > "$work/nested.ps"
{
  printf '%%!PS-Adobe-3.0\n%%%%Pages: 99\n%%%%EndComments\n'
  page 1
  printf '%s@PJL SET COPIES=99\r\n@PJL ENTER LANGUAGE=POSTSCRIPT\r\n' "$uel"
  page 2
  printf '%%%%EOF\n'
} > "$work/uel.ps"

# What the document filter leaves where it takes a sequence out: no PJL line
# rebuilt from the bytes around it, no line end swallowed, no comment or
# string made longer.
hostile() {  # name, text on page 1
  { printf '%%!PS-Adobe-3.0\n%%%%Pages: 2\n%%%%EndComments\n'; page 1; printf '%s' "$2"; page 2; printf '%%%%EOF\n'; } \
    > "$work/$1.ps"
}
hostile split "(
@PJL SET COP${uel}IES=99
) pop
"
hostile pjlnl "${uel}
@PJL ENTER LANGUAGE=PCL"$'\r\n'
hostile comment "% comment ${uel}@PJL SET COPIES=99
/pagesave save def pagesave restore
"
hostile string "(${uel}@PJL SET COPIES=99) pop
"

failed=0
docs="nested uel split pjlnl comment string"
for doc in $docs; do
  (cd "$work" && "$wine_run" "$host" print "$doc.ps" "$doc.prn" >/dev/null)
  spool="$work/$doc.prn"
  uels=$(grep -a -o $'\x1b%-12345X' "$spool" | wc -l)
  languages=$(grep -a -c '^@PJL ENTER LANGUAGE=POSTSCRIPT' "$spool" || true)
  ends=$(grep -a -c '@PJL EOJ' "$spool" || true)
  foreign=$(grep -a -c -E '^@PJL (SET COPIES=99|ENTER LANGUAGE=PCL)' "$spool" || true)
  sed -n '/^%!PS-Adobe-3.0/,$p' "$spool" | sed 's/\x1b%-12345X.*$//' > "$work/$doc.job.ps"
  mkdir -p "$work/$doc.pages"
  gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pbmraw -r20 -sOutputFile="$work/$doc.pages/p%03d.pbm" "$work/$doc.job.ps"
  pages=$(ls "$work/$doc.pages" | wc -l)
  echo "$doc: $pages pages, $uels UEL, $languages ENTER LANGUAGE, $ends EOJ, $foreign foreign PJL"
  if [ "$pages" -ne 2 ] || [ "$uels" -ne 3 ] || [ "$languages" -ne 1 ] || [ "$ends" -ne 1 ] || [ "$foreign" -ne 0 ]; then
    failed=1
  fi
done
if [ "$failed" -ne 0 ]; then echo "0 passed, 1 failed"; exit 1; fi
echo "$(echo $docs | wc -w) passed, 0 failed"
