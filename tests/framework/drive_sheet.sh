#!/usr/bin/env bash
# The sheet harness of the host stand-in: installs a printer of the model,
# opens printing preferences, presses OK and Cancel and reads the stored
# private settings back from the file the harness writes; an action on a
# control the page lacks is refused.
set -euo pipefail
run=$1
test_dir=$2
driver_set=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$test_dir"
printer="lumero M5X Harness"
"$run" zeplorhost.exe install "$printer" --driver-set "$driver_set" >/dev/null
winpath="Z:${work//\//\\}\\oemdev.bin"

out=$("$run" zeplorhost.exe drive "$printer" --oemdev "$winpath" ok | tr -d '\r')
echo "$out"
grep -q '^pressed ok: sheet result 1, checksum fresh$' <<<"$out"
python3 - "$work/oemdev.bin" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 10592, len(data)
size, signature = struct.unpack_from("<I4s", data, 0)
assert size == 10592 and signature == b"SPLX", (size, signature)
words = struct.unpack_from("<2646I", data, 0)
assert struct.unpack_from("<I", data, 2646 * 4)[0] == sum(words) & 0xFFFFFFFF, "checksum"
print("stored OEMDEV read back:", size, signature.decode())
PY

out=$("$run" zeplorhost.exe drive "$printer" cancel | tr -d '\r')
grep -q '^pressed cancel: ' <<<"$out"
if "$run" zeplorhost.exe drive "$printer" 4242:check=1 ok >"$work/refused.txt"; then
  echo "an action on a missing control was accepted"; exit 1
fi
grep -q 'no control 4242 on the page' "$work/refused.txt"
echo "harness ok"
