"""Ghostscript renders of real jobs printed through the host stand-in with
separator pages and covers: the banner before or after the job and the blank
cover sheets around its pages, counted and told apart by what is drawn.

Arguments: the Wine runner and zeplorhost.exe."""
import os
import shutil
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from render_pages import RenderWork  # noqa: E402

WORK = RenderWork(sys.argv[1], sys.argv[2], "render_print_jobs.")
FAILURES = []
RESOLUTION = 24

# Each document page is a dark square in the lower middle; the banner's title
# is drawn across the top and its frame along the edges.
DOCUMENT_BODY = "0 setgray 200 150 195 195 rectfill"


def dark(page, left, top, right, bottom):
    """Dark pixels in a part of a page given as fractions from its upper left."""
    width, height, pixels = page
    count = 0
    for y in range(int(top * height), int(bottom * height)):
        row = pixels[y * width:(y + 1) * width]
        count += sum(1 for x in range(int(left * width), int(right * width)) if row[x] < 128)
    return count


def kind(page):
    """What a rendered side shows: "banner", "page" or "blank"."""
    if dark(page, 0.2, 0.04, 0.8, 0.16) > 10:
        return "banner"
    if dark(page, 0.4, 0.65, 0.6, 0.75) > 10:
        return "page"
    return "blank" if dark(page, 0, 0, 1, 1) == 0 else "other"


def spool_text(spool):
    with open(WORK.path(spool), "rb") as f:
        return f.read().decode("latin-1")


# Settings and the sides expected, in order.
JOBS = [
    ("plain", "pages2.ps", [], ["page", "page"]),
    ("start", "pages2.ps", ["separator=2"], ["banner", "page", "page"]),
    ("end", "pages2.ps", ["separator=3"], ["page", "page", "banner"]),
    ("start_tray", "pages2.ps", ["separator=2", "septray=258"], ["banner", "page", "page"]),
    ("front", "pages2.ps", ["frontcover=1"], ["blank", "page", "page"]),
    ("back", "pages2.ps", ["backcover=1"], ["page", "page", "blank"]),
    ("both_trays", "pages2.ps", ["frontcover=1", "fronttray=258", "backcover=1", "backtray=259"],
     ["blank", "page", "page", "blank"]),
    # Two-sided: a cover is a whole sheet, and the half-printed last sheet
    # is completed before the end banner starts a sheet of its own.
    ("duplex_front", "pages3.ps", ["duplex=2", "frontcover=1"], ["blank", "blank", "page", "page", "page"]),
    ("duplex_end", "pages3.ps", ["duplex=2", "separator=3"], ["page", "page", "page", "blank", "banner"]),
]


def check(label, ok, detail):
    if not ok:
        FAILURES.append("%s: %s" % (label, detail))
    print("%-28s %s %s" % (label, "ok" if ok else "FAILED", detail))


WORK.write_document("pages2.ps", [DOCUMENT_BODY] * 2)
WORK.write_document("pages3.ps", [DOCUMENT_BODY] * 3)
for index, (name, document, settings, _) in enumerate(JOBS):
    WORK.print_job(document, name + ".prn", settings)
    if index == 0:
        # The banner and covers come from trays 2 and 3, which the printer
        # (made by the first job) has fitted: a job never sends a tray the
        # printer lacks.
        WORK.command("devoption", "ZEPLOR stand-in", "OpInTray2=EnaOpInTray2", "OpInTray3=EnaOpInTray3")
WORK.print_all()
for name, _, settings, expected in JOBS:
    sides = [kind(page) for page in WORK.render(name + ".prn", RESOLUTION)]
    check(name, sides == expected, "%s (expected %s)" % (" ".join(sides), " ".join(expected)))
# The trays of the banner and the covers are chosen around their sheets.
for name, trays in (("start_tray", ["2"]), ("both_trays", ["2", "3"])):
    text = spool_text(name + ".prn")
    chosen = ["/MediaPosition %s>>" % t in text for t in trays]
    check(name + " trays", all(chosen), " ".join("tray %s %s" % (t, "chosen" if c else "missing")
                                                 for t, c in zip(trays, chosen)))

if FAILURES:
    print("\n".join(FAILURES))
    print("kept for inspection: " + WORK.folder)
    sys.exit(1)
shutil.rmtree(WORK.folder, ignore_errors=True)
