#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: prints the model's
# device data as the libraries' reader sees it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "$root/build/bin"
"$root/scripts/wine-run.sh" xqfdump.exe ZEPLOR_D.XQF ZEPLOR__.XQF ZEPLOR_M.XQF ZEPLOR_C.XQF
