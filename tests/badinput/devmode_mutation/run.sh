#!/usr/bin/env bash
# Runs the DEVMODE mutation harness under Wine and reads its jobs back with
# Ghostscript: every job the driver printed must render without a
# PostScript error.
#
#   tests/badinput/devmode_mutation/run.sh [harness options]   (e.g. --seed 0 --every 3)
#
# Run from the top of a built tree; the harness runs in build/test with a
# Wine prefix of its own and keeps its spool files in a scratch folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
source "$root/scripts/debian-path.sh"
export WINEPREFIX=${WINEPREFIX:-$root/build/wineprefix-devmode-mutation}
spool=$(mktemp -d "$root/build/test/devmode_mutation.XXXXXX")
trap 'rm -rf "$spool"' EXIT
report="$root/build/devmode_mutation.txt"
cd "$root/build/test"
status=0
"$root/scripts/wine-run.sh" ./devmode_mutation.exe --jobs --spool "$(basename "$spool")" "$@" | tee "$report" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the harness ended with code $status (a FAULT crash line names the case)"
fi
rendered=0
failed=0
for job in "$spool"/*.prn; do
  [ -e "$job" ] || continue
  ps="${job%.prn}.ps"
  sed -n '/^%!PS-Adobe-3.0/,$p' "$job" | sed 's/\x1b%-12345X.*$//' > "$ps"
  rendered=$((rendered + 1))
  if ! out=$(gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage "$ps" 2>&1) || grep -q 'Error' <<<"$out"; then
    failed=$((failed + 1))
    echo "FAULT PostScript error: $(basename "$job"): $(head -c 200 <<<"$out")" | tee -a "$report"
  fi
done
echo "Ghostscript: $rendered jobs rendered, $failed with errors" | tee -a "$report"
# Every value each PJL variable took over all jobs, with how often: a value
# outside the device's vocabulary shows up here.
if [ "$rendered" -gt 0 ]; then
  echo "PJL values over all jobs:" | tee -a "$report"
  cat "$spool"/*.prn | tr -d '\r' | grep -a '^@PJL \(SET\|JOB\)' |
    grep -av '@JOBID=\|@DATE=\|@TIME=' | sort | uniq -c | tee -a "$report"
fi
[ "$status" -eq 0 ] && [ "$failed" -eq 0 ] && ! grep -q '^FAULT' "$report"
