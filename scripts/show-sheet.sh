#!/usr/bin/env bash
# Opens the printing preferences (or the printer properties) of a printer of
# the model for a person, after a build:
#   scripts/show-sheet.sh [preferences|properties] [--colour] [--printer NAME]
#       on the display DISPLAY names; OK keeps the settings as the printer's
#       printing preferences, which a later `zeplorhost.exe print --printer
#       NAME` prints with. --colour shows "lumero M5X Colour", a printer of
#       the model's colour variant (scripts/colour-driver-set.sh).
#   scripts/show-sheet.sh [preferences|properties] --pictures FOLDER [--display :N]
#       on an Xvfb display of its own (default :21): a PNG of each page in
#       FOLDER, nothing kept.
# Without a display it says so and ends.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/debian-path.sh"
sheet=preferences
printer="lumero M5X"
pictures=""
xvfb_display=":21"
while [ $# -gt 0 ]; do
  case $1 in
    preferences | properties) sheet=$1 ;;
    --printer) printer=$2; shift ;;
    --colour) colour=1 ;;
    --pictures) pictures=$2; shift ;;
    --display) xvfb_display=$2; shift ;;
    *) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
  shift
done
host=("$root/scripts/wine-run.sh" "$root/build/test/zeplorhost.exe")
[ -f "${host[1]}" ] || { echo "no build: run scripts/build.sh first" >&2; exit 1; }
# The prefix that draws on a display (wine-run.sh makes it once).
export ZEPLOR_WINE_DISPLAY=1

if [ -n "$pictures" ]; then
  mkdir -p "$pictures"
  pictures=$(cd "$pictures" && pwd)
  Xvfb "$xvfb_display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'WINEPREFIX="$root/build/wineprefix-display" wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
  sleep 1
  export DISPLAY=$xvfb_display
fi
if [ -z "${DISPLAY:-}" ]; then
  echo "no display: set DISPLAY to show the sheet, or write pictures of its pages with --pictures FOLDER" >&2
  exit 3
fi
driver_set="$root/build/bin"
if [ -n "${colour:-}" ]; then
  [ "$printer" = "lumero M5X" ] && printer="lumero M5X Colour"
  driver_set=$("$root/scripts/colour-driver-set.sh")
fi
"${host[@]}" install "$printer" --driver-set "$driver_set" >/dev/null
if [ -z "$pictures" ]; then
  exec "${host[@]}" "$sheet" "$printer"
fi
flag=()
[ "$sheet" = properties ] && flag=(--printer-sheet)
count=$("${host[@]}" pages "$printer" "${flag[@]}" | tr -d '\r')
for ((i = 0; i < count; i++)); do
  bmp="$pictures/page.bmp"
  title=$("${host[@]}" drive "$printer" "${flag[@]}" --page "$i" --capture "Z:${bmp//\//\\}" cancel |
    tr -d '\r' | sed -n 's/^page: //p')
  name="$sheet-$i-$(echo "$title" | tr 'A-Z' 'a-z' | tr -cs 'a-z0-9' '-' | sed 's/^-//; s/-$//')"
  /usr/bin/convert "$bmp" "$pictures/$name.png"
  rm -f "$bmp"
  echo "$pictures/$name.png"
done
