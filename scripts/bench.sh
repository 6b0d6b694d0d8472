#!/usr/bin/env bash
# Builds everything (the benchmarks with it) and runs every benchmark
# program (bench_*.exe) whole through the Wine runner
# from the output folder, where the data files lie, each after the machine's
# load. bench_sheet runs on $DISPLAY, or on an Xvfb display of its
# own when none is set.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/debian-path.sh"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "$root/build/test"
# The sheet's figures include painting: they run on a display, $DISPLAY or
# an Xvfb of their own on a free display number.
xvfb=
cleanup() { [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; } || true; }
trap cleanup EXIT
display=${DISPLAY:-}
if [ -z "$display" ]; then
  for n in $(seq 90 120); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=:$n; break; }
  done
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
fi
for program in bench_*.exe; do
  [ -e "$program" ] || continue
  echo "${program%.exe}: load $(cut -d' ' -f1-3 /proc/loadavg)"
  # Benchmarks that spool jobs to a file get a Wine prefix of their own, out
  # of the way of the port monitors that tests register; the sheet's run with
  # the real graphics driver.
  case "$program" in
    bench_print*) WINEPREFIX="$root/build/wineprefix-print" "$root/scripts/wine-run.sh" "$program" "$@" ;;
    bench_sheet*) DISPLAY=$display ZEPLOR_WINE_DISPLAY=1 "$root/scripts/wine-run.sh" "$program" "$@" ;;
    *) "$root/scripts/wine-run.sh" "$program" "$@" ;;
  esac
done
