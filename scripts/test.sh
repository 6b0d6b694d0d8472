#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite under Wine.
# Its last line says how long the build and the tests took and on how many
# cores, so every log shows the margin a run has against its time limit.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/debian-path.sh"
cores=$(nproc)
started=$SECONDS
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
built=$SECONDS
"$root/scripts/wine-prefix.sh" "$root/build/wineprefix"
cd "$root/build"
status=0
ctest --output-on-failure -j "$cores" "$@" || status=$?
echo "scripts/test.sh: set-up and build took $((built - started)) s, the tests $((SECONDS - built)) s, on $cores cores"
exit "$status"
