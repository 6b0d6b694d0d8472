#!/usr/bin/env python3
"""Damaged copies of real files, run through the driver's own file paths.

Takes files the product made itself: the settings export of a printer with
many settings, the preset files the model ships, the device data files and
a personal-information file; makes thousands of damaged copies (cuts at every
section boundary and at random points, flipped, inserted and deleted bytes,
duplicated and reordered sections and keys, huge lines and values, numbers at
and beyond every limit, other encodings, other line ends, a directory, an
empty file, a locked one, a 100 MB one); runs them under Wine through
file_cases.exe; and counts what happened per class of damage. A crash or a
hang is found by the case that was running; the harness starts again behind
it. Accepted settings files are checked here against what Python reads from
them (configparser): every value the file gave must be the value the printer
took, and the values must lie in their ranges.

    tests/mutation/mutate_files.py [--build build] [--seed 1] [--per-class 40]
"""
import argparse
import collections
import configparser
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PRINTER = 'Mutation'
CRLF = b'\r\n'
BOM = b'\xef\xbb\xbf'

LIMIT_NUMBERS = ['-1', '-128', '-129', '255', '256', '32767', '32768', '65535', '65536', '2147483647',
                 '2147483648', '-2147483648', '-2147483649', '4294967295', '4294967296', '9223372036854775807',
                 '9223372036854775808', '-9223372036854775809', '99999999999999999999', '0x10', '0X7fffffff',
                 ' 5', '5 ', '', '+', '-', '+-1', '1e3', '1.5', '\u0663', '\uff15', '00000000000000000001', '"1"',
                 '5;x', '\t7']


def wine_path(path):
    return 'Z:' + os.path.abspath(path).replace('/', '\\')


# ---------------------------------------------------------------- seeds

def rich_settings(defaults):
    """A settings file of a printer whose every section holds values of its
    own: lists with rows, watermarks, device options, custom papers."""
    text = defaults.decode('utf-8-sig')
    changes = {
        'OEMDEV': {'nOrientation': '2', 'nCopies': '3', 'nDuplex': '2', 'bNup': '1', 'nNup': '2', 'byNupPages': '2',
                   'bStaple': '1', 'bWmk': '1', 'WmkInfo.szWmkTitle': '"Entw\u00fcrf"',
                   'WmkInfo.szWmkStr': '"\u793e\u5916\u79d8 \\"draft\\""', 'szChapterPage': '"1,5-7"'},
        'InterSheet3': {'InterSheetListName': '"Report tabs"', 'ISPerPageNum': '2'},
        'Watermark_Private': {'WMInfoCnt': '1'},
        'Watermark_Order': {'WMOrderCnt': '1'},
        'DeviceOption': {'Option3': '1'},
        'SourceTraySetting': {'PaperSize2': '9', 'PaperType2': '3'},
        'AcquistionSetting': {'CustomAcquisition': '2', 'IPAddress': '"192.0.2.15"'},
        'InitialSetting': {'EMFSpool': '1'},
        'Orbisline': {'Orbisline': '1'},
        'CustomPaper': {'PaperCount': '2'},
    }

    def row(n, pages, text_):
        return ['ISPerPage%d.szPageNumber="%s"' % (n, pages), 'ISPerPage%d.nPrintType=1' % n,
                'ISPerPage%d.nPaperSource=4' % n, 'ISPerPage%d.nStaple=0' % n, 'ISPerPage%d.nHolePunch=0' % n,
                'ISPerPage%d.fgStapleEnd=0' % n, 'ISPerPage%d.fgUseTabPaper=1' % n,
                'ISPerPage%d.TabText.szText="%s"' % (n, text_), 'ISPerPage%d.TabText.nTabPos=1' % n,
                'ISPerPage%d.TabText.nOrient=0' % n, 'ISPerPage%d.TabText.nPositionV=0' % n,
                'ISPerPage%d.TabText.nPositionH=0' % n, 'ISPerPage%d.TabText.szFontName="Arial"' % n,
                'ISPerPage%d.TabText.nStyle=1' % n, 'ISPerPage%d.TabText.dwSize=12' % n,
                'ISPerPage%d.TabText.nRealTabPos=1' % n, 'ISPerPage%d.nIndex=%d' % (n, n - 1)]

    def paper(n, name, w, l, pid):
        return ['name%d="%s"' % (n, name), 'width%d=%d' % (n, w), 'length%d=%d' % (n, l), 'image%d.left=0' % n,
                'image%d.top=0' % n, 'image%d.right=%d' % (n, w), 'image%d.bottom=%d' % (n, l),
                'paper%d=%d' % (n, pid), 'unit%d=0' % n]
    wm = ['WMInfo1.szKey=""', 'WMInfo1.szWmkTitle="Vertraulich"', 'WMInfo1.szWmkStr="Nur f\u00fcr \\"uns\\""',
          'WMInfo1.szFontName="Arial"', 'WMInfo1.nStyle=1', 'WMInfo1.wSize=48', 'WMInfo1.crColor=8421504',
          'WMInfo1.nAngle=45', 'WMInfo1.ptWmkPos.x=0', 'WMInfo1.ptWmkPos.y=0', 'WMInfo1.ptStrPOS.x=0',
          'WMInfo1.ptStrPOS.y=0', 'WMInfo1.wFrame=1', 'WMInfo1.bBkGrnd=0', 'WMInfo1.bFstPg=0',
          'WMInfo1.bMultiStamp=0']
    added = {
        ('InterSheet3', 'ISPerPageNum'): row(1, '1,3', 'Appendix') + row(2, '5-9', 'Anhang \u00e4'),
        ('CustomPaper', 'PaperCount'): paper(1, 'Index card', 76200, 127000, 512) +
                                       paper(2, 'Postkarte', 100000, 148000, 513),
        ('Watermark_Private', 'WMInfoCnt'): wm,
        ('Watermark_Order', 'WMOrderCnt'): ['WMOrder1.bPublic=0', 'WMOrder1.szName="Vertraulich"'],
    }
    out, section = [], None
    for line in text.split('\r\n'):
        if line.startswith('['):
            section = line[1:-1]
        elif '=' in line and section in changes:
            key = line.split('=', 1)[0]
            if key in changes[section]:
                line = key + '=' + changes[section][key]
        out.append(line)
        extra = added.get((section, line.split('=', 1)[0]))
        if extra:
            out.extend(extra)
    return BOM + '\r\n'.join(out).encode('utf-8')


