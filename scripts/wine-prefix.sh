#!/usr/bin/env bash
# Creates the Wine prefix given as $1 once; later calls return at once.
set -euo pipefail
prefix=$1
[ -f "$prefix/.zeplor-ready" ] && exit 0
mkdir -p "$prefix"
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.zeplor-ready" ] && exit 0
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
wine=$(command -v wine64 || command -v wine)
"$wine" wineboot -i >/dev/null 2>&1 || true
if [ -z "${ZEPLOR_WINE_DISPLAY:-}" ]; then
  "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
fi
wineserver -w || true
touch "$prefix/.zeplor-ready"
