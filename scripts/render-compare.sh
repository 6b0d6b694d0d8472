#!/usr/bin/env bash
# Prints the main job and the corpus of real documents in every layout
# through this tree's build and renders them with Ghostscript; --save FOLDER
# keeps the sheets' digests, --against FOLDER compares them pixel for pixel
# with those saved from another build (exit 1 when a sheet differs). A speed
# change is checked by saving from a build before it and comparing after:
#   (in a checkout before)  scripts/render-compare.sh --save /tmp/before
#   (in a checkout after)   scripts/render-compare.sh --against /tmp/before
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/debian-path.sh"
case "${1:-}" in
  --save|--against) [ $# -eq 2 ] || { echo "usage: $0 --save|--against FOLDER" >&2; exit 2; } ;;
  *) echo "usage: $0 --save|--against FOLDER" >&2; exit 2 ;;
esac
folder=$(realpath -m "$2")
"$root/scripts/setup.sh" >/dev/null
"$root/scripts/build.sh" >/dev/null
# Jobs spool into files of the stand-in printer: a Wine prefix of its own.
export WINEPREFIX="$root/build/wineprefix-render-compare"
python3 "$root/scripts/render-compare.py" "$root/scripts/wine-run.sh" "$root/build/test/zeplorhost.exe" "$1" "$folder"
