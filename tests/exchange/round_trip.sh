#!/usr/bin/env bash
# A printer's settings carried to another printer of the model through the
# settings escapes, as an application sends them through the rendering
# plug-in: printer A gets settings that differ from the defaults in every
# section it keeps, its export is imported into printer B, and B's export
# must equal A's. The file is read back by iconv and Python's configparser,
# and a job printed with each printer's settings must be the same job.
set -euo pipefail
wine_run=$1
host=$2
document=$3
# The printers start from their defaults.
source "$(dirname "${BASH_SOURCE[0]}")/../support/host_work.sh"
host_work wineprefix-exchange exchange_round_trip
cp "$document" "$work/document.ps"

run install "Exchange A" > /dev/null
run install "Exchange B" > /dev/null
run settings export "Exchange A" defaults.vsf

# Every section that the printer keeps gets values of its own.
python3 - "$work/defaults.vsf" "$work/changed.vsf" <<'PY'
import sys
text = open(sys.argv[1], encoding='utf-8-sig', newline='').read()
changes = {
    'OEMDEV': {'nOrientation': '2', 'nCopies': '2', 'nDuplex': '2', 'bNup': '1', 'nNup': '2', 'byNupPages': '2',
               'bStaple': '1', 'bWmk': '1', 'WmkInfo.szWmkTitle': '"Entw\u00fcrf"',
               'WmkInfo.szWmkStr': '"\u793e\u5916\u79d8 \\"draft\\""', 'szChapterPage': '"1,5-7"'},
    'InterSheet3': {'InterSheetListName': '"Report tabs"', 'ISPerPageNum': '1'},
    'DeviceOption': {'Option3': '1'},
    'SourceTraySetting': {'PaperSize2': '9', 'PaperType2': '3'},
    'AcquistionSetting': {'CustomAcquisition': '2', 'IPAddress': '"192.0.2.15"'},
    'InitialSetting': {'EMFSpool': '1'},
    'Orbisline': {'Orbisline': '1'},
    'CustomPaper': {'PaperCount': '1'},
}
added = {
    'InterSheet3': ['ISPerPage1.szPageNumber="1,3"', 'ISPerPage1.nPrintType=1', 'ISPerPage1.nPaperSource=4',
                    'ISPerPage1.nStaple=0', 'ISPerPage1.nHolePunch=0', 'ISPerPage1.fgStapleEnd=0',
                    'ISPerPage1.fgUseTabPaper=1', 'ISPerPage1.TabText.szText="Appendix"',
                    'ISPerPage1.TabText.nTabPos=1', 'ISPerPage1.TabText.nOrient=0', 'ISPerPage1.TabText.nPositionV=0',
                    'ISPerPage1.TabText.nPositionH=0', 'ISPerPage1.TabText.szFontName="Arial"',
                    'ISPerPage1.TabText.nStyle=1', 'ISPerPage1.TabText.dwSize=12', 'ISPerPage1.TabText.nRealTabPos=1',
                    'ISPerPage1.nIndex=0'],
    'CustomPaper': ['name1="Index card"', 'width1=76200', 'length1=127000', 'image1.left=0', 'image1.top=0',
                    'image1.right=76200', 'image1.bottom=127000', 'paper1=512', 'unit1=0'],
}
out, section, seen = [], None, set()
for line in text.split('\r\n'):
    if line.startswith('['):
        section = line[1:-1]
    elif '=' in line and section in changes:
        key = line.split('=', 1)[0]
        if key in changes[section]:
            line = key + '=' + changes[section][key]
            seen.add((section, key))
    out.append(line)
    if section in added and line.split('=', 1)[0] in ('ISPerPageNum', 'PaperCount'):
        out.extend(added[section])
