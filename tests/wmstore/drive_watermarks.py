"""Watermarks as a user chooses and makes them under Wine: a newly installed
printer of the model holds the model's shared watermarks byte for byte; on
the Watermarks/Forms page the user picks DRAFT and presses OK, and the sample
printed with the stored settings shows it on every sheet Ghostscript draws;
then the user makes a personal watermark MEMO in the Edit Watermark dialog
(its own text, 30 degrees, a square frame, a face the prefix has), picks it,
and every sheet shows it turned by 30 degrees inside its frame. The
printer's settings exported and imported on a second printer bring MEMO
with them: chosen there, it prints the same way."""
import math
import os
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Watermarks"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, render_sheets, winpath  # noqa: E402
from wine_program import run_wine  # noqa: E402

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
work = tempfile.mkdtemp(prefix="watermarks-", dir=test_dir)


def model_watermarks():
    """The model's default watermarks as its device data defines them (grey
    on this monochrome model, DejaVu Sans), as 449-byte records."""
    rows = [("WM_001", "CONFIDENTIAL", "Confidential", 1, 200, 0, 0, 0, 2, 0),
            ("WM_002", "TOP SECRET", "Top Secret", 3, 48, 0, 28, -36, 3, 0),
            ("WM_003", "COPY", "Copy", 3, 48, 0, 28, -36, 3, 0),
            ("WM_004", "DO NOT COPY", "Do Not Copy", 3, 48, -45, 50, -50, 3, 0),
            ("WM_005", "DRAFT", "Draft", 1, 114, 45, 0, 0, 1, 0),
            ("WM_006", "FINAL", "Final", 1, 88, 45, 0, 0, 1, 0),
            ("WM_007", "SAMPLE", "Sample", 3, 120, 30, 0, 0, 1, 1)]
    out = []
    for key, title, text, style, size, angle, x, y, frame, first in rows:
        def wide(s, chars):
            return s.encode("utf-16-le").ljust(chars * 2, b"\0")
        record = key.encode("ascii").ljust(32, b"\0") + wide(title, 32) + wide(text, 129) + wide("DejaVu Sans", 32)
        record += style.to_bytes(2, "little", signed=True) + size.to_bytes(2, "little")
        record += (0x808080).to_bytes(4, "little") + angle.to_bytes(2, "little", signed=True)
        record += x.to_bytes(4, "little", signed=True) + y.to_bytes(4, "little", signed=True) + bytes(8)
        record += frame.to_bytes(2, "little") + bytes([1, first, 0])
        assert len(record) == 449
        out.append(record)
    return out


def printer_data():
    """The printer's data values as `reg query` shows them."""
    key = "HKLM\\System\\CurrentControlSet\\Control\\Print\\Printers\\%s\\PrinterDriverData" % PRINTER
    out = run_wine([wine_run, "reg", "query", key], capture_output=True, timeout=300).stdout.decode(
        "utf-8", "replace")
    values = {}
    for line in out.replace("\r", "").splitlines():
        parts = line.split()
        if len(parts) >= 2 and parts[1] in ("REG_BINARY", "REG_DWORD"):
            values[parts[0]] = parts[2] if len(parts) > 2 else ""
    return values


def stored(*actions, page, printer=PRINTER):
    out = host("drive", printer, "--page", str(page), "--oemdev", winpath(os.path.join(work, "stored.oem")),
               "--devmode", winpath(os.path.join(work, "stored.dm")), *actions, "ok")
    print(out, end="")
    return out, open(os.path.join(work, "stored.oem"), "rb").read()


def printed(name):
    spool = os.path.join(work, name + ".prn")
    host("print", winpath(os.path.abspath(sample)), winpath(spool), "--devmode", winpath(os.path.join(work, "stored.dm")))
    folder = os.path.join(work, name)
    os.makedirs(folder)
    return render_sheets(open(spool, "rb").read(), folder)


def changed(plain, marked):
    """Pixels of a sheet that the watermark changed, as (x, y) with y up."""
    width, height, a = plain
    b = marked[2]
    found = []
    for y in range(height):
        for x in range(0, width):
            i = 3 * (y * width + x)
            if abs(a[i] - b[i]) + abs(a[i + 1] - b[i + 1]) + abs(a[i + 2] - b[i + 2]) > 60:
                found.append((x, height - y))
    return found


def orientation(points):
    """Direction of the points' longest extent, degrees counter-clockwise."""
    mx = sum(p[0] for p in points) / len(points)
    my = sum(p[1] for p in points) / len(points)
    sxx = sum((p[0] - mx) ** 2 for p in points)
    syy = sum((p[1] - my) ** 2 for p in points)
    sxy = sum((p[0] - mx) * (p[1] - my) for p in points)
    return math.degrees(0.5 * math.atan2(2 * sxy, sxx - syy))


