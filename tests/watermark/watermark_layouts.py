"""The watermark prints as the Edit Watermark preview shows it, in every
orientation and layout: a user picks one of the model's watermarks on the
Watermarks/Forms page and keeps it; each case then prints documents through
the host stand-in with those settings and its own paper, orientation, pages
per sheet, sides, booklet or turn, and Ghostscript renders the sheets. On
every page of every sheet the watermark must cover the box the preview draws
it in, placed on the page as the preview places it, read the same way round
(not turned over, not mirrored), and lie whole on the page.

The preview is the preview's own drawing of the same settings record
(watermark_preview_picture); a page is found on its sheet by the blue frame
each page of the documents draws, with a filled square at its top left.

Arguments: the Wine runner, the test folder (zeplorhost.exe and the
preview program), the driver set. With ZEPLOR_WATERMARK_PICTURES=<folder>
the previews and the rendered sheets are written there as PNG files."""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, winpath  # noqa: E402
from wine_program import run_wine  # noqa: E402

PRINTER = "lumero M5X Layouts"
PICTURES = os.environ.get("ZEPLOR_WATERMARK_PICTURES")
RESOLUTION = 54           # render dots per inch
FRAME = 5                 # the documents' page frame, points in from the page's edges: outside
                          # the printable part, where no watermark reaches
PREVIEW = (320, 320)      # the preview control, pixels
NUMBER = 16               # the side of the squares that number a page, points
user = SheetUser(wine_run, PRINTER)
host, expect = user.host, user.expect
work = tempfile.mkdtemp(prefix="watermark-layouts-", dir=test_dir)

# (case, watermark, pages, print settings). Papers: 9 A4, 1 Letter, 8 A3,
# 11 A5, 3 Tabloid, 37 Envelope Monarch (the model's smallest).
CASES = [
    ("a4-portrait", "CONFIDENTIAL", 1, ["paper=9"]),
    ("letter-portrait", "CONFIDENTIAL", 1, ["paper=1"]),
    ("letter-landscape", "CONFIDENTIAL", 1, ["paper=1", "orient=2"]),
    ("monarch-portrait", "CONFIDENTIAL", 1, ["paper=37"]),
    ("tabloid-landscape", "CONFIDENTIAL", 1, ["paper=3", "orient=2"]),
    ("a3-landscape-2up-2sided", "CONFIDENTIAL", 4, ["paper=8", "orient=2", "nup=2", "duplex=2"]),
    ("a4-portrait-2up", "DO NOT COPY", 2, ["paper=9", "nup=2"]),
    ("a4-landscape-4up", "DRAFT", 4, ["paper=9", "orient=2", "nup=4"]),
    ("a5-landscape-6up", "TOP SECRET", 6, ["paper=11", "orient=2", "nup=6"]),
    ("a4-portrait-turned", "DO NOT COPY", 1, ["paper=9", "rotate180=1"]),
    ("a4-landscape-turned", "DRAFT", 1, ["paper=9", "orient=2", "rotate180=1"]),
    ("a4-landscape-2sided", "DO NOT COPY", 2, ["paper=9", "orient=2", "duplex=2"]),
    ("monarch-repeated", "TOP SECRET", 1, ["paper=37", "wmtile=1"]),
]

# Documents whose pages stand the other way from the job's paper: portrait
# pages printed landscape and landscape pages printed portrait. The host
# turns each page to fit the job's; the watermark belongs to the job's page,
# not to the document's drawing, so on every sheet it lies where and how the
# same settings print it for a document whose pages stand as the job's paper
# (which the cases above hold to the preview).
CROSSED = [
    ("a4-portrait-doc-landscape", "DRAFT", 1, ["paper=9", "orient=2"]),
    ("a3-portrait-doc-landscape-2up-2sided", "CONFIDENTIAL", 4, ["paper=8", "orient=2", "nup=2", "duplex=2"]),
    ("a4-portrait-doc-landscape-4up", "DRAFT", 4, ["paper=9", "orient=2", "nup=4"]),
    ("a4-landscape-doc-portrait", "DRAFT", 1, ["paper=9"]),
    ("a4-landscape-doc-portrait-2up", "DO NOT COPY", 2, ["paper=9", "nup=2"]),
    ("a4-landscape-doc-portrait-4up", "DRAFT", 4, ["paper=9", "nup=4"]),
    ("a4-landscape-doc-portrait-2up-turned", "DRAFT", 2, ["paper=9", "nup=2", "rotate180=1"]),
    ("a4-portrait-doc-landscape-4up-turned", "DRAFT", 4, ["paper=9", "orient=2", "nup=4", "rotate180=1"]),
]

