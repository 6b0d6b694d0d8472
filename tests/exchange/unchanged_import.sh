#!/usr/bin/env bash
# A printer's own settings file imported back changes nothing: the export
# after the import equals the one before in every key of every section, and
# a job printed on the printer is the same job byte for byte (apart from its
# identity and time), settings outside the file included. Then, in one
# process, an export right after an import writes what was imported.
set -euo pipefail
wine_run=$1
host=$2
document=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/host_work.sh"
host_work wineprefix-unchanged unchanged_import
cp "$document" "$work/document.ps"
printer="Unchanged"
normalise() {
  sed -e 's/\(JOBID\|JOBNAME\|DATE\|TIME\|JOB NAME\|JobId\|CreationDate\)[^\r]*/\1<varies>/g' "$1"
}
same_job() {
  if ! cmp -s <(normalise "$work/$1") <(normalise "$work/$2"); then
    echo "$3: the job changed"
    diff <(normalise "$work/$1" | tr -d '\r') <(normalise "$work/$2" | tr -d '\r') | head -20
    exit 1
  fi
}

run install "$printer" > /dev/null
run print document.ps before.prn --printer "$printer" > /dev/null
run settings export "$printer" before.vsf
run settings import "$printer" before.vsf
run settings export "$printer" after.vsf
run print document.ps after.prn --printer "$printer" > /dev/null
cmp "$work/before.vsf" "$work/after.vsf" ||
  { diff <(tr -d '\r' < "$work/before.vsf") <(tr -d '\r' < "$work/after.vsf") | head; exit 1; }
same_job before.prn after.prn "an unchanged file imported"
echo "an unchanged file imported: export and job unchanged ($(wc -c < "$work/before.vsf") bytes, $(wc -c < "$work/before.prn") bytes)"

# Imported and exported in one process: the export holds the imported value.
sed -e 's/^nCopies=.*\r$/nCopies=3\r/' "$work/before.vsf" > "$work/three.vsf"
grep -q $'^nCopies=3\r$' "$work/three.vsf"
printf 'settings\timport\t%s\tthree.vsf\nsettings\texport\t%s\tbatch.vsf\nprint\tdocument.ps\tbatch.prn\t--printer\t%s\n' \
  "$printer" "$printer" "$printer" > "$work/batch.txt"
run batch batch.txt > /dev/null
cmp "$work/three.vsf" "$work/batch.vsf" ||
  { echo "an export after an import in one process"; diff <(tr -d '\r' < "$work/three.vsf") <(tr -d '\r' < "$work/batch.vsf") | head; exit 1; }
grep -q $'@PJL SET COPIES=3\r\|@PJL SET QTY=3\r' "$work/batch.prn" || { echo "the job of the batch does not carry the imported copies"; exit 1; }
echo "import, export and print in one process: the export and the job hold the imported settings"
