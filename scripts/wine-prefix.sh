#!/usr/bin/env bash
# Creates the Wine prefix given as $1 once; later calls return at once.
# Without a display, every prefix starts as a copy of one template prefix
# beside it, made once: the files are hard links into the template, except
# the registry files and the server folder's name, which each prefix gets as
# its own copies. Wine never writes its own libraries, so a further prefix
# costs a few megabytes of disk instead of the 700 a full one takes.
set -euo pipefail
prefix=$1
[ -f "$prefix/.zeplor-ready" ] && exit 0
source "$(dirname "${BASH_SOURCE[0]}")/wine-loader.sh"

# make_prefix DIR: a fresh prefix in DIR, with the null graphics driver
# unless ZEPLOR_WINE_DISPLAY is set.
make_prefix() {
  mkdir -p "$1"
  WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= "${wine[@]}" wineboot -i >/dev/null 2>&1 || true
  if [ -z "${ZEPLOR_WINE_DISPLAY:-}" ]; then
    WINEPREFIX=$1 WINEDEBUG=-all "${wine[@]}" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
  else
    # The display is an Xvfb without a window manager. Left to one, Wine's
    # X11 driver waits two seconds for it whenever a window closes (each
    # message box and dialog), with the program standing still and the closed
    # window still in sight; it draws the windows' frames itself instead.
    WINEPREFIX=$1 WINEDEBUG=-all "${wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
      >/dev/null 2>&1
  fi
  WINEPREFIX=$1 wineserver -w || true
}

mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.zeplor-ready" ] && exit 0
if [ -n "${ZEPLOR_WINE_DISPLAY:-}" ]; then
  make_prefix "$prefix"
else
  template="$(dirname "$prefix")/wineprefix-template"
  (
    exec 8>"$template.lock"
    flock 8
    if [ ! -f "$template/.zeplor-ready" ]; then
      rm -rf "$template"
      make_prefix "$template"
      touch "$template/.zeplor-ready"
    fi
  )
  # The copy is made under another name and renamed whole: a program that
  # looks for the ready mark without the lock never finds the template's
  # mark in a half-made copy whose registry files are still the template's.
  rm -rf "$prefix" "$prefix.new"
  cp -al "$template" "$prefix.new"
  rm -f "$prefix.new/.zeplor-ready"
  for reg in "$prefix.new"/*.reg; do
    cp --remove-destination "$template/$(basename "$reg")" "$reg"
  done
  # Wine keeps the name of its server's folder in the prefix's "wineserver"
  # file. A Wine program that finds that file empty (as while another one
  # rewrites it) removes it, says "fixed a temporary directory error, please
  # try running the same command again" and ends with code 1 before its
  # first line; one that cannot read it writes it anew. Shared as a hard
  # link, one prefix's repair would empty and rename the file of every
  # prefix made from the template, so each prefix gets its own copy.
  if [ -f "$template/wineserver" ]; then
    cp --remove-destination --preserve=mode "$template/wineserver" "$prefix.new/wineserver"
  fi
  mv "$prefix.new" "$prefix"
fi
touch "$prefix/.zeplor-ready"