def framed(points, angle):
    """Whether the points lie along two lines parallel to the text at its
    sides, as a frame around it draws them: both outer fifths across the
    text's direction hold a good share of them."""
    a = math.radians(angle)
    across = [-p[0] * math.sin(a) + p[1] * math.cos(a) for p in points]
    low, high = min(across), max(across)
    span = high - low
    lower = sum(1 for v in across if v < low + span / 5)
    upper = sum(1 for v in across if v > high - span / 5)
    return lower > len(points) / 10 and upper > len(points) / 10


def shows(sheets, name, angle, framed_too=False, where=""):
    """Every sheet differs from the plain one where the watermark lies, along
    its angle (and inside its frame)."""
    for n, (a, b) in enumerate(zip(plain, sheets), 1):
        pixels = changed(a, b)
        expect(len(pixels) > 200, "%ssheet %d shows %s (%d pixels)" % (where, n, name, len(pixels)))
        if pixels:
            turn = orientation(pixels)
            expect(abs(turn - angle) < 8, "%ssheet %d: %s runs at %d degrees (%.1f)" % (where, n, name, angle, turn))
            if framed_too:
                expect(framed(pixels, turn), "%ssheet %d: %s lies inside its frame" % (where, n, name))


run_wine([wine_run, "reg", "delete", "HKCU\\Software\\VELMORA", "/f"], capture_output=True, timeout=300)
host("install", PRINTER, "--driver-set", driver_set)

# 1. The new printer's shared watermarks.
values = printer_data()
expected = model_watermarks()
expect(values.get("WMInfoCnt", "").lower() in ("0x7", "0x00000007"), "the new printer counts 7 shared watermarks")
for i, record in enumerate(expected, 1):
    expect(values.get("WaterMark%d" % i, "").lower() == record.hex(), "shared watermark %d is the model's, byte for byte" % i)

titles = user.pages()
page = titles["Watermarks/Forms"]

# 2. No watermark, then DRAFT: every sheet changes where DRAFT lies.
stored("1208:check=0", page=page)
plain = printed("plain")
out, record = stored("1208:check=1", "1280:text=DRAFT", page=page)
expect(record[1561] == 1, "the sheet stores the watermark switched on")
expect(record[1564 + 32:1564 + 42].decode("utf-16-le") == "DRAFT", "the stored record carries DRAFT")
draft = printed("draft")
expect(len(draft) == len(plain) and len(draft) > 1, "the sample prints %d sheets" % len(draft))
shows(draft, "DRAFT", 45)

# 3. A personal watermark of the user's own, made in the dialog and chosen.
steps = ";".join(["1602:click=1", "1677:type=MEMO", "1678:type=Memo for the team", "1344:type=30",
                  "1689:type=96", "1692:text=Square", "1350:text=DejaVu Sans", "1581:check=0", "ok"])
out, record = stored("1208:check=1", "1255:dialog=" + steps, "1280:text=MEMO", page=page)
expect("dialog pressed ok" in out, "the Edit Watermark dialog takes the new watermark and OK")
expect(record[1564 + 32:1564 + 40].decode("utf-16-le") == "MEMO", "the stored record carries MEMO")
memo = printed("memo")
shows(memo, "MEMO", 30, framed_too=True)

# 4. MEMO is the user's: in the personal list under the user's printer key.
out = run_wine([wine_run, "reg", "query", "HKCU\\Software\\VELMORA", "/s"], capture_output=True,
               timeout=300).stdout.decode("utf-8", "replace")
expect("WMInfoCnt" in out and "MEMO".encode("utf-16-le").hex().upper() in out.upper(),
       "MEMO is stored in the user's personal watermarks")

# 5. The settings carried to a second printer of the model: MEMO comes back
# in its list, and chosen there it prints as on the first.
SECOND = PRINTER + " 2"
host("install", SECOND, "--driver-set", driver_set)
settings = os.path.join(work, "settings.vsf")
host("settings", "export", PRINTER, winpath(settings))
text = open(settings, encoding="utf-8-sig").read()
expect('WMInfo1.szWmkTitle="MEMO"' in text, "the settings file holds MEMO among the personal watermarks")
host("settings", "import", SECOND, winpath(settings))
out, record = stored("1208:check=1", "1280:text=MEMO", page=page, printer=SECOND)
expect(record[1564 + 32:1564 + 40].decode("utf-16-le") == "MEMO", "the second printer's sheet chooses MEMO")
again = printed("memo-second")
shows(again, "MEMO", 30, framed_too=True, where="second printer, ")

if failures:
    raise SystemExit("%d checks failed" % len(failures))
