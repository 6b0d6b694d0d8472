#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite under Wine.
# Its last line says how long the build and the tests took and on how many
# cores, so every log shows the margin a run has against its time limit, and
# the processor time the set-up and build took: divided by a smaller
# machine's cores, it tells how long they would take there.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/debian-path.sh"
cores=$(nproc)
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
# cpu_seconds: the whole processor seconds (user and system) of the finished
# processes this script has waited for, into $cpu. The builtin's second line
# holds them as MmS.SSSs.
cpu_seconds() {
  local user system part whole
  times > "$times_file"
  { read -r _ _; read -r user system; } < "$times_file"
  cpu=0
  for part in "$user" "$system"; do
    whole=${part%%.*}
    cpu=$((cpu + 10#${whole%%m*} * 60 + 10#${whole#*m}))
  done
}
started=$SECONDS
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
built=$SECONDS
cpu_seconds
"$root/scripts/wine-prefix.sh" "$root/build/wineprefix"
cd "$root/build"
status=0
ctest --output-on-failure -j "$cores" "$@" || status=$?
echo "scripts/test.sh: set-up and build took $((built - started)) s ($cpu processor s), the tests $((SECONDS - built)) s, on $cores cores"
exit "$status"
