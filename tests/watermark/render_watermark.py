"""Ghostscript renders of real jobs with a watermark: on every page or on the
first page only, turned by its angle, placed by its position; in every cell of
a 4-up sheet, reduced with its page; and one 4-up sheet with a watermark kept
as a PNG when a path for it is given.

Arguments: the Wine runner, zeplorhost.exe, and optionally the PNG path."""
import math
import os
import shutil
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from render_pages import RenderWork  # noqa: E402

WORK = RenderWork(sys.argv[1], sys.argv[2], "render_watermark.")
PNG = sys.argv[3] if len(sys.argv) > 3 else None
FAILURES = []
RESOLUTION = 36


def write_document(name, pages):
    """A4 pages with a frame near the edge and a label at the top."""
    WORK.write_document(name, ["0 setgray 4 setlinewidth 36 36 523 770 rectstroke /Helvetica findfont 48 scalefont "
                               "setfont 60 740 moveto (Page %d) show" % n for n in range(1, pages + 1)])


def print_job(spool, settings, document="pages.ps"):
    WORK.print_job(document, spool, settings)


def render(spool, resolution=RESOLUTION):
    return WORK.render(spool, resolution)


def watermark_pixels(page, area=(0, 0, 1, 1), middle=(0.1, 0.15, 0.9, 0.9)):
    """Dark pixels of the middle of a page, away from its frame and its label,
    as (x, y) fractions of the sheet with y growing upwards. The page lies in
    `area` (left, top, right, bottom fractions of the sheet); `middle` is the
    part of it searched, in fractions of the area."""
    width, height, pixels = page
    left, top, right, bottom = area

    def sheet(fraction, start, end, size):
        return int((start + fraction * (end - start)) * size)

    found = []
    for y in range(sheet(middle[1], top, bottom, height), sheet(middle[3], top, bottom, height)):
        row = pixels[y * width:(y + 1) * width]
        for x in range(sheet(middle[0], left, right, width), sheet(middle[2], left, right, width)):
            if row[x] < 128:
                found.append((x / width, 1 - y / height))
    return found


def box(points):
    """Centre and width of the points' bounding box."""
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2, max(xs) - min(xs)


def orientation(points):
    """Direction of the longest extent of the points, degrees counter-clockwise
    (in page proportions made square: A4 pixels are square already)."""
    mx = sum(p[0] for p in points) / len(points)
    my = sum(p[1] for p in points) / len(points)
    sxx = sum((p[0] - mx) ** 2 for p in points)
    syy = sum((p[1] - my) ** 2 * (842 / 595) ** 2 for p in points)
    sxy = sum((p[0] - mx) * (p[1] - my) * (842 / 595) for p in points)
    return math.degrees(0.5 * math.atan2(2 * sxy, sxx - syy))


def centre(points):
    return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))


def check(label, ok, detail):
    if not ok:
        FAILURES.append("%s: %s" % (label, detail))
    print("%-44s %s %s" % (label, "ok" if ok else "FAILED", detail))


def plan():
    write_document("pages.ps", 2)
    write_document("four.ps", 4)
    print_job("plain.prn", [])
    print_job("every.prn", ["wmdraft=1", "wmangle=45"])
    print_job("first.prn", ["wmdraft=1", "wmangle=45", "wmfirst=1"])
    print_job("negative.prn", ["wmdraft=1", "wmangle=-30"])
    print_job("corner.prn", ["wmdraft=1", "wmsize=48", "wmx=50", "wmy=50"])
    print_job("four_up.prn", ["nup=4", "order=0", "border=1", "wmdraft=1", "wmangle=30", "wmframe=2"], "four.ps")
    print_job("one_text.prn", ["wmdraft=1", "wmangle=30"])
    print_job("four_text.prn", ["nup=4", "order=0", "wmdraft=1", "wmangle=30"], "four.ps")


def checks():
    plain = render("plain.prn")
    check("no watermark without the setting", all(not watermark_pixels(p) for p in plain), "")

    every = render("every.prn")
    for number, page in enumerate(every, 1):
        points = watermark_pixels(page)
        check("every page: watermark on page %d" % number, len(points) > 200, "%d dark pixels" % len(points))
        if points:
            angle = orientation(points)
            check("every page: page %d at 45 degrees" % number, abs(angle - 45) < 6, "%.1f" % angle)
            cx, cy = centre(points)
            check("every page: page %d centred" % number, abs(cx - 0.5) < 0.05 and abs(cy - 0.5) < 0.05,
                  "%.2f %.2f" % (cx, cy))

    first = render("first.prn")
    check("first page only: page 1", len(watermark_pixels(first[0])) > 200, "")
    check("first page only: none on page 2", not watermark_pixels(first[1]), "")

    negative = watermark_pixels(render("negative.prn")[0])
    angle = orientation(negative) if negative else 0
    check("angle -30 turns clockwise", bool(negative) and abs(angle + 30) < 6, "%.1f" % angle)

    corner = watermark_pixels(render("corner.prn")[0])
    cx, cy = centre(corner) if corner else (0, 0)
    check("position 50, 50: upper right quarter", abs(cx - 0.75) < 0.05 and abs(cy - 0.75) < 0.05,
          "%.2f %.2f" % (cx, cy))

    sheets = render("four_up.prn")
    check("4-up: one sheet", len(sheets) == 1, "%d" % len(sheets))
    if PNG:
        WORK.png("four_up.prn", 50, PNG)
    four_up_cells()


def four_up_cells():
    """Each cell of a 4-up sheet (a page reduced to 0.482 of the sheet's
    width, the four near the quarters' centres) shows the watermark of a
    page of its own at that reduction, about the cell's centre."""
    one = watermark_pixels(render("one_text.prn", 72)[0])
    if not one:
        check("4-up: watermark on a page of its own", False, "none")
        return
    page_width = box(one)[2]
    sheet = render("four_text.prn", 72)[0]
    for row, top in enumerate((0, 0.5)):
        for column, left in enumerate((0, 0.5)):
            label = "4-up: cell %d" % (2 * row + column + 1)
            points = watermark_pixels(sheet, (left, top, left + 0.5, top + 0.5), (0.12, 0.18, 0.88, 0.9))
            check(label + " has a watermark", len(points) > 100, "%d dark pixels" % len(points))
            if len(points) <= 100:
                continue
            cx, cy, width = box(points)
            check(label + " watermark reduced with the page", abs(width / page_width - 0.482) < 0.04,
                  "%.3f of the page's" % (width / page_width))
            check(label + " watermark about its centre", abs(cx - left - 0.25) < 0.03 and abs(cy - 0.75 + top) < 0.03,
                  "%.2f %.2f" % (cx, cy))


plan()
WORK.print_all()
checks()
if FAILURES:
    print("\n".join(FAILURES))
    print("kept for inspection: " + WORK.folder)
    sys.exit(1)
shutil.rmtree(WORK.folder, ignore_errors=True)