missing = [(s, k) for s in changes for k in changes[s] if (s, k) not in seen]
assert not missing, missing
open(sys.argv[2], 'w', encoding='utf-8-sig', newline='').write('\r\n'.join(out))
PY
run settings import "Exchange A" changed.vsf
run settings export "Exchange A" a.vsf
run settings import "Exchange B" a.vsf
run settings export "Exchange B" b.vsf
cmp "$work/a.vsf" "$work/b.vsf" || { diff <(tr -d '\r' < "$work/a.vsf") <(tr -d '\r' < "$work/b.vsf") | head; exit 1; }
if cmp -s "$work/defaults.vsf" "$work/a.vsf"; then echo "the changed settings did not reach printer A"; exit 1; fi
echo "B's export equals A's ($(wc -c < "$work/a.vsf") bytes)"

# The file is the text file it claims to be: UTF-8 with a byte-order mark,
# CR LF lines, an INI file that an ordinary parser reads.
iconv -f UTF-8 -t UTF-32 "$work/a.vsf" > /dev/null
python3 - "$work/a.vsf" <<'PY'
import configparser, sys
raw = open(sys.argv[1], 'rb').read()
assert raw.startswith(b'\xef\xbb\xbf'), 'no byte-order mark'
body = raw[3:]
assert body.endswith(b'\r\n') and body.count(b'\n') == body.count(b'\r\n'), 'not CR LF lines'
parser = configparser.ConfigParser(interpolation=None, strict=True, delimiters=('=',), comment_prefixes=(';',))
parser.optionxform = str
parser.read_string(body.decode('utf-8'))
expected = ['DriverInfo', 'EasySetName', 'OEMDEV'] + ['InterSheet%d' % n for n in range(1, 11)] + [
    'Overlay', 'Watermark_Private', 'Watermark_Public', 'Watermark_Order', 'DeviceOption', 'SourceTraySetting',
    'AcquistionSetting', 'InitialSetting', 'Orbisline', 'CustomPaper']
assert parser.sections() == expected, parser.sections()
info = parser['DriverInfo']
assert info['model'] == '"VELMORA lumero M5X PS"' and info['versionnum'] == '1', dict(info)
assert info['system'] == '"Windows NT x64"', info['system']
assert parser['EasySetName']['name'] == '"DD-SETTING"' and parser['EasySetName']['comment'] == '""'
oemdev = parser['OEMDEV']
assert len(oemdev) == 504, len(oemdev)
assert list(oemdev)[0] == 'bPassthruOff' and list(oemdev)[-1] == 'sizServerPaper.cy'
assert oemdev['WmkInfo.szWmkStr'] == '"\u793e\u5916\u79d8 \\"draft\\""', oemdev['WmkInfo.szWmkStr']
assert oemdev['szQVUserKey'] == '""' and oemdev['szQVSectionKey'] == '""'
assert parser['InterSheet3']['ISPerPage1.TabText.szText'] == '"Appendix"'
assert parser['CustomPaper']['name1'] == '"Index card"'
print('configparser reads %d sections, %d keys in [OEMDEV]' % (len(parser.sections()), len(oemdev)))
PY

# A job printed with each printer's stored settings is the same job: the
# PJL job header and the PostScript, apart from the job's identity and time.
run devmode "Exchange A" a.devmode
run devmode "Exchange B" b.devmode
run print document.ps a.prn --devmode a.devmode
run print document.ps b.prn --devmode b.devmode
normalise() {
  sed -e 's/\(JOBID\|JOBNAME\|DATE\|TIME\|JOB NAME\|JobId\|CreationDate\)[^\r]*/\1<varies>/g' "$1"
}
if ! cmp -s <(normalise "$work/a.prn") <(normalise "$work/b.prn"); then
  diff <(normalise "$work/a.prn" | tr -d '\r') <(normalise "$work/b.prn" | tr -d '\r') | head -20
  exit 1
fi
grep -q $'@PJL SET COPIES=2\r\|@PJL SET QTY=2\r' "$work/a.prn" || { echo "the job does not carry the imported copies"; grep -a '@PJL' "$work/a.prn" | head -30; exit 1; }
echo "jobs printed with A's and B's settings are the same ($(wc -c < "$work/a.prn") bytes)"
