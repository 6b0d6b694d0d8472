#!/usr/bin/env bash
# Deciphers every PJL secret that pjl_secret_cases prints with the openssl
# tool and compares it with the password entered: AES-256-CBC with key =
# SHA-256 of the first ten material bytes and IV = the first 16 bytes of
# SHA-256 of the last ten (our padding, P - n bytes of value P - n - 1,
# removed by hand); DES-ECB with OpenSSL's own padding, then the "+" filling
# of the 64-character form removed.
# Usage: openssl_decipher.sh <wine-run.sh> <pjl_secret_cases.exe>
set -euo pipefail
wine_run=$1
cases_exe=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Hex text to a file and a file to hex text, with shell tools only.
unhex_to() {
  local hex=$1 escaped="" i
  for ((i = 0; i < ${#hex}; i += 2)); do escaped+="\\x${hex:i:2}"; done
  printf '%b' "$escaped" >"$2"
}
hex_of() { od -An -v -tx1 "$1" | tr -d ' \n'; }

"$wine_run" "$cases_exe" | tr -d '\r' >"$work/cases.txt"

n=0
bad=0
while read -r kind key password secret; do
  unhex_to "$secret" "$work/cipher"
  case $kind in
    aes)
      unhex_to "${key:0:20}" "$work/k"
      unhex_to "${key:20:20}" "$work/iv"
      k=$(openssl dgst -sha256 -r "$work/k" | cut -d' ' -f1)
      iv=$(openssl dgst -sha256 -r "$work/iv" | cut -c1-32)
      openssl enc -d -aes-256-cbc -nopad -K "$k" -iv "$iv" -in "$work/cipher" -out "$work/plain"
      plain=$(hex_of "$work/plain")
      last=${plain: -2}
      plain=${plain:0:$((${#plain} - 2 * (0x$last + 1)))}
      ;;
    des)
      openssl enc -d -des-ecb -provider legacy -provider default -K "$key" -in "$work/cipher" -out "$work/plain"
      plain=$(hex_of "$work/plain")
      while [ "${plain: -2}" = 2b ]; do plain=${plain:0:-2}; done
      ;;
    *)
      echo "unexpected line: $kind" >&2
      exit 1
      ;;
  esac
  if [ "$plain" != "$password" ]; then
    bad=$((bad + 1))
    echo "MISMATCH $kind key $key: entered $password, deciphered $plain" >&2
  fi
  n=$((n + 1))
done <"$work/cases.txt"
[ "$n" -gt 0 ] || {
  echo "no cases" >&2
  exit 1
}
echo "deciphered $n PJL secrets with $(openssl version | cut -d' ' -f1-2): $bad mismatches"
[ "$bad" -eq 0 ]
