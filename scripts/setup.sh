#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the main job and the
# benchmarks need, only when one is missing; returns at once when everything is
# there. scripts/check-setup.py checks that every program those call comes
# from one of them.
set -euo pipefail
# The script's folder without starting a program (the set-up's quick path
# starts none).
here=${BASH_SOURCE[0]%/*}
[ "$here" != "${BASH_SOURCE[0]}" ] || here=.
source "$here/debian-path.sh"
packages=(
  g++-mingw-w64-x86-64-posix
  wine
  wine64
  cmake
  ninja-build
  googletest
  ghostscript
  xvfb
  x11-apps
  imagemagick
  # wrestool, which the picture check reads the image library with.
  icoutils
  openssl
  snmpd
  snmp
  fonts-dejavu-core
  fonts-noto-mono
  ccache
  python3
  # Generators of the real documents the corpus test prints.
  groff
  enscript
  poppler-utils
  a2ps
  paps
  psutils
  gnuplot-nox
  plotutils
  fig2dev
  html2ps
  netpbm
  graphviz
  # chmcmd, the compiler of the help file, and libchm's extract_chmLib, which
  # its test reads the compiled file back with.
  fp-utils
  libchm-bin
  # mount, which gives the help compiler a private root folder (see
  # tools/helpc/compile_help.sh).
  mount
)
# The stamp holds the package list and bears the time of dpkg's status file
# when every package was last found installed: while the status file is no
# newer and the list is the same, nothing can have gone missing, and the
# set-up returns without asking dpkg (bash's own tests, no program started).
stamp="$here/../build/.setup-installed"
status_file=/var/lib/dpkg/status
wanted="${packages[*]}"
if [ -f "$stamp" ] && ! [ "$status_file" -nt "$stamp" ] && [ "$(<"$stamp")" = "$wanted" ]; then
  exit 0
fi
# The new stamp takes the status file's time before dpkg is asked, so a
# change made while it answers leaves the stamp older than the file.
fresh_stamp=
if mkdir -p "$(dirname "$stamp")" 2>/dev/null && printf '%s' "$wanted" > "$stamp.new" 2>/dev/null &&
  touch -r "$status_file" "$stamp.new" 2>/dev/null; then
  fresh_stamp=1
fi
# One query for the whole list: a package dpkg does not know is left out of
# its answer (and named on stderr), so it counts as missing as well.
declare -A installed=()
while IFS=$'\t' read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package}\t${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  exit 0
fi
# Switched in one step, so a stamp is whole or absent.
[ -z "$fresh_stamp" ] || mv -f "$stamp.new" "$stamp"
