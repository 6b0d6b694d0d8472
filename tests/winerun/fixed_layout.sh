#!/usr/bin/env bash
# Two programs started by the Wine runner, looked at from Linux while they
# run: both have address randomization off and their heap starts at the same
# place, well below 0x7ffe0000, where Wine maps the shared user data as a
# program starts. A heap over that page ends the program with code 1 before
# its first line.
set -euo pipefail
wine_run=$1
if ! setarch "$(uname -m)" -R true 2>/dev/null; then
  echo "this system refuses to turn address randomization off; nothing to check"
  exit 77
fi
usd=$((0x7ffe0000))
# The first program makes the prefix and starts its session, so the two
# looked at start at once.
"$wine_run" cmd /c exit 0
starts=()
for run in 1 2; do
  "$wine_run" cmd /c "ping -n 6 127.0.0.1 >nul" &
  pid=$!
  # The runner's shell becomes the Wine loader, which Wine then names after
  # the program it runs.
  for _ in $(seq 100); do
    [[ "$(readlink "/proc/$pid/exe")" == */wine64 && "$(cat "/proc/$pid/comm")" != wine64 ]] && break
    sleep 0.1
  done
  personality=$((0x$(cat "/proc/$pid/personality")))
  start_brk=$(awk '{print $47}' "/proc/$pid/stat")
  wait "$pid"
  printf 'program %d: personality %#x, heap from %#x\n' "$run" "$personality" "$start_brk"
  if (( !(personality & 0x0040000) )); then
    echo "FAIL: program $run runs with address randomization on"
    exit 1
  fi
  if (( start_brk + 0x1000000 > usd )); then
    printf 'FAIL: program %d: its heap starts %#x, within 16 MB of the shared user data\n' "$run" "$start_brk"
    exit 1
  fi
  starts+=("$start_brk")
done
if [ "${starts[0]}" != "${starts[1]}" ]; then
  echo "FAIL: the heap starts at another place in each program"
  exit 1
fi
echo "ok    both programs' heaps start at the same place, below the shared user data"
