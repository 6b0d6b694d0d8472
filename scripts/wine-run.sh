#!/usr/bin/env bash
# Runs a Windows program under Wine with its arguments and passes its exit
# code on. The Wine prefix lives in the build tree (WINEPREFIX may override
# it), is created once and uses the null graphics driver so nothing needs a
# display. Set ZEPLOR_WINE_DISPLAY=1 to keep the real graphics driver (for
# screenshots under Xvfb) in a second prefix.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
if [ -z "${WINEPREFIX:-}" ]; then
  if [ -n "${ZEPLOR_WINE_DISPLAY:-}" ]; then
    export WINEPREFIX="$root/build/wineprefix-display"
  else
    export WINEPREFIX="$root/build/wineprefix"
  fi
fi
export WINEDEBUG=${WINEDEBUG:--all}
# A crashing program ends at once instead of waiting in the debugger. Wine's
# SNMP manager library loads, but its operations abort the process when
# called; turned off, it makes ZEPLOR_D take its own SNMP client, as on a
# system without the manager.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml,mgmtapi=;winedbg.exe=d}
"$here/wine-prefix.sh" "$WINEPREFIX"
wine=$(command -v wine64 || command -v wine)
exec "$wine" "$@"
