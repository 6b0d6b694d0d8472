#!/usr/bin/env bash
# Personal-information files as an application hands them to the settings
# escape through the rendering plug-in: a file that is no text (a zero byte
# inside a value), one that holds nothing of the kind (bytes of no text, a
# scrap of UTF-16, nothing at all) and one that is missing are each refused
# with the reason in the message; a sound file is then taken.
set -euo pipefail
wine_run=$1
host=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/host_work.sh"
host_work wineprefix-personal personal_refusals
printer="Personal Refusals"
run install "$printer" > /dev/null

failures=0
refused() {
  local out
  out=$(run settings personal "$printer" "$1" || true)
  printf '%s\n' "$out" | tr -d '\r'
  case "$out" in
    *"result 7 "*"$2"*) ;;
    *) echo "FAIL $1: not refused with \"$2\""; failures=$((failures + 1)) ;;
  esac
}

printf '[PersonalInfo]\r\nQVUserName=al\0ice\r\nQVSectionName=4711\r\n' > "$work/zero.ini"
refused zero.ini "[PersonalInfo] QVUserName, line 2: the line holds a zero byte (NUL)"
python3 -c "
import random, sys
random.seed(11)
sys.stdout.buffer.write(bytes(b for b in (random.randrange(256) for _ in range(3000)) if b not in (0, 0x5B)))
" > "$work/noise.ini"
refused noise.ini "the file holds no [PersonalInfo] section"
printf '\xff\xfe[\0P\0' > "$work/utf16.ini"
refused utf16.ini "the file holds no [PersonalInfo] section"
: > "$work/empty.ini"
refused empty.ini "the file is empty"
refused nosuch.ini "the file does not exist"

printf '[PersonalInfo]\r\nQVUserName=alice\r\nQVSectionName=4711\r\n' > "$work/good.ini"
out=$(run settings personal "$printer" good.ini | tr -d '\r')
echo "$out"
case "$out" in *"result 0 "*) ;; *) echo "FAIL good.ini: not taken"; failures=$((failures + 1)) ;; esac
[ "$failures" -eq 0 ] || exit 1
echo "personal-information files refused with their reasons"
