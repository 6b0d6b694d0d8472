#!/usr/bin/env bash
# Writes the pictures of the preset bar and the Save and Edit Easy Set
# dialogs into docs/pages/ as they show under Wine on an Xvfb display: the
# bar on the Basics page of a printer with the model's presets after
# "Stapled report" was chosen. Run it after a build.
#   scripts/presets-png.sh [display]      (default :16)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
display=${1:-:16}
out="$root/docs/pages"
work=$(mktemp -d)
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  WINEPREFIX="$root/build/wineprefix-display" wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1
export DISPLAY=$display ZEPLOR_WINE_DISPLAY=1
cd "$root/build/test"
ZEPLOR_PRESET_SHOW=6000 "$root/scripts/wine-run.sh" test_presets.exe --gtest_filter='PresetBarWindow.*' \
  >"$work/test.txt" 2>&1 &
test=$!
sleep 5
xwd -root -display "$display" -silent >"$work/screen.xwd"
wait "$test"
# The page lies at the top left corner, under the sheet window's frame.
/usr/bin/convert "$work/screen.xwd" -crop 440x60+0+20 +repage "PNG24:$out/preset-bar.png"
for id in 167 168; do
  "$root/scripts/wine-run.sh" zeplorhost.exe dialog "$id" --capture "Z:${work//\//\\}\\dialog.bmp" >/dev/null
  /usr/bin/convert "$work/dialog.bmp" "PNG24:$out/dialog-$id.png"
done
ls -la "$out/preset-bar.png" "$out/dialog-167.png" "$out/dialog-168.png"
