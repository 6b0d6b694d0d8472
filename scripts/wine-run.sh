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
# Wine's own messages stay off, but for the errors of its virtual memory
# code: those are what a program that cannot start says before it ends.
export WINEDEBUG=${WINEDEBUG:--all,err+virtual}
# A crashing program ends at once instead of waiting in the debugger. Wine's
# SNMP manager library loads, but its operations abort the process when
# called; turned off, it makes ZEPLOR_D take its own SNMP client, as on a
# system without the manager.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml,mgmtapi=;winedbg.exe=d}
"$here/wine-prefix.sh" "$WINEPREFIX"
source "$here/wine-loader.sh"

# One Wine session per prefix for as long as its programs keep coming.
# Debian's wineserver command starts the server with -p0: it ends the
# session (the services, the desktop's process, then itself) the moment the
# last program ends, and the next program of the prefix, started a moment
# later, has to come up while that is under way or start a new session from
# scratch. A program started in that window may end with code 1 before its
# first line, without a word. So the server is started here first, to stay
# SESSION_LINGERS seconds after the last program, and the session's own
# processes are started by a program of no output of the test's: they outlive
# the program that starts them and would hold its output open. The lock keeps
# a second program of the prefix from starting before that is done; the
# server and the session's processes must not inherit its file.
SESSION_LINGERS=30
exec 8>"$WINEPREFIX.session.lock"
flock 8
if wineserver -p"$SESSION_LINGERS" </dev/null >/dev/null 2>&1 8>&-; then
  "${wine[@]}" cmd.exe /c exit 0 </dev/null >/dev/null 2>&1 8>&- || true
fi
exec 8>&-
exec "${wine[@]}" "$@"
