#!/usr/bin/env bash
# The short run of one benchmark in the test suite: runs it through the Wine
# runner with ZEPLOR_BENCH_SHORT set and checks that it ends well and prints
# its figures (a line matching the pattern given). How fast it ran is never
# judged here: the figures of a short run mean nothing.
#   run_short.sh <wine-run.sh> <bench_NAME.exe> <pattern of a line of its figures>
set -uo pipefail
wine_run=$1 program=$2 figures=$3
output=$(ZEPLOR_BENCH_SHORT=1 "$wine_run" "$program" 2>&1 | tr -d '\r')
status=$?
printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
  echo "FAIL: $(basename "$program") ended with $status"
  exit 1
fi
if ! grep -Eq -- "$figures" <<<"$output"; then
  echo "FAIL: $(basename "$program") printed no line of figures like '$figures'"
  exit 1
fi
