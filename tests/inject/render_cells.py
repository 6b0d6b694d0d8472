"""Ghostscript renders of real jobs: the cell of every page for each N-up page
order, the scale of fit to paper and booklet, and the image shift.

Arguments: the Wine runner and zeplorhost.exe."""
import os
import shutil
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from render_pages import RenderWork  # noqa: E402

WORK = RenderWork(sys.argv[1], sys.argv[2], "render_cells.")
FAILURES = []

# Each page of the cell document is filled with its own grey.
GREYS = [0.2, 0.4, 0.6, 0.8]


def page_at(sheet, fx, fy):
    """The page whose grey fills the sheet at the fraction (fx, fy) from the top left."""
    width, height, pixels = sheet
    value = pixels[int(fy * height) * width + int(fx * width)] / 255.0
    best = min(range(len(GREYS)), key=lambda i: abs(GREYS[i] - value))
    return best + 1 if abs(GREYS[best] - value) < 0.08 else 0


def dark_box(sheet):
    """Left, top, right, bottom of the pixels darker than mid-grey."""
    width, height, pixels = sheet
    rows = [y for y in range(height) if min(pixels[y * width:(y + 1) * width]) < 128]
    cols = [x for x in range(width) if min(pixels[x::width]) < 128]
    return (cols[0], rows[0], cols[-1], rows[-1]) if rows else None


def check(label, got, expected):
    if got != expected:
        FAILURES.append("%s: got %s, expected %s" % (label, got, expected))
    print("%-40s %s" % (label, "ok" if got == expected else "FAILED"))


def check_near(label, got, expected, tolerance):
    ok = abs(got - expected) <= tolerance
    if not ok:
        FAILURES.append("%s: got %.3f, expected %.3f" % (label, got, expected))
    print("%-40s %.3f (expected %.3f) %s" % (label, got, expected, "ok" if ok else "FAILED"))


# Two pages lie across the turned sheet, one above the other: the pages of
# each sheet from top to bottom.
TWO_UP = {0: [1, 2], 1: [2, 1], 2: [1, 2], 3: [2, 1]}
# Four pages: upper left, upper right, lower left, lower right.
FOUR_UP = {0: [1, 2, 3, 4], 1: [2, 1, 4, 3], 2: [1, 2, 3, 4], 3: [2, 1, 4, 3], 4: [1, 2, 3, 4], 5: [1, 3, 2, 4],
           6: [2, 1, 4, 3], 7: [3, 1, 4, 2]}


def plan():
    WORK.write_document("cells.ps", ["%.1f setgray 0 0 595 842 rectfill" % g for g in GREYS])
    for order in TWO_UP:
        WORK.print_job("cells.ps", "two_up_%d.prn" % order, ["nup=2", "order=%d" % order])
    for order in FOUR_UP:
        WORK.print_job("cells.ps", "four_up_%d.prn" % order, ["nup=4", "order=%d" % order])
    WORK.write_document("frame.ps", ["0 setgray 4 setlinewidth 36 36 523 770 rectstroke"])
    WORK.print_job("frame.ps", "plain.prn", [])
    WORK.print_job("frame.ps", "fit.prn", ["outpaper=11"])
    WORK.print_job("frame.ps", "booklet.prn", ["outpaper=11", "duplex=3"])
    WORK.print_job("frame.ps", "shift.prn", ["shiftx=100", "shifty=50"])


def cells():
    for order, expected in TWO_UP.items():
        spool = "two_up_%d.prn" % order
        sheets = WORK.render(spool, 20)
        check("2-up order %d sheets" % order, len(sheets), 2)
        for index, sheet in enumerate(sheets[:2]):
            got = [page_at(sheet, 0.5, 0.25), page_at(sheet, 0.5, 0.75)]
            check("2-up order %d sheet %d" % (order, index + 1), got, [p + 2 * index for p in expected])
    for order, expected in FOUR_UP.items():
        spool = "four_up_%d.prn" % order
        sheets = WORK.render(spool, 20)
        check("4-up order %d sheets" % order, len(sheets), 1)
        got = [page_at(sheets[0], fx, fy) for fy in (0.25, 0.75) for fx in (0.25, 0.75)]
        check("4-up order %d" % order, got, expected)


def scale_and_shift():
    plain = dark_box(WORK.render("plain.prn", 72)[0])
    plain_width = plain[2] - plain[0]
    # A4 pages on A5 paper: the printable width of A5 over that of the page
    # (571 - 24 points at 600 dpi over the host's 4760 units).
    fit = dark_box(WORK.render("fit.prn", 72)[0])
    check_near("fit to A5 scale", (fit[2] - fit[0]) / plain_width, 3292 / 4760, 0.01)
    booklet = dark_box(WORK.render("booklet.prn", 72)[0])
    check_near("booklet on A5 scale", (booklet[2] - booklet[0]) / plain_width, 3283 / 4760, 0.01)
    # 10 mm right and 5 mm up: 236 and 118 units at 600 dpi, in points at 72 dpi.
    shift = dark_box(WORK.render("shift.prn", 72)[0])
    check_near("image shift right", shift[0] - plain[0], 236 * 72 / 600, 1.5)
    check_near("image shift up", plain[1] - shift[1], 118 * 72 / 600, 1.5)


try:
    plan()
    WORK.print_all()
    cells()
    scale_and_shift()
finally:
    shutil.rmtree(WORK.folder, ignore_errors=True)
if FAILURES:
    print("\n".join(FAILURES))
    sys.exit(1)
print("every page landed where the settings put it")
