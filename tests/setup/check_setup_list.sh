#!/usr/bin/env bash
# Runs scripts/check-setup.py with the set-up's own package list (it must
# pass) and with lists that each lack one package the tools come from (it
# must fail and name the tool).
set -euo pipefail
scripts=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$scripts/check-setup.py" > "$work/full.log" || { cat "$work/full.log"; echo "the set-up's own list fails"; exit 1; }
# packages taken out (a comma between two: the second also brings the
# first in) -> a tool the check must then report
cases=(
  "wine wine"
  "ghostscript,fig2dev gs"
  "g++-mingw-w64-x86-64-posix x86_64-w64-mingw32-g++-posix"
  "cmake cmake"
  "ninja-build ninja"
  "snmpd snmpd"
  "imagemagick convert"
  "googletest /usr/src/googletest/CMakeLists.txt"
  "groff gropdf"
  "enscript enscript"
  "poppler-utils pdftocairo"
)
failed=0
for case in "${cases[@]}"; do
  read -r package tool <<<"$case"
  drop=()
  for name in ${package//,/ }; do drop+=(-e "$name"); done
  "$scripts/check-setup.py" --list | grep -vxF "${drop[@]}" > "$work/list.txt"
  if "$scripts/check-setup.py" --packages "$work/list.txt" > "$work/out.log"; then
    echo "without $package the check passes"; failed=1
  elif ! grep -q "^MISSING  $tool: " "$work/out.log"; then
    echo "without $package the check does not name $tool:"; cat "$work/out.log"; failed=1
  else
    echo "without $package: $(grep "^MISSING  $tool: " "$work/out.log")"
  fi
done
exit $failed