PERSONAL = ('[PersonalInfo]\r\nQVUserName=Marie Curie\r\nQVUserKey=radium88\r\nQVSectionName=LAB1\r\n'
            'QVSectionKey=4711\r\nServerSetting=3\r\nTreeDomainName=lab.example\r\nExpenseCode=77\r\n'
            'ExpenseCodePassword=12\r\n').encode('utf-8')


# ------------------------------------------------------- byte damage

def flipped(seed, rng, most):
    """The bytes with 1 to `most` bits flipped at random places."""
    d = bytearray(seed)
    for _ in range(rng.randint(1, most)):
        d[rng.randrange(len(d))] ^= 1 << rng.randrange(8)
    return bytes(d)


def inserted(seed, rng, most, pool=None):
    """The bytes with 1 to `most` bytes (from `pool`, else any) put in."""
    d = bytearray(seed)
    for _ in range(rng.randint(1, most)):
        d.insert(rng.randrange(len(d)), rng.choice(pool) if pool else rng.randrange(256))
    return bytes(d)


def with_u32(seed, at, value):
    d = bytearray(seed)
    struct.pack_into('<I', d, at, value)
    return bytes(d)


# ------------------------------------------------------- text mutations

def sections_of(data):
    """(start, end) byte ranges of each section of a text file, header included."""
    starts = [m.start() + (2 if m.group(0).startswith(CRLF) else 0) for m in re.finditer(rb'(?:^|\r\n)\[', data)]
    return [(s, starts[i + 1] if i + 1 < len(starts) else len(data)) for i, s in enumerate(starts)]


def key_lines(data):
    """(start, end) of every key line (without its line end)."""
    out, at = [], 0
    for line in data.split(CRLF):
        if b'=' in line and not line.lstrip().startswith((b'[', b';')):
            out.append((at, at + len(line)))
        at += len(line) + 2
    return out


