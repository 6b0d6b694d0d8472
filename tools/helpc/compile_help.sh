#!/usr/bin/env bash
# compile_help.sh PROJECT_FOLDER OUTPUT: compiles the help project
# (PROJECT_FOLDER/ZEPLOR__.hhp with its topics) into the help file OUTPUT
# with chmcmd.
#
# chmcmd (fp-utils 3.2.2) writes the topic of each help context id as the
# absolute path of the topic's source on the build machine
# ("/home/.../topics/1000.htm"), which no help viewer finds inside the file.
# Run in a mount namespace of its own with a copy of the project as its root
# folder, the same paths are the file's own ("/topics/1000.htm").
set -euo pipefail
project=$1
output=$2
compiler=$(readlink -f "$(command -v chmcmd)")
case "$compiler" in
  /usr/*) ;;
  *) echo "compile_help.sh: chmcmd is not under /usr: $compiler" >&2; exit 1 ;;
esac
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp -r "$project"/. "$stage"/
# The contents tree and the index the project names, made from the topics.
python3 "$(dirname "${BASH_SOURCE[0]}")/help_contents.py" "$stage"
mkdir "$stage/usr"
ln -s usr/lib "$stage/lib"
ln -s usr/lib64 "$stage/lib64"
ln -s usr/bin "$stage/bin"
namespace=(unshare --mount)
[ "$(id -u)" -ne 0 ] && namespace+=(--map-root-user)
"${namespace[@]}" sh -c 'mount --rbind /usr "$1/usr" && chroot "$1" "$2" --no-html-scan /ZEPLOR__.hhp' \
  compile_help "$stage" "$compiler" >"$stage/log" 2>&1 || { cat "$stage/log" >&2; exit 1; }
# chmcmd reports a broken project and still exits 0.
if grep -qi "corrupt\|error" "$stage/log" || [ ! -s "$stage/ZEPLOR__.CHM" ]; then
  cat "$stage/log" >&2
  exit 1
fi
python3 "$(dirname "${BASH_SOURCE[0]}")/chm_listing.py" "$stage/ZEPLOR__.CHM"
cp "$stage/ZEPLOR__.CHM" "$output"
