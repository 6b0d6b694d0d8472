#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the main job and the
# benchmarks need, only when one is missing; returns at once when everything is
# there. scripts/check-setup.py checks that every program those call comes
# from one of them.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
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
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
