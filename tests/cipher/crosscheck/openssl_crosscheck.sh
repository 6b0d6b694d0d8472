#!/usr/bin/env bash
# Runs our case printer under Wine and recomputes every case with the
# openssl tool: SHA-256 digests, AES-256-CBC with key = SHA-256 of the first
# ten material bytes and IV = the first 16 bytes of SHA-256 of the last ten
# (our padding applied by hand: P - n bytes of value P - n - 1), and DES-ECB
# with OpenSSL's own padding, which is ours. Digests are computed in one
# openssl run; each cipher case needs its own.
# Usage: openssl_crosscheck.sh <wine-run.sh> <cipher_cases.exe> [cases per kind]
set -euo pipefail
wine_run=$1
cases_exe=$2
count=${3:-100}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/ours" "$work/openssl" "$work/in"

# Writes the bytes of a hex text ("-" for none) to a file, without a fork.
unhex_to() {
  local hex=$1 out=$2 escaped="" i
  if [ "$hex" != - ]; then
    for ((i = 0; i < ${#hex}; i += 2)); do escaped+="\\x${hex:i:2}"; done
  fi
  printf '%b' "$escaped" >"$out"
}

# Digest of every file named, by file name.
declare -A digest
digests() {
  local hash name
  while read -r hash name; do digest[${name#\*}]=$hash; done < <(openssl dgst -sha256 -r "$@")
}

"$wine_run" "$cases_exe" "$count" | tr -d '\r' >"$work/cases.txt"

n=0
declare -a kinds a b
while read -r kind x y z; do
  kinds[n]=$kind a[n]=$x b[n]=$y
  case $kind in
    sha256)
      unhex_to "$x" "$work/in/$n"
      unhex_to "$y" "$work/ours/$n"
      ;;
    aes)
      unhex_to "${x:0:20}" "$work/in/$n.key"
      unhex_to "${x:20:20}" "$work/in/$n.iv"
      ;;&
    aes | des) unhex_to "$z" "$work/ours/$n" ;;
    *)
      echo "unexpected line: $kind" >&2
      exit 1
      ;;
  esac
  n=$((n + 1))
done <"$work/cases.txt"
[ "$n" -eq $((3 * count)) ] || {
  echo "expected $((3 * count)) cases, got $n" >&2
  exit 1
}
digests "$work"/in/*

for ((i = 0; i < n; i++)); do
  out=$work/openssl/$i
  case ${kinds[i]} in
    sha256) unhex_to "${digest[$work/in/$i]}" "$out" ;;
    aes)
      plain=${b[i]}
      [ "$plain" = - ] && plain=""
      len=$((${#plain} / 2))
      pad=$(((len / 16 + 1) * 16 - len))
      printf -v value '%02x' $((pad - 1))
      for ((j = 0; j < pad; j++)); do plain+=$value; done
      unhex_to "$plain" "$work/in/$i.plain"
      iv=${digest[$work/in/$i.iv]}
      openssl enc -aes-256-cbc -nopad -K "${digest[$work/in/$i.key]}" -iv "${iv:0:32}" \
        -in "$work/in/$i.plain" -out "$out"
      ;;
    des)
      unhex_to "${b[i]}" "$work/in/$i.plain"
      openssl enc -des-ecb -provider legacy -provider default -K "${a[i]}" -in "$work/in/$i.plain" -out "$out"
      ;;
  esac
done

differing=$(diff -rq "$work/ours" "$work/openssl" || true)
mismatches=0
while read -r _ _ _ file _; do
  [ -n "$file" ] || continue
  i=${file##*/}
  mismatches=$((mismatches + 1))
  [ "$mismatches" -le 5 ] && echo "MISMATCH ${kinds[i]} ${a[i]} ${b[i]}" >&2
done <<<"$differing"
echo "checked $n cases against $(openssl version | cut -d' ' -f1-2): $mismatches mismatches"
[ "$mismatches" -eq 0 ]
