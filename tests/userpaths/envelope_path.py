"""An envelope printed two-sided, set as a person does: on the Basic page the
paper Envelope #10 (from the bypass tray, where envelopes feed), on the
Layout page two-sided printing and an image shift with different front and
back values, on the Cover Page a trailer page after the job, OK; then the
sample document printed with the DEVMODE the sheet kept. The duplex unit
takes no envelopes, so every page is the front of an envelope of its own:
the front's shift on every page (in the PostScript and where Ghostscript
draws the pages), and the trailer page counts one sheet per page. The same
settings on A4 alternate front and back shifts and count two pages a sheet."""
import os
import re
import shutil
import struct
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Envelope"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, render_sheets, winpath  # noqa: E402

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures

PAGES = len(re.findall(rb"^%%Page:", open(sample, "rb").read(), re.M))
FRONT_MM, BACK_MM = 4, -3  # horizontal image shift typed for the front and the back

work = tempfile.mkdtemp(prefix="envelope-", dir=test_dir)
host("install", PRINTER, "--driver-set", driver_set)
titles = user.pages()
print("pages:", titles)
basic, layout, cover = titles["Basics"], titles["Layout"], titles["Cover Page"]


def drive(name, paper, tray, shift):
    """The sheet driven as a person does, OK; the kept DEVMODE's path and
    the private record the sheet stored."""
    devmode, oemdev = os.path.join(work, name + ".dm"), os.path.join(work, name + ".oem")
    actions = ["1000:text=" + paper, "1006:text=" + tray, "page=%d" % layout, "1286:text=2-sided"]
    if shift:
        actions += ["1291:check=1", "1212:dialog=1240:check=1;1258:type=%d;1265:type=%d;ok" % (FRONT_MM, BACK_MM)]
    else:
        actions += ["1291:check=0"]
    actions += ["page=%d" % cover, "1149:check=1", "1317:text=Trailer for Each Copy", "ok"]
    out = host("drive", PRINTER, "--page", str(basic), "--devmode", winpath(devmode), "--oemdev", winpath(oemdev),
               *actions)
    print(out, end="")
    expect("pressed ok: sheet result 1" in out, name + ": the sheet closes with OK")
    expect("message box" not in out, name + ": the sheet asks nothing and refuses nothing")
    return devmode, open(oemdev, "rb").read()


def printed(devmode, name):
    spool = os.path.join(work, name + ".prn")
    host("print", winpath(os.path.abspath(sample)), winpath(spool), "--devmode", winpath(devmode))
    return open(spool, "rb").read()


def postscript(job):
    return job[job.find(b"%!PS-Adobe"):].decode("latin-1")


def page_shifts(ps):
    """The shift each document page's set-up translates by (none: None)."""
    shifts = []
    for page in re.split(r"^%%Page: ", ps, flags=re.M)[1:]:
        setup = page[:page.find("%%EndPageSetup")] if "%%EndPageSetup" in page else page
        m = re.search(r"^(-?\d+)(?: rate div)? (-?\d+)(?: rate div)? translate$", setup, re.M)
        shifts.append((int(m.group(1)), int(m.group(2))) if m else None)
    return shifts


def trailer_sheets(ps):
    """The sheet number the trailer page prints."""
    end = ps.rfind("do_TrailerPage")
    m = re.findall(r"\r\n\((\d+)\)\r\n\(", ps[:end]) if end >= 0 else []
    return int(m[-1]) if m else None


def frame_lefts(job, name):
    """Where Ghostscript draws the left edge of each page's frame, in points
    from the left of the sheet."""
    folder = os.path.join(work, name)
    os.mkdir(folder)
    lefts = []
    for width, height, pixels in render_sheets(job, folder):
        row = height * 2 // 3  # below the band, through the frame's sides
        dark = [x for x in range(width) if max(pixels[3 * (row * width + x):3 * (row * width + x) + 3]) < 80]
        lefts.append(2 * dark[0] if dark else None)  # 36 dpi: two points a pixel
    return lefts


# Envelope #10, two-sided, image shift, trailer page: the sheet keeps all of it.
envelope_dm, record = drive("envelope", "Envelope #10", "Bypass Tray", True)
stored = {"paper": struct.unpack_from("<h", record, 66)[0], "tray": struct.unpack_from("<h", record, 120)[0],
          "sides": record[1450], "shift": record[1479], "front": struct.unpack_from("<h", record, 1482)[0],
          "back": struct.unpack_from("<h", record, 1486)[0], "separator": (record[1556], record[1557])}
print("stored:", stored)
expect(stored["paper"] == 20 and stored["sides"] == 2, "the sheet keeps Envelope #10 printed two-sided")
expect(stored["shift"] == 1 and stored["front"] == FRONT_MM * 10 and stored["back"] == BACK_MM * 10,
       "the sheet keeps the front and back image shifts")
expect(stored["separator"] == (1, 3), "the sheet keeps a trailer page after the job")

plain_dm, _ = drive("envelope-unshifted", "Envelope #10", "Bypass Tray", False)
a4_dm, _ = drive("a4", "A4", "Auto Select", True)

envelope_job, plain_job = printed(envelope_dm, "envelope"), printed(plain_dm, "envelope-unshifted")
envelope, a4 = postscript(envelope_job), postscript(printed(a4_dm, "a4"))

header = pjl(envelope_job)
print("job header:", header)
expect(header.get("PAPER") == "Env10", "the job header asks the printer for Envelope #10")

# The PostScript: the front's shift on every envelope, alternating on A4.
envelope_shifts, a4_shifts = page_shifts(envelope), page_shifts(a4)
print("envelope shifts:", envelope_shifts)
print("A4 shifts:", a4_shifts)
expect(len(envelope_shifts) == PAGES and len(a4_shifts) == PAGES, "every document page has its page set-up")
front = a4_shifts[0] if a4_shifts else None
expect(front is not None and front[0] > 0, "a front of A4 is shifted right")
expect(len(a4_shifts) == PAGES and all((s == front) == (i % 2 == 0) for i, s in enumerate(a4_shifts)),
       "on A4 the backs (pages 2, 4, ...) take the back's shift")
expect(envelope_shifts == [front] * PAGES, "every envelope takes the front's shift: no back side")

# The trailer page's sheet number: one envelope per page, two A4 pages a sheet.
print("trailer sheets: envelope", trailer_sheets(envelope), "A4", trailer_sheets(a4))
expect(trailer_sheets(envelope) == PAGES, "the trailer page counts one envelope per page")
expect(trailer_sheets(a4) == (PAGES + 1) // 2, "the trailer page counts two A4 pages a sheet")
expect("do_TrailerPage" in envelope, "the envelope job ends with its trailer page")

# Ghostscript: each envelope's frame lies the front's shift right of where
# the unshifted job draws it.
shifted_lefts, plain_lefts = frame_lefts(envelope_job, "drawn"), frame_lefts(plain_job, "drawn-unshifted")
print("frame left edges (pt): shifted", shifted_lefts, "unshifted", plain_lefts)
moves = [a - b for a, b in zip(shifted_lefts[:PAGES], plain_lefts[:PAGES]) if a is not None and b is not None]
print("moves (pt):", moves)
want = FRONT_MM * 72 / 25.4
expect(len(moves) == PAGES and all(abs(m - want) <= 2 for m in moves),
       "Ghostscript draws every envelope %.1f pt right of the unshifted job" % want)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("an envelope printed two-sided prints one side per envelope, each a front")
