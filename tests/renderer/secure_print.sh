#!/usr/bin/env bash
# A secure-print job is held at the printer under its password: printed with
# zeplorhost and no password, the job is refused at document start with the
# model's message and leaves no spool file; with a password it prints, its
# header holding the enciphered key. The password is typed in the User
# Setting dialog of the printing preferences, whose OK keeps it as the
# user's for the printer's jobs. Runs in a Wine prefix of its own, made
# afresh at each run, so no password was ever stored when the job without
# one prints.
set -euo pipefail
wine_run=$1
host=$2
input=$3
export WINEPREFIX="$(dirname "$(dirname "$host")")/wineprefix-secure-print"
# A session of an earlier run may still linger (scripts/wine-run.sh): it is
# ended first, so that it neither serves the new prefix nor writes into it.
if [ -d "$WINEPREFIX" ]; then
  wineserver -k 2>/dev/null || true
fi
rm -rf "$WINEPREFIX"
work=$(mktemp -d "$(dirname "$host")/secure_print.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$input" "$work/input.ps"

set +e
said=$(cd "$work" && "$wine_run" "$host" print input.ps nokey.prn output=3 2>&1)
status=$?
set -e
echo "without a password: exit $status: $said"
[ "$status" -ne 0 ] || { echo "a secure-print job without a password was printed"; exit 1; }
[ ! -e "$work/nokey.prn" ] || { echo "the refused job left a spool file"; exit 1; }
grep -q "secure print without a password" <<<"$said" || { echo "the refusal does not say why"; exit 1; }
grep -q "The password must consist of digits. Enter from 4 to 8 characters." <<<"$said" ||
  { echo "the refusal does not give the model's message"; exit 1; }

# A password the dialog's field would cut (a ninth digit, a line feed) is
# refused with the field's rule, never held under what is left of it.
for typed in 123456789 $'12\n34'; do
  set +e
  said=$(cd "$work" && "$wine_run" "$host" print input.ps cut.prn output=3 "password=$typed" 2>&1)
  status=$?
  set -e
  echo "password ${typed@Q}: exit $status: $said"
  [ "$status" -ne 0 ] || { echo "a password the field cuts was taken"; exit 1; }
  [ ! -e "$work/cut.prn" ] || { echo "the refused job left a spool file"; exit 1; }
  grep -q "Enter from 4 to 8 characters." <<<"$said" || { echo "the refusal does not give the field's rule"; exit 1; }
done

(cd "$work" && "$wine_run" "$host" print input.ps key.prn output=3 password=4711)
test -s "$work/key.prn" || { echo "no spool file for the job with a password"; exit 1; }
grep -aq '^@PJL SET HOLDTYPE=PRIVATE' "$work/key.prn" || { echo "the job with a password is not held"; exit 1; }
grep -aqE '^@PJL SET HOLDKEY="[0-9A-F]{32,}"' "$work/key.prn" || { echo "no enciphered key"; exit 1; }
echo "a secure-print job prints only with its password"
