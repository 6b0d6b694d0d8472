#!/usr/bin/env bash
# Renders the jobs the writer tests kept (features_jobs/ in the output
# folder) with Ghostscript and checks their sheets; the sheets are also kept
# as PNG pictures in features_sheets/.
set -euo pipefail
out=$1
jobs=$out/features_jobs
sheets=$out/features_sheets
mkdir -p "$sheets"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The set-up asks for the device's resolution: the sheets are checked at a
# fixed, small one.
render() {  # job
  rm -f "$work"/*.pgm
  gs -q -dSAFER -dBATCH -dNOPAUSE -dFIXEDRESOLUTION -sDEVICE=pgmraw -r18 -sOutputFile="$work/p%02d.pgm" "$jobs/$1.ps"
  gs -q -dSAFER -dBATCH -dNOPAUSE -dFIXEDRESOLUTION -sDEVICE=png16m -r50 -sOutputFile="$sheets/$1-%02d.png" "$jobs/$1.ps"
}

# Prints the page count, then per page: dark and grey pixels in units of
# 1/10000 of the page, and the grey levels at three places (in points).
measure() {
  python3 - "$work" <<'PY'
import glob, sys
pages = sorted(glob.glob(sys.argv[1] + "/p*.pgm"))
print(len(pages))
for p in pages:
    data = open(p, "rb").read()
    head = data.split(b"\n", 3)
    w, h = map(int, head[1].split()) if not head[1].startswith(b"#") else map(int, data.split(b"\n", 4)[2].split())
    px = data[len(data) - w * h:]
    n = len(px)
    dark = sum(1 for b in px if b < 64) / n
    grey = sum(1 for b in px if 100 < b < 200) / n
    def at(x, y):  # points from the bottom left, 18 dpi
        return px[(h - 1 - int(y / 4)) * w + int(x / 4)]
    print("%d %d %d %d %d" % (dark * 10000, grey * 10000, at(375, 475), at(175, 475), at(100, 400)))
PY
}

fail() { echo "$1"; exit 1; }

render banner
mapfile -t m < <(measure)
[ "${m[0]}" = 3 ] || fail "banner: ${m[0]} pages, want start banner, page, end banner"
for i in 1 3; do
  read -r dark grey _ <<< "${m[$i]}"
  [ "$dark" -gt 20 ] || fail "banner page $i is blank"
done
read -r _ _ box _ <<< "${m[2]}"
[ "$box" -lt 64 ] || fail "banner: the document page lost its content"

render covers
mapfile -t m < <(measure)
[ "${m[0]}" = 4 ] || fail "covers: ${m[0]} pages, want front cover, two pages, back cover"
for i in 1 4; do
  read -r dark _ <<< "${m[$i]}"
  [ "$dark" -eq 0 ] || fail "covers: cover sheet $i is not blank"
done

render overlay
mapfile -t m < <(measure)
[ "${m[0]}" = 2 ] || fail "overlay: ${m[0]} pages, want 2 (the form's own page must not print)"
for i in 1 2; do
  read -r _ grey box form inside <<< "${m[$i]}"
  [ "$box" -lt 64 ] || fail "overlay: page $i lost its content"
  [ "$form" -gt 100 ] && [ "$form" -lt 200 ] || fail "overlay: page $i has no form behind it"
done
# A form cut while its job printed: the job stays whole PostScript, its
# first page with the form, the later ones without it.
render overlay-cut
mapfile -t m < <(measure)
[ "${m[0]}" = 3 ] || fail "overlay-cut: ${m[0]} pages, want 3"
for i in 1 2 3; do
  read -r _ _ box form _ <<< "${m[$i]}"
  [ "$box" -lt 64 ] || fail "overlay-cut: page $i lost its content"
  if [ "$i" = 1 ]; then
    [ "$form" -gt 100 ] && [ "$form" -lt 200 ] || fail "overlay-cut: page 1 has no form behind it"
  else
    [ "$form" -gt 200 ] || fail "overlay-cut: page $i carries a form cut short"
  fi
done
# The page set-up as Ghostscript reads it: every request the set-up makes of
# the page device, listed (nested requests between "<<" and ">>") instead of
# carried out, so that what the device would be asked shows.
requests=$(gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage -c '
  /show-requests { { exch =only ( ) print dup type /dicttype eq { (<<) = show-requests (>>) = } { == } ifelse } forall } bind def
  /setpagedevice { show-requests } bind def' -f "$jobs/setup-entries.ps")
for request in "DeferredMediaSelection true" "PCLOrientation (Landscape)" "PaperOption1 true"; do
  grep -qxF "$request" <<< "$requests" || fail "setup-entries: the device is not asked for $request:
$requests"
done
echo "banners, covers and overlays (also one cut while its job printed) render as placed; the set-up asks the page device as the settings say"
