#!/usr/bin/env bash
# Makes the driver set of the model's colour variant after a build: the
# shipped set of build/bin with the colour description (ZEPLOR_D_COLOR.XQF,
# compiled with the tests' data) as its ZEPLOR_D.XQF, in build/driver-colour,
# and prints that folder's path. A printer installed from it
# (`zeplorhost.exe install NAME --driver-set FOLDER`) is a colour printer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
colour="$root/build/test/ZEPLOR_D_COLOR.XQF"
[ -f "$colour" ] && [ -d "$root/build/bin" ] || { echo "no build of the colour description: run scripts/build.sh first" >&2; exit 1; }
folder="$root/build/driver-colour"
mkdir -p "$folder"
cp -p "$root"/build/bin/* "$folder"/
cp -p "$colour" "$folder/ZEPLOR_D.XQF"
echo "$folder"
