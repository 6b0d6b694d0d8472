#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: installs a printer
# of the model in the Wine prefix when it is not there yet, prints a
# PostScript document through the host stand-in and both plug-ins (the
# printer's default settings from ZEPLOR_C, the job through ZEPLOR_G) into a
# spool file, and renders its sheets to PNG with Ghostscript.
#
#   scripts/main.sh [--colour] [--input FILE.ps] [--out FOLDER] [setting=value ...]
#
# Without --input it prints examples/sample.ps; without settings it prints
# that A4 document four pages to a sheet, two-sided, two copies. `setting=value` pairs replace
# those (run with --help for the list). The spool file is FOLDER/job.prn and
# the sheets FOLDER/sheet-NN.png (FOLDER defaults to build/main-job).
# --colour prints on "lumero M5X Colour", a printer of the model's colour
# variant, installed from build/driver-colour (scripts/colour-driver-set.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/debian-path.sh"
input="$root/examples/sample.ps"
out="$root/build/main-job"
settings=()
while [ $# -gt 0 ]; do
  case "$1" in
    --colour) colour=1; shift ;;
    --input) input=$(realpath "$2"); shift 2 ;;
    --out) out=$(realpath -m "$2"); shift 2 ;;
    --help|-h) sed -n '2,15p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; help=1; shift ;;
    *=*) settings+=("$1"); shift ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
[ ${#settings[@]} -gt 0 ] || settings=(paper=9 nup=4 order=4 border=1 duplex=2 copies=2)

"$root/scripts/setup.sh"
# Only what the main job runs (and the colour description for --colour);
# scripts/test.sh builds the rest.
if [ -n "${colour:-}" ]; then
  "$root/scripts/build.sh" main_job zeplor_data
else
  "$root/scripts/build.sh" main_job
fi
# A prefix of its own: the tests' port monitors stay out of the printer's way.
export WINEPREFIX="$root/build/wineprefix-main"
# The host stand-in runs from the test folder; the driver set comes from its
# own folder, build/bin.
run=("$root/scripts/wine-run.sh" "$root/build/test/zeplorhost.exe")
printer="lumero M5X"
driver_set="$root/build/bin"
if [ -n "${colour:-}" ]; then
  printer="lumero M5X Colour"
  driver_set=$("$root/scripts/colour-driver-set.sh")
fi
if [ -n "${help:-}" ]; then
  (cd "$root/build/test" && "${run[@]}" 2>&1 || true) | sed -n '/settings of print:/,$p' | tr -d '\r'
  exit 0
fi

mkdir -p "$out"
rm -f "$out"/sheet-*.png "$out/job.prn"
cd "$root/build/test"
"${run[@]}" install "$printer" --driver-set "$driver_set" >/dev/null
cd "$out"
# The job is named after the user's file, as an application names it.
"${run[@]}" print "$input" job.prn --printer "$printer" "${settings[@]}"
# Ghostscript reads the PostScript between the PJL job header and its end.
python3 - job.prn job.ps <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
start, end = data.find(b"%!PS-Adobe"), data.rfind(b"%%EOF")
open(sys.argv[2], "wb").write(data[start:end + 6] if end > start else data[start:])
PY
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r60 -sOutputFile=sheet-%02d.png job.ps
rm -f job.ps
echo "spool file: $out/job.prn ($(stat -c %s job.prn) bytes)"
echo "sheets:     $(ls "$out"/sheet-*.png | tr '\n' ' ')"
