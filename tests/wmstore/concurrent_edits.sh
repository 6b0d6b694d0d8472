#!/usr/bin/env bash
# Several people make watermarks on one printer at once: five processes each
# make a personal watermark in the Edit Watermark dialog and press OK, then
# three make shared ones; every watermark is kept in its list and in the
# display order, with the model's shared watermarks. Then two processes
# give a new watermark the same title at once: one is kept, the other told
# that a watermark of that title exists, as when one follows the other.
set -euo pipefail
wine_run=$1
host=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/host_work.sh"
host_work wineprefix-watermarks-concurrent watermarks_concurrent
printer="Watermarks At Once"
run install "$printer" > /dev/null
make_at_once() {  # <shared 0|1> <title>...
  local shared=$1 pids=() title
  shift
  for title in "$@"; do
    run drive "$printer" --page 4 1208:check=1 \
      "1255:dialog=1602:click=1;1677:type=$title;1678:type=text of $title;1581:check=$shared;ok" ok \
      > "$work/$title.log" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || { cat "$work"/*.log; exit 1; }; done
}
make_at_once 0 P1 P2 P3 P4 P5
make_at_once 1 S1 S2 S3
run settings export "$printer" lists.vsf
for n in 1 2; do
  run drive "$printer" --page 4 1208:check=1 \
    "1255:dialog=1602:click=1;1677:type=DUPB;1678:type=text of process $n;1581:check=0;ok" ok \
    > "$work/dup$n.log" 2>&1 &
  pids[$n]=$!
done
wait "${pids[1]}" || true
wait "${pids[2]}" || true
run settings export "$printer" dup.vsf
python3 - "$work/dup.vsf" "$work/dup1.log" "$work/dup2.log" <<'PY'
import configparser, sys
parser = configparser.ConfigParser(interpolation=None, strict=True, delimiters=('=',), comment_prefixes=(';',))
parser.optionxform = str
parser.read_string(open(sys.argv[1], encoding='utf-8-sig').read())
s = parser['Watermark_Private']
kept = [s['WMInfo%d.szWmkStr' % (i + 1)].strip('"') for i in range(int(s['WMInfoCnt']))
        if s['WMInfo%d.szWmkTitle' % (i + 1)].strip('"') == 'DUPB']
told = [n for n in (1, 2) if 'A watermark named "DUPB" already exists' in open(sys.argv[1 + n], errors='replace').read()]
if len(kept) != 1 or len(told) != 1 or kept[0] != 'text of process %d' % (3 - told[0]):
    print('DUPB kept as %s, the process(es) told it exists: %s' % (kept, told))
    for n in (1, 2): print(open(sys.argv[1 + n], errors='replace').read())
    sys.exit(1)
print('DUPB kept once, with the text of the process not told that it exists')
PY
python3 - "$work/lists.vsf" <<'PY'
import configparser, sys
parser = configparser.ConfigParser(interpolation=None, strict=True, delimiters=('=',), comment_prefixes=(';',))
parser.optionxform = str
parser.read_string(open(sys.argv[1], encoding='utf-8-sig').read())
def titles(section):
    s = parser[section]
    return [s['WMInfo%d.szWmkTitle' % (i + 1)].strip('"') for i in range(int(s['WMInfoCnt']))]
personal, shared = titles('Watermark_Private'), titles('Watermark_Public')
order = parser['Watermark_Order']
placed = [order['WMOrder%d.szName' % (i + 1)].strip('"') for i in range(int(order['WMOrderCnt']))]
failures = []
for title in ['P1', 'P2', 'P3', 'P4', 'P5']:
    if title not in personal: failures.append('%s is not in the personal list %s' % (title, personal))
for title in ['S1', 'S2', 'S3', 'CONFIDENTIAL', 'DRAFT']:
    if title not in shared: failures.append('%s is not in the shared list %s' % (title, shared))
if sorted(placed) != sorted(personal + shared): failures.append('the order %s does not name each once' % placed)
if failures:
    print('\n'.join(failures)); sys.exit(1)
print('kept: %d personal, %d shared watermarks, each once in the order' % (len(personal), len(shared)))
PY
