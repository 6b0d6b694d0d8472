#!/usr/bin/env bash
# Builds everything and runs every benchmark program (bench_*.exe) through the
# Wine runner from the output folder, where the data files lie.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/debian-path.sh"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "$root/build/test"
for program in bench_*.exe; do
  [ -e "$program" ] || continue
  # Benchmarks that spool jobs to a file get a Wine prefix of their own, out
  # of the way of the port monitors that tests register.
  case "$program" in
    bench_print*) WINEPREFIX="$root/build/wineprefix-print" "$root/scripts/wine-run.sh" "$program" "$@" ;;
    *) "$root/scripts/wine-run.sh" "$program" "$@" ;;
  esac
done