# How the pages of a case lie on their sheets, where it is fixed: the turn
# of a page's top from the sheet's top (0 upright; 90, 180, 270 counter-
# clockwise in steps). Landscape pages two and six to a sheet lie upright,
# one below the other; four to a sheet lie turned a quarter, as one alone
# does. On every sheet the pages read in order.
PAGE_TURNS = {
    "letter-landscape": 90,
    "a3-landscape-2up-2sided": 0,
    "a4-portrait-2up": 270,
    "a4-landscape-4up": 90,
    "a5-landscape-6up": 0,
}


def write_png(path, width, height, rows):
    """An RGB PNG of `rows` (bytes of width * 3 each)."""
    raw = b"".join(b"\0" + row for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def read_png(path):
    """Width, height and RGB bytes of an 8-bit RGB PNG as Ghostscript writes it."""
    data = open(path, "rb").read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack_from(">II", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 3
    out = bytearray(stride * height)
    prior = bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = prior[i]
            c = prior[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out[y * stride:(y + 1) * stride] = line
        prior = line
    return width, height, bytes(out)


def read_bmp(path):
    """Width, height and top-down RGB rows of a 24-bit BMP."""
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        line = data[offset + y * stride:offset + y * stride + width * 3]
        rows.append(bytes(b for i in range(0, len(line), 3) for b in (line[i + 2], line[i + 1], line[i])))
    return width, abs(height), rows if height < 0 else rows[::-1]


def document(path, size, pages):
    """Pages of `size` points, each with a blue frame FRAME points in and a
    filled square at its top left corner inside the frame."""
    w, l = size
    lines = ["%!PS-Adobe-3.0", "%%%%Pages: %d" % pages, "%%%%BoundingBox: 0 0 %d %d" % (w, l), "%%EndComments",
             "%%BeginProlog", "%%EndProlog", "%%BeginSetup", "<< /PageSize [%d %d] >> setpagedevice" % (w, l),
             "%%EndSetup"]
    for n in range(1, pages + 1):
        lines += ["%%%%Page: %d %d" % (n, n), "0 0 1 setrgbcolor 3 setlinewidth %d %d %d %d rectstroke" % (
            FRAME, FRAME, w - 2 * FRAME, l - 2 * FRAME), "%d %d 40 -40 rectfill" % (FRAME, l - FRAME)]
        # The page's number: as many green squares along its top edge.
        lines += ["0 0.6 0 setrgbcolor"] + ["%d %d %d %d rectfill" % (FRAME + 60 + i * 3 * NUMBER, l - FRAME - 10 - NUMBER,
                                                                      NUMBER, NUMBER) for i in range(n)]
        lines += ["showpage"]
    lines += ["%%Trailer", "%%EOF"]
    open(path, "w").write("\n".join(lines) + "\n")


def neutral(r, g, b):
    return abs(r - g) < 24 and abs(g - b) < 24 and 30 < max(r, g, b) < 236


def blue(r, g, b):
    return b > 150 and r < 110 and g < 110


def green(r, g, b):
    return g > 100 and r < 90 and b < 90


def preview_marks(case, record, settings):
    """The preview of the case: the paper in points and the watermark's
    pixels as points of the page (x right, y down)."""
    bmp = os.path.join(work, case + "-preview.bmp")
    out = run_wine([wine_run, "watermark_preview_picture.exe", winpath(record), str(PREVIEW[0]),
                    str(PREVIEW[1]), winpath(bmp)] + [s for s in settings if s.split("=")[0] in (
                        "orient", "paper", "wmtile")], capture_output=True, timeout=300).stdout.decode().replace("\r", "")
    values = {line.split()[0]: [int(v) for v in line.split()[1:]] for line in out.splitlines() if line.strip()}
    left, top, right, bottom = values["page"]
    paper = values["paper"]
    width, height, rows = read_bmp(bmp)
    if PICTURES:
        write_png(os.path.join(PICTURES, case + "-preview.png"), width, height, rows)
    sx, sy = paper[0] / (right - left), paper[1] / (bottom - top)
    marks = []
    for y in range(top + 1, bottom - 1):
        row = rows[y]
        for x in range(left + 1, right - 1):
            r, g, b = row[3 * x:3 * x + 3]
            if min(r, g, b) < 245:
                marks.append(((x - left + 0.5) * sx, (y - top + 0.5) * sy))
    return paper, marks, max(sx, sy)


def components(width, height, pixels, colour=blue, least=None):
    """Groups of pixels of a colour (gaps of two pixels bridged) at least
    `least` pixels across either way, by default large enough to be a
    page's blue frame: (bounding box, centre of mass)."""
    least = min(width, height) / 8 if least is None else least
    mask = bytearray(width * height)
    for i in range(width * height):
        if colour(*pixels[3 * i:3 * i + 3]):
            mask[i] = 1
    steps = [(dx, dy) for dx in range(-2, 3) for dy in range(-2, 3) if dx or dy]
    found = []
    for start in range(width * height):
        if not mask[start]:
            continue
        mask[start] = 0
        stack, xs, ys = [start], [], []
        while stack:
            i = stack.pop()
            x, y = i % width, i // width
            xs.append(x)
            ys.append(y)
            for dx, dy in steps:
                if 0 <= x + dx < width and 0 <= y + dy < height and mask[i + dx + dy * width]:
                    mask[i + dx + dy * width] = 0
                    stack.append(i + dx + dy * width)
        if max(xs) - min(xs) >= least and max(ys) - min(ys) >= least:
            found.append(((min(xs), min(ys), max(xs) + 1, max(ys) + 1), (sum(xs) / len(xs), sum(ys) / len(ys))))
    return found


def page_mapping(box, mass, paper):
    """The function from sheet pixels to page points for the page whose
    frame is `box` on the sheet, its filled corner pulling the mass towards
    the page's top left; None when the page cannot be told."""
    x0, y0, x1, y1 = box
    w, l = paper
    fw, fl = w - 2 * FRAME + 3, l - 2 * FRAME + 3
    across = (x1 - x0) > (y1 - y0)
    left, up = mass[0] < (x0 + x1) / 2, mass[1] < (y0 + y1) / 2
    upright = across == (fw > fl) or abs(fw - fl) < 2
    # Where the page's top left corner lies decides the turn:
    # upright 0 (top left) or 180 (bottom right); across 90 (bottom left) or 270 (top right).
    if upright:
        turn = 0 if (left and up) else 180 if not (left or up) else None
    else:
        turn = 90 if (left and not up) else 270 if (up and not left) else None
    if turn is None:
        return None, None

    def to_page(x, y):
        p, q = (x + 0.5 - x0) / (x1 - x0), (y + 0.5 - y0) / (y1 - y0)
        s, t = {0: (p, q), 180: (1 - p, 1 - q), 90: (1 - q, p), 270: (q, 1 - p)}[turn]
        return FRAME - 1.5 + s * fw, FRAME - 1.5 + t * fl
    return to_page, turn


def reading_order(frames, turns, numbers):
    """Whether the pages of a sheet lie in reading order: turned so that
    its pages stand upright, a page lies in a row above every later page's,
    or in the same row left of it."""
    reader = {0: lambda x, y: (x, y), 180: lambda x, y: (-x, -y), 90: lambda x, y: (-y, x),
              270: lambda x, y: (y, -x)}
    placed = sorted((numbers[k], reader[turns[k]](*frames[k][1])) for k in range(len(frames)))
    row = min(min(f[0][2] - f[0][0], f[0][3] - f[0][1]) for f in frames) / 2
    return all(b[1] - a[1] > row or (abs(b[1] - a[1]) <= row and b[0] > a[0])
               for i, (_, a) in enumerate(placed) for _, b in placed[i + 1:])


def box(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def cells(points, cell, grow):
    """The cells of `cell` points that the points fall in, grown by `grow` cells."""
    found = {(int(x // cell), int(y // cell)) for x, y in points}
    return {(i + di, j + dj) for i, j in found for di in range(-grow, grow + 1) for dj in range(-grow, grow + 1)}


def reading(printed, previewed, paper):
    """The share of the printed marks' cells that fall on the preview's
    marks as they are, turned over and mirrored either way about the
    preview's box centre."""
    bx0, by0, bx1, by1 = box(previewed)
    cx, cy = (bx0 + bx1) / 2, (by0 + by1) / 2
    cell = max(paper) / 150
    target = cells(printed, cell, 0)
    variants = {
        "as shown": previewed,
        "turned over": [(2 * cx - x, 2 * cy - y) for x, y in previewed],
        "mirrored across": [(2 * cx - x, y) for x, y in previewed],
        "mirrored upside down": [(x, 2 * cy - y) for x, y in previewed],
    }
    return {name: len(target & cells(points, cell, 1)) / max(1, len(target)) for name, points in variants.items()}


def print_sheets(name, size, pages, settings, record):
    """Prints the numbered document of pages `size` points with the settings
    and renders its sheets: (width, height, RGB pixels) of each."""
    doc = os.path.join(work, name + ".ps")
    document(doc, size, pages)
    spool = os.path.join(work, name + ".prn")
    host("print", winpath(doc), winpath(spool), "--devmode", winpath(record + ".dm"), *settings)
    job = open(spool, "rb").read()
    ps = spool + ".ps"
    open(ps, "wb").write(job[job.find(b"%!PS-Adobe"):job.rfind(b"%%EOF") + 6])
    folder = os.path.join(work, name)
    os.makedirs(folder)
    # Drawn finer and scaled down: a fill pattern finer than a pixel still
    # shows, as on the device.
    subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r%d" % (8 * RESOLUTION),
                    "-dDownScaleFactor=8", "-sOutputFile=" + os.path.join(folder, "%02d.png"), ps], check=True,
                   timeout=300)
    sheets = []
    for n, png in enumerate(sorted(os.listdir(folder)), 1):
        width, height, pixels = read_png(os.path.join(folder, png))
        if PICTURES:
            write_png(os.path.join(PICTURES, "%s-sheet-%d.png" % (name, n)), width, height,
                      [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)])
        sheets.append((width, height, pixels))
    return sheets


def check_case(case, watermark, pages, settings, record):
    paper, previewed, pixel = preview_marks(case, record, settings)
    expect(len(previewed) > 30, "%s: the preview shows %s" % (case, watermark))
    if len(previewed) <= 30:
        return
    pb = box(previewed)
    expect(pb[0] >= 0 and pb[1] >= 0 and pb[2] <= paper[0] and pb[3] <= paper[1],
           "%s: the preview shows %s whole on the page" % (case, watermark))
    found = 0
    for n, (width, height, pixels) in enumerate(print_sheets(case, paper, pages, settings, record), 1):
        frames = components(width, height, pixels)
        # Each page's number: the green squares within its frame.
        numbers = [0] * len(frames)
        for (sx0, sy0, sx1, sy1), _ in components(width, height, pixels, green, 1):
            for k, ((x0, y0, x1, y1), _) in enumerate(frames):
                if x0 <= sx0 and sx1 <= x1 and y0 <= sy0 and sy1 <= y1:
                    numbers[k] += 1
        marks = [[] for _ in frames]
        mappings = [page_mapping(b, m, paper) for b, m in frames]
        for i in range(width * height):
            if not neutral(*pixels[3 * i:3 * i + 3]):
                continue
            x, y = i % width, i // width
            for k, (to_page, _) in enumerate(mappings):
                if to_page is None:
                    continue
                u, v = to_page(x, y)
                if -2 <= u <= paper[0] + 2 and -2 <= v <= paper[1] + 2:
                    marks[k].append((u, v))
                    break
        for k, ((to_page, turn), printed) in enumerate(zip(mappings, marks)):
            where = "%s: sheet %d, page %d" % (case, n, k + 1)
            if to_page is None:
                expect(False, where + ": the page's frame and corner are found")
                continue
            found += 1
            if case in PAGE_TURNS:
                expect(turn == PAGE_TURNS[case], "%s lies turned %d on its sheet (%d)" % (where, PAGE_TURNS[case], turn))
            expect(len(printed) > 30, "%s (turned %d) carries %s" % (where, turn, watermark))
            if len(printed) <= 30:
                continue
            # Units of the page in one printed pixel, and the preview's.
            unit = max(paper[0] / (frames[k][0][2] - frames[k][0][0]),
                       paper[1] / (frames[k][0][3] - frames[k][0][1])) if turn in (0, 180) else \
                max(paper[0] / (frames[k][0][3] - frames[k][0][1]), paper[1] / (frames[k][0][2] - frames[k][0][0]))
            slack = 2 * (unit + pixel) + 0.02 * max(paper)
            b = box(printed)
            expect(all(abs(b[i] - pb[i]) <= slack for i in range(4)),
                   "%s: %s lies in the preview's box (printed %s, preview %s, within %.0f points)" % (
                       where, watermark, " ".join("%.0f" % v for v in b), " ".join("%.0f" % v for v in pb), slack))
            expect(b[0] >= -2 and b[1] >= -2 and b[2] <= paper[0] + 2 and b[3] <= paper[1] + 2,
                   "%s: %s lies whole on the page" % (where, watermark))
            scores = reading(printed, previewed, paper)
            shown = scores.pop("as shown")
            other, best = max(scores.items(), key=lambda item: item[1])
            expect(shown > 0.6 and shown >= best - 0.02,
                   "%s: %s reads as the preview shows it (%.2f; %s %.2f)" % (where, watermark, shown, other, best))
        turns = [m[1] for m in mappings]
        if len(frames) > 1 and None not in turns:
            expect(reading_order(frames, turns, numbers),
                   "%s: sheet %d holds its pages in reading order (pages %s)" % (
                       case, n, " ".join(str(v) for v in numbers)))
    expect(found == pages, "%s: all %d pages found on the sheets (%d)" % (case, pages, found))


def watermark_marks(width, height, pixels):
    """The sheet's watermark: its neutral pixels (the documents draw in blue
    and green only), as points of the sheet in pixels."""
    return [(i % width + 0.5, i // width + 0.5) for i in range(width * height) if neutral(*pixels[3 * i:3 * i + 3])]


def check_crossed(case, watermark, pages, settings, record):
    """The document whose pages stand the other way from the job's paper
    against the one whose pages stand as it: as many sheets, and on each the
    watermark in the same box, read the same way round."""
    paper = preview_marks(case, record, settings)[0]
    upright = print_sheets(case + "-as-paper", paper, pages, settings, record)
    crossed = print_sheets(case, (paper[1], paper[0]), pages, settings, record)
    expect(len(crossed) == len(upright), "%s: %d sheets, as the document that stands as the paper (%d)" % (
        case, len(crossed), len(upright)))
    for n, ((width, height, pixels), (w, h, p)) in enumerate(zip(crossed, upright), 1):
        where = "%s: sheet %d" % (case, n)
        mine, theirs = watermark_marks(width, height, pixels), watermark_marks(w, h, p)
        expect(len(mine) > 30 and len(theirs) > 30, "%s carries %s as the other document's does" % (where, watermark))
        if len(mine) <= 30 or len(theirs) <= 30:
            continue
        bm, bt = box(mine), box(theirs)
        slack = 2 + 0.02 * max(width, height)
        expect(all(abs(bm[i] - bt[i]) <= slack for i in range(4)),
               "%s: %s lies where the document that stands as the paper carries it (pixels %s, there %s)" % (
                   where, watermark, " ".join("%.0f" % v for v in bm), " ".join("%.0f" % v for v in bt)))
        scores = reading(mine, theirs, (width, height))
        shown = scores.pop("as shown")
        other, best = max(scores.items(), key=lambda item: item[1])
        expect(shown > 0.6 and shown >= best - 0.02,
               "%s: %s reads as on the document that stands as the paper (%.2f; %s %.2f)" % (
                   where, watermark, shown, other, best))


host("install", PRINTER, "--driver-set", driver_set)
page = user.pages()["Watermarks/Forms"]
records = {}
for watermark in sorted({c[1] for c in CASES + CROSSED}):
    record = os.path.join(work, watermark.replace(" ", "-") + ".oem")
    host("drive", PRINTER, "--page", str(page), "--oemdev", winpath(record), "--devmode", winpath(record + ".dm"),
         "1208:check=1", "1280:text=" + watermark, "ok")
    records[watermark] = record
if PICTURES:
    os.makedirs(PICTURES, exist_ok=True)
for case, watermark, pages, settings in CASES:
    check_case(case, watermark, pages, settings, records[watermark])
for case, watermark, pages, settings in CROSSED:
    check_crossed(case, watermark, pages, settings, records[watermark])
if PICTURES:
    # An index of the pictures: each case's preview beside its sheets.
    lines = ["# Watermarks: the preview and the printed sheets", "",
             "Written by `tests/watermark/watermark_layouts.py` (ZEPLOR_WATERMARK_PICTURES=docs/watermarks): the Edit",
             "Watermark preview of each case and the sheets Ghostscript renders from its job. A case whose document's",
             "pages stand the other way from the paper shows its sheets, then those of the same settings' document",
             "whose pages stand as the paper.", "",
             "| case | watermark | settings | preview | sheets |", "|---|---|---|---|---|"]
    for case, watermark, pages, settings in CASES + CROSSED:
        # A document whose pages stand the other way from the paper, then the
        # one whose pages stand as it.
        sheets = sorted(n for n in os.listdir(PICTURES) if n.startswith(case + "-sheet-")) + sorted(
            n for n in os.listdir(PICTURES) if n.startswith(case + "-as-paper-sheet-"))
        lines.append("| %s | %s | %s | ![](%s-preview.png) | %s |" % (
            case, watermark, " ".join(settings), case, " ".join("![](%s)" % n for n in sheets)))
    open(os.path.join(PICTURES, "README.md"), "w").write("\n".join(lines) + "\n")

if user.failures:
    print("%d failed; kept for inspection: %s" % (len(user.failures), work))
    sys.exit(1)
subprocess.run(["rm", "-rf", work])