def text_mutations(seed, rng, per_class, kind):
    """(class, bytes) pairs of damaged copies of one text file."""
    cases = []
    add = lambda cls, data: cases.append((cls, data))
    secs = sections_of(seed)
    keys = key_lines(seed)
    # Cuts at every section boundary (before and after the header's line end)
    # and at random points, line ends included and not.
    for s, _ in secs:
        add('cut-at-section', seed[:s])
        add('cut-at-section', seed[:s + seed[s:].find(CRLF) + 2] if CRLF in seed[s:] else seed[:s])
    for _ in range(per_class):
        add('cut-random', seed[:rng.randrange(len(seed))])
    for _ in range(per_class // 2):
        s, e = rng.choice(keys)
        add('cut-in-key-line', seed[:rng.randrange(s, e + 1)])
    # Bytes flipped, inserted, deleted.
    for _ in range(per_class):
        add('flip-bytes', flipped(seed, rng, 8))
    for _ in range(per_class):
        add('insert-bytes', inserted(seed, rng, 8, [0, 0x0a, 0x0d, 0x3d, 0x5b, 0x5d, 0x22, 0x5c, 0x25, 0xff, 0xc3,
                                                    rng.randrange(256)]))
    for _ in range(per_class):
        d = bytearray(seed)
        for _ in range(rng.randint(1, 8)):
            del d[rng.randrange(len(d))]
        add('delete-bytes', bytes(d))
    # Sections and keys duplicated, reordered, dropped.
    for _ in range(per_class // 2):
        s, e = rng.choice(secs)
        at = rng.choice(secs)[0]
        add('duplicate-section', seed[:at] + seed[s:e] + seed[at:])
    for _ in range(per_class // 2):
        parts = [seed[s:e] for s, e in secs]
        head = seed[:secs[0][0]]
        rng.shuffle(parts)
        add('reorder-sections', head + b''.join(p if p.endswith(CRLF) else p + CRLF for p in parts))
    for _ in range(per_class // 2):
        s, e = rng.choice(secs)
        add('drop-section', seed[:s] + seed[e:])
    for _ in range(per_class):
        s, e = rng.choice(keys)
        line = seed[s:e]
        if rng.random() < 0.5:
            # The same key again later, with another value.
            k = line.split(b'=', 1)[0]
            at = rng.choice(keys)[1] + 2
            add('duplicate-key', seed[:at] + k + b'=' + rng.choice(LIMIT_NUMBERS).encode() + CRLF + seed[at:])
        else:
            add('duplicate-key', seed[:e + 2] + line + CRLF + seed[e + 2:])
    for _ in range(per_class // 2):
        s1, e1 = rng.choice(keys)
        s2, e2 = rng.choice(keys)
        if s1 > s2:
            s1, e1, s2, e2 = s2, e2, s1, e1
        if e1 <= s2:
            add('reorder-keys', seed[:s1] + seed[s2:e2] + seed[e1:s2] + seed[s1:e1] + seed[e2:])
    for _ in range(per_class // 2):
        s, e = rng.choice(keys)
        add('drop-key', seed[:s] + seed[e + 2:])
    # Huge lines and values.
    for size in (1023, 1024, 1025, 4096, 70000, 1 << 20):
        s, e = rng.choice(keys)
        k = seed[s:e].split(b'=', 1)[0]
        add('huge-value', seed[:s] + k + b'="' + b'A' * size + b'"' + seed[e:])
        s, e = rng.choice(keys)
        k = seed[s:e].split(b'=', 1)[0]
        add('huge-value', seed[:s] + k + b'=' + b'9' * size + seed[e:])
        add('huge-line', seed[:keys[3][0]] + b'x' * size + CRLF + seed[keys[3][0]:])
        add('huge-line', seed[:keys[3][0]] + b'[' + b'S' * size + b']' + CRLF + seed[keys[3][0]:])
    add('many-sections', seed + b''.join(b'[X%d]\r\nk=1\r\n' % i for i in range(20000)))
    add('many-keys', seed + b'[OEMDEV]\r\n' + b''.join(b'k%d=1\r\n' % i for i in range(50000)))
    # Numbers at and beyond every limit, in integer keys and in list counts.
    int_keys = [(s, e) for s, e in keys if re.fullmatch(rb'[^=]*=-?\d+', seed[s:e])]
    count_keys = [(s, e) for s, e in int_keys if re.match(rb'(ISPerPageNum|FormListNum|WMInfoCnt|WMOrderCnt|'
                                                         rb'OptionCount|PaperCount|QV|ServerSetting)', seed[s:e])]
    for number in LIMIT_NUMBERS:
        for pool, cls in ((int_keys, 'number-limit'), (count_keys, 'count-limit')):
            for _ in range(max(1, per_class // 10) if pool is int_keys else 2):
                if not pool:
                    continue
                s, e = rng.choice(pool)
                k = seed[s:e].split(b'=', 1)[0]
                add(cls, seed[:s] + k + b'=' + number.encode('utf-8') + seed[e:])
    # Encodings.
    try:
        text = seed[3:].decode('utf-8') if seed.startswith(BOM) else seed.decode('utf-8')
    except UnicodeDecodeError:
        text = None
    if text is not None:
        add('encoding', b'\xff\xfe' + text.encode('utf-16-le'))
        add('encoding', text.encode('utf-16-le'))
        add('encoding', b'\xfe\xff' + text.encode('utf-16-be'))
        add('encoding', BOM + BOM + text.encode('utf-8'))
        add('encoding', text.encode('utf-8'))
        add('encoding', text.encode('latin-1', 'replace'))
        add('encoding', text.encode('cp1252', 'replace'))
        for _ in range(per_class // 4):
            at = rng.randrange(len(seed))
            add('encoding', seed[:at] + rng.choice([b'\xed\xa0\x80', b'\xed\xbf\xbf', b'\xc0\x80', b'\xf4\x90\x80\x80',
                                                    b'\xe2\x82', b'\x00', b'\xef\xbb\xbf', b'\xf0\x9f\x98\x80'])
                + seed[at:])
        for _ in range(per_class // 4):
            s, e = rng.choice(keys)
            add('nul-in-middle', seed[:rng.randrange(s, e)] + b'\x00' + seed[e:])
    # Line ends.
    add('line-ends', seed.replace(CRLF, b'\r'))
    add('line-ends', seed.replace(CRLF, b'\n'))
    add('line-ends', seed.replace(CRLF, b'\n\r'))
    d = bytearray()
    for i, line in enumerate(seed.split(CRLF)):
        d += line + (CRLF if i % 2 else b'\n')
    add('line-ends', bytes(d))
    add('line-ends', seed.rstrip(b'\r\n'))
    add('line-ends', seed + CRLF * 3)
    # Nothing, or only a mark.
    for data in (b'', BOM, b'\xff\xfe', BOM + CRLF, b'\x00' * 64, b'[OEMDEV]', BOM + b'[DriverInfo]\r\n'):
        add('tiny', data)
    return cases


# ------------------------------------------------------- data file mutations

def u32(b, at):
    return struct.unpack_from('<I', b, at)[0] if at + 4 <= len(b) else 0


def xqf_sections(b, header):
    out, at, seen = [], 8, set()
    while 8 <= at < u32(b, 4) and at not in seen and len(out) < 2000:
        seen.add(at)
        out.append(at)
        at = u32(b, at + header - 4)
    return out


def data_mutations(seed, rng, per_class, header):
    cases = []
    add = lambda cls, data: cases.append((cls, data))
    secs = xqf_sections(seed, header)
    for at in secs[::max(1, len(secs) // 40)]:
        for cut in (at, at + 4, at + header, at + header + 8):
            if cut < len(seed):
                add('xqf-cut-at-section', seed[:cut])
    for _ in range(per_class):
        add('xqf-cut-random', seed[:rng.randrange(len(seed))])
    for _ in range(per_class):
        add('xqf-flip-bytes', flipped(seed, rng, 16))
    for _ in range(per_class):
        add('xqf-insert-bytes', inserted(seed, rng, 4))
    extremes = [0, 1, 0x7fffffff, 0x80000000, 0xffffffff, 0xfffffff0, len(seed), len(seed) + 1, len(seed) - 1]
    for _ in range(per_class * 2):
        # An offset, count or size inside a section header or its item list.
        base = rng.choice(secs) if secs else 8
        at = base + 4 * rng.randrange((header + 64) // 4)
        if at + 4 <= len(seed):
            add('xqf-number-limit', with_u32(seed, at, rng.choice(extremes)))
    for _ in range(per_class // 2):
        if len(secs) > 2:
            a, b_ = sorted(rng.sample(secs, 2))
            add('xqf-chain-loop', with_u32(seed, b_ + header - 4, a))  # a chain that loops back
    add('xqf-number-limit', with_u32(seed, 4, 0xffffffff))
    for data in (b'', seed[:4], seed[:8], b'\x00' * 4096):
        add('xqf-tiny', data)
    return cases


def chunk_mutations(seed, rng, per_class):
    """Stored preset records: the header's counts and sizes at their limits,
    the UTF-16 texts cut, flipped and re-encoded, chunks lost."""
    cases = []
    add = lambda cls, data: cases.append(('stored-' + cls, data))
    magic = [m.start() for m in re.finditer(b'QVES', seed)]
    for _ in range(per_class):
        add('cut', seed[:rng.randrange(len(seed))])
    for _ in range(per_class):
        add('flip-bytes', flipped(seed, rng, 8))
    extremes = [0, 1, 0x7fffffff, 0x80000000, 0xffffffff, 0xfffffffe, len(seed), len(seed) + 2, 16384, 16383]
    for _ in range(per_class * 2):
        at = rng.choice(magic) + 4 * rng.randrange(0, 200) if magic else 0
        if at + 4 <= len(seed):
            add('number-limit', with_u32(seed, at, rng.choice(extremes)))
    for _ in range(per_class):
        # A key of the UTF-16 text given another value.
        text_at = [m.start() for m in re.finditer('\r\n'.encode('utf-16-le'), seed)]
        if not text_at:
            break
        at = rng.choice(text_at) + 4
        eq = seed.find('='.encode('utf-16-le'), at)
        end = seed.find('\r\n'.encode('utf-16-le'), at)
        if 0 < eq < end and (eq - at) % 2 == 0 and (end - eq) % 2 == 0:
            value = rng.choice(LIMIT_NUMBERS + ['5', '300', '"x"']).encode('utf-16-le')
            # The record's text length stays as stored: the value keeps its size.
            value = (value + ' '.encode('utf-16-le') * 64)[:end - eq - 2]
            add('text-value', seed[:eq + 2] + value + seed[end:])
    for size in (16384, 32768):
        add('chunk-lost', seed[:size] + b'\0' * 16384 + seed[size + 16384:])
    add('chunk-lost', seed[16384:])
    for data in (b'', b'QVES', seed[:64], b'\xff' * 20000):
        add('tiny', data)
    return cases


# ------------------------------------------------------- running

def personal_mutations(seed, rng, per_class):
    cases = text_mutations(seed, rng, per_class // 2, 'personal')
    for key in (b'QVUserName', b'QVUserKey', b'QVSectionName', b'QVSectionKey', b'ServerSetting', b'TreeDomainName',
                b'ExpenseCode', b'ExpenseCodePassword'):
        for value in [b'', b'Public', b'public', b'%s%s%n', b'A' * 65, b'A' * 81, b'A' * 5000, b'\xc3\xa9' * 40,
                      b'0', b'21', b'-1', b'4294967297', b'1 ', b'\x00x'] + [n.encode() for n in LIMIT_NUMBERS[:8]]:
            cases.append(('personal-value', re.sub(rb'(?m)^' + key + rb'=[^\r]*', lambda m: key + b'=' + value,
                                                   seed, count=1)))
    return cases


class Outcome:
    def __init__(self):
        self.by_class = collections.defaultdict(collections.Counter)
        self.faults = []

    def note(self, cls, verdict, detail=''):
        self.by_class[cls][verdict] += 1
        if verdict.startswith('FAULT'):
            self.faults.append((cls, verdict, detail))


def run_cases(exe, wine_run, env, cases, outcome, timeout=20.0):
    """Runs [(number, kind, path, class)] in as few Wine processes as crashes
    and hangs allow; returns {number: (code, verdict, detail)}."""
    results = {}
    pending = list(cases)
    by_number = {c[0]: c for c in cases}
    rounds = 0
    while pending:
        rounds += 1
        list_path = os.path.join(os.path.dirname(cases[0][2]), 'cases-%d.lst' % rounds)
        with open(list_path, 'w', encoding='utf-8') as f:
            for number, kind, path, _ in pending:
                f.write('%d %s %s\n' % (number, kind, wine_path(path)))
        errors = open(list_path + '.err', 'w')
        proc = subprocess.Popen([wine_run, exe, PRINTER, wine_path(list_path)], stdout=subprocess.PIPE,
                                stderr=errors, env=env, cwd=os.path.dirname(exe), text=True, errors='replace')
        started, last = None, time.time()
        import selectors
        sel = selectors.DefaultSelector()
        sel.register(proc.stdout, selectors.EVENT_READ)
        hung = False
        while True:
            if not sel.select(timeout=1.0):
                if started is not None and time.time() - last > timeout:
                    hung = True
                    proc.kill()
                    break
                if proc.poll() is not None:
                    break
                continue
            line = proc.stdout.readline()
            if not line:
                break
            last = time.time()
            parts = line.split(' ', 5)
            if parts[0] == 'START':
                started = int(parts[1])
            elif parts[0] == 'CASE':
                number = int(parts[1])
                results[number] = (int(parts[3]), parts[4].strip(), parts[5].strip() if len(parts) > 5 else '')
                started = None
        proc.wait()
        errors.close()
        # Wine's heap checks name a damaged heap block on standard error.
        for line in open(list_path + '.err', errors='replace'):
            if ':heap:' in line and ('err:' in line or 'warn:' in line):
                number = started if started is not None else max(results, default=-1)
                results[number] = (-1, 'FAULT:heap', line.strip()[:120])
                break
        done = set(results)
        if started is not None and started not in done:
            results[started] = (-1, 'FAULT:hang' if hung else 'FAULT:crash', 'exit %s' % proc.returncode)
        elif started is None and len(done) == 0 and not any(c[0] in done for c in pending):
            raise SystemExit('file_cases.exe ran no case (exit %s)' % proc.returncode)
        pending = [c for c in pending if c[0] not in results]
        if pending and started is None:
            # Ended between cases without a verdict for the rest.
            for c in pending:
                results[c[0]] = (-1, 'FAULT:crash', 'ended between cases')
            pending = []
    for number, (code, verdict, detail) in results.items():
        outcome.note(by_number[number][3], verdict,
                     '%d %s' % (number, os.path.basename(by_number[number][2])) + (' ' + detail if detail else ''))
    return results


def ini_values(path):
    """The file's sections as {section: {key: value}} read by configparser
    (the first line of a key wins, as the driver's reader takes it); None
    when configparser cannot read it."""
    try:
        raw = open(path, 'rb').read()
        text = raw.decode('utf-8-sig')
    except (OSError, UnicodeDecodeError):
        return None
    parser = configparser.ConfigParser(interpolation=None, strict=False, delimiters=('=',), comment_prefixes=(';',),
                                       empty_lines_in_values=False, allow_no_value=True)
    parser.optionxform = str
    try:
        parser.read_string(text.replace('\r\n', '\n'))
    except configparser.Error:
        return None
    # A key that stands twice in a section is read by its first line, by
    # configparser by its last: such keys are left out of comparisons.
    seen, twice, section = set(), set(), None
    for line in text.replace('\r\n', '\n').split('\n'):
        if line.strip().startswith('[') and ']' in line:
            section = line.strip()[1:line.strip().index(']')]
        elif '=' in line:
            k = (section, line.split('=', 1)[0].strip())
            (twice if k in seen else seen).add(k)
    return {s: {k: v for k, v in parser[s].items() if (s, k) not in twice} for s in parser.sections()}


FLAG_KEY = re.compile(r'^(?:[A-Za-z]+\.)?b[A-Z]')


# Ranges a person can set on the pages; the 32-bit "b" fields (bDigit,
# bPassthruOff, bPPTRmvWhiteBkg, the time formats) are not switches.
RANGES = {'nOrientation': (1, 2), 'nCopies': (1, 9999), 'nScale': (25, 400), 'nDuplex': (1, 3)}
WIDE_B = {'bDigit', 'bPassthruOff', 'bPPTRmvWhiteBkg', 'CP_DateTime.bTimeFormat', 'DPE_DateTime.bTimeFormat'}


def out_of_range(oem):
    faults = []
    for key, value in oem.items():
        if FLAG_KEY.match(key) and key not in WIDE_B and value not in ('0', '1'):
            faults.append('flag %s=%s' % (key, value))
        if key in RANGES and re.fullmatch(r'-?\d+', value) and not RANGES[key][0] <= int(value) <= RANGES[key][1]:
            faults.append('%s=%s' % (key, value))
    return faults


def check_accepted_preset(case_path, outcome, cls, number):
    """An accepted preset file holds values a person could have set."""
    taken = ini_values(case_path + '.out')
    if taken is None:
        outcome.note(cls, 'FAULT:preset-unreadable', str(number))
        return
    faults = out_of_range(taken.get('OEMDEV', {}))
    if faults:
        outcome.note(cls, 'FAULT:preset-out-of-range', '%d %s' % (number, '; '.join(faults[:3])))


def check_accepted_settings(case_path, outcome, cls, number):
    """An accepted file's values are the ones the printer took, in range."""
    given, taken = ini_values(case_path), ini_values(case_path + '.out')
    if taken is None:
        outcome.note(cls, 'FAULT:export-unreadable', str(number))
        return
    faults = out_of_range(taken.get('OEMDEV', {}))
    if given is not None:
        for section in ('OEMDEV', 'DeviceOption', 'SourceTraySetting', 'InitialSetting', 'CustomPaper'):
            for key, value in given.get(section, {}).items():
                if key in ('sizOutPaper.cx', 'sizOutPaper.cy'):
                    continue
                if key in taken.get(section, {}) and re.fullmatch(r'-?\d+', value) and taken[section][key] != value:
                    faults.append('%s.%s %s->%s' % (section, key, value, taken[section][key]))
    if faults:
        outcome.note(cls, 'FAULT:accepted-changed', '%d %s' % (number, '; '.join(faults[:3])))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--build', default=os.path.join(ROOT, 'build'))
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--per-class', type=int, default=40)
    ap.add_argument('--only', default='', help='comma list of kinds: settings,default,personal,preset,codec,chunks,xqf')
    ap.add_argument('--keep', action='store_true')
    ap.add_argument('--heap-check', action='store_true', help="Wine's heap checks on; a heap error is a fault")
    args = ap.parse_args()
    rng = random.Random(args.seed)
    test_dir = os.path.join(args.build, 'test')
    exe = os.path.join(test_dir, 'file_cases.exe')
    host = os.path.join(test_dir, 'zeplorhost.exe')
    wine_run = os.path.join(ROOT, 'scripts', 'wine-run.sh')
    work = os.path.join(args.build, 'mutation')
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    env = dict(os.environ, WINEPREFIX=os.path.join(args.build, 'wineprefix-mutation'))
    if args.heap_check:
        env['WINEDEBUG'] = 'err+heap,warn+heap' 
    only = set(filter(None, args.only.split(',')))

    def host_run(*a):
        return subprocess.run([wine_run, host] + list(a), cwd=work, env=env, capture_output=True, text=True,
                              errors='replace')
    host_run('install', PRINTER)
    r = host_run('settings', 'export', PRINTER, 'defaults.vsf')
    if r.returncode != 0 or not os.path.exists(os.path.join(work, 'defaults.vsf')):
        raise SystemExit('export of the new printer failed: %s %s' % (r.stdout, r.stderr))
    rich = rich_settings(open(os.path.join(work, 'defaults.vsf'), 'rb').read())
    open(os.path.join(work, 'rich.vsf'), 'wb').write(rich)
    r = host_run('settings', 'import', PRINTER, 'rich.vsf')
    r = host_run('settings', 'export', PRINTER, 'seed.vsf')
    seed_settings = open(os.path.join(work, 'seed.vsf'), 'rb').read()
    if seed_settings == open(os.path.join(work, 'defaults.vsf'), 'rb').read():
        raise SystemExit('the rich settings did not reach the printer: %s' % r.stdout)

    cases = []  # (number, kind, path, class)

    def put(kind, cls, data, suffix='.vsf'):
        number = len(cases)
        path = os.path.join(work, 'c%05d%s' % (number, suffix))
        with open(path, 'wb') as f:
            f.write(data)
        cases.append((number, kind, path, cls))

    def want(kind):
        return not only or kind in only

    def made_by_harness(command, name):
        """The bytes of a file the harness makes as the product does."""
        made = os.path.join(work, name)
        with open(os.path.join(work, 'make.lst'), 'w') as f:
            f.write('0 %s %s\n' % (command, wine_path(made)))
        subprocess.run([wine_run, exe, PRINTER, wine_path(os.path.join(work, 'make.lst'))], env=env, cwd=test_dir,
                       capture_output=True)
        return open(made, 'rb').read()

    settings_cases = text_mutations(seed_settings, rng, args.per_class, 'settings')
    for cls, data in settings_cases:
        if want('settings'):
            put('settings', cls, data)
        if want('codec'):
            put('codec', cls, data)
    if want('settings'):
        put('settings', 'seed', seed_settings)
        for cls, data in rng.sample(settings_cases, min(len(settings_cases), args.per_class * 2)):
            put('default', cls, data)
    # Files that are not files: a directory, a missing one, a locked one, a
    # very large one, a name too long for the path.
    if want('settings'):
        d = os.path.join(work, 'folder.vsf')
        os.makedirs(d)
        for kind in ('settings', 'default', 'personal', 'preset', 'codec'):
            cases.append((len(cases), kind, d, 'not-a-file'))
            cases.append((len(cases), kind, os.path.join(work, 'missing.vsf'), 'not-a-file'))
            cases.append((len(cases), kind, os.path.join(work, 'x' * 300 + '.vsf'), 'not-a-file'))
        big = os.path.join(work, 'big.vsf')
        with open(big, 'wb') as f:
            f.write(seed_settings)
            f.write((b'[Pad]\r\n' + b'k=' + b'v' * 1000 + b'\r\n') * 100000)
        for kind in ('settings', 'preset', 'codec'):
            cases.append((len(cases), kind, big, 'huge-file'))
        locked = os.path.join(work, 'locked.vsf')
        open(locked, 'wb').write(seed_settings)
        cases.append((len(cases), 'settingslocked', locked, 'locked-file'))
    if want('personal'):
        for cls, data in personal_mutations(PERSONAL, rng, args.per_class):
            put('personal', cls, data, '.ini')
    if want('preset'):
        # A preset of the printer's rich settings, made and exported as the
        # preset dialogs do, and the presets the model ships.
        seed = made_by_harness('makepreset', 'made_preset.vsf')
        put('preset', 'seed', seed)
        for cls, data in text_mutations(seed, rng, args.per_class, 'preset'):
            put('preset', cls, data)
        for name in sorted(os.listdir(test_dir)):
            if name.upper().endswith('.VSF') and name.startswith('ZEPLOR_'):
                seed = open(os.path.join(test_dir, name), 'rb').read()
                put('preset', 'seed', seed)
                for cls, data in text_mutations(seed, rng, max(4, args.per_class // 4), 'preset'):
                    put('preset', cls, data)
    if want('chunks'):
        # The personal presets as the store keeps them in the registry:
        # records back to back in 16 KB chunks.
        seed = made_by_harness('makechunks', 'made_chunks.bin')
        put('chunks', 'seed', seed, '.bin')
        for cls, data in chunk_mutations(seed, rng, args.per_class):
            put('chunks', cls, data, '.bin')
    if want('xqf'):
        for name, header in (('ZEPLOR_D.XQF', 52), ('ZEPLOR_C.XQF', 52), ('ZEPLOR_M.XQF', 40), ('ZEPLOR__.XQF', 52)):
            seed = open(os.path.join(test_dir, name), 'rb').read()
            put('xqf', 'seed', seed, '.' + name)
            for cls, data in data_mutations(seed, rng, max(4, args.per_class // 2), header):
                put('xqf', cls, data, '.' + name)

    print('%d cases' % len(cases), flush=True)
    outcome = Outcome()
    started = time.time()
    results = run_cases(exe, wine_run, env, cases, outcome)
    for number, kind, path, cls in cases:
        code, verdict, _ = results.get(number, (None, None, None))
        if kind == 'settings' and verdict == 'ok' and code == 0:
            check_accepted_settings(path, outcome, cls, number)
        if kind == 'preset' and verdict == 'ok' and code == 0:
            check_accepted_preset(path, outcome, cls, number)
        if kind == 'settings' and cls == 'seed' and code != 0:
            outcome.note(cls, 'FAULT:seed-refused', str(code))

    kinds = collections.Counter(c[1] for c in cases)
    per_kind = collections.defaultdict(collections.Counter)
    for number, kind, _, _ in cases:
        per_kind[kind][results.get(number, (0, 'missing'))[1]] += 1
    print('ran %d cases in %.0f s: %s' % (len(cases), time.time() - started,
                                          ', '.join('%s %d' % kv for kv in sorted(kinds.items()))))
    for kind in sorted(per_kind):
        print('  %-20s %s' % (kind, ', '.join('%s %d' % kv for kv in sorted(per_kind[kind].items()))))
    for cls in sorted(outcome.by_class):
        print('  %-20s %s' % (cls, ', '.join('%s %d' % kv for kv in sorted(outcome.by_class[cls].items()))))
    faults = collections.Counter((f[0], f[1]) for f in outcome.faults)
    print('faults: %d' % len(outcome.faults))
    for (cls, verdict), n in sorted(faults.items()):
        print('  %-20s %-28s %d' % (cls, verdict, n))
    for f in outcome.faults[:40]:
        print('   ', *f)
    if not args.keep and not outcome.faults:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if outcome.faults else 0


if __name__ == '__main__':
    sys.exit(main())
