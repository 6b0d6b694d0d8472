"""Ghostscript renders of real jobs with a watermark: on every page or on the
first page only, turned by its angle, placed by its position; and one 4-up
sheet with a watermark kept as a PNG when a folder for it is given.

Arguments: the Wine runner, zeplorhost.exe, and optionally the PNG path."""
import math
import os
import shutil
import subprocess
import sys
import tempfile

WINE_RUN, HOST = sys.argv[1], sys.argv[2]
PNG = sys.argv[3] if len(sys.argv) > 3 else None
WORK = tempfile.mkdtemp(prefix="render_watermark.", dir=os.path.dirname(HOST))
FAILURES = []
JOBS = []
RESOLUTION = 36


def write_document(name, pages):
    """A4 pages with a frame near the edge and a label at the top."""
    lines = ["%!PS-Adobe-3.0", "%%Pages: %d" % pages, "%%BoundingBox: 0 0 595 842", "%%EndComments",
             "%%BeginProlog", "%%EndProlog", "%%BeginSetup", "<< /PageSize [595 842] >> setpagedevice", "%%EndSetup"]
    for n in range(1, pages + 1):
        lines += ["%%%%Page: %d %d" % (n, n),
                  "0 setgray 4 setlinewidth 36 36 523 770 rectstroke "
                  "/Helvetica findfont 48 scalefont setfont 60 740 moveto (Page %d) show" % n,
                  "showpage", "%%PageTrailer"]
    lines += ["%%Trailer", "%%EOF"]
    with open(os.path.join(WORK, name), "w") as out:
        out.write("\n".join(lines) + "\n")


def print_job(spool, settings, document="pages.ps"):
    JOBS.append(" ".join(["print", document, spool] + settings))


def postscript(spool):
    with open(os.path.join(WORK, spool), "rb") as f:
        data = f.read()
    start = data.find(b"%!PS-Adobe")
    end = data.rfind(b"%%EOF")
    path = os.path.join(WORK, spool + ".ps")
    with open(path, "wb") as f:
        f.write(data[start:end + 6] if end > start else data[start:])
    return path


def render(spool):
    """The pages of a spool file as (width, height, bytes) grey images."""
    folder = os.path.join(WORK, spool + ".pages")
    os.makedirs(folder, exist_ok=True)
    subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pgmraw", "-r%d" % RESOLUTION,
                    "-sOutputFile=" + os.path.join(folder, "%03d.pgm"), postscript(spool)], check=True)
    pages = []
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            raw = f.read()
        header = [line for line in raw.split(b"\n", 4)[:4] if not line.startswith(b"#")]
        width, height = (int(v) for v in header[1].split())
        pages.append((width, height, raw[len(raw) - width * height:]))
    return pages


def watermark_pixels(page):
    """Dark pixels of the page's middle, away from the frame and the label,
    as (x, y) fractions with y growing upwards."""
    width, height, pixels = page
    found = []
    for y in range(int(0.15 * height), int(0.9 * height)):
        row = pixels[y * width:(y + 1) * width]
        for x in range(int(0.1 * width), int(0.9 * width)):
            if row[x] < 128:
                found.append((x / width, 1 - y / height))
    return found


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
        os.makedirs(os.path.dirname(PNG), exist_ok=True)
        subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pnggray", "-r50",
                        "-sOutputFile=" + PNG, postscript("four_up.prn")], check=True)


plan()
with open(os.path.join(WORK, "jobs.txt"), "w") as out:
    out.write("\n".join(JOBS) + "\n")
subprocess.run([WINE_RUN, HOST, "batch", "jobs.txt"], cwd=WORK, check=True, stdout=subprocess.DEVNULL)
checks()
if FAILURES:
    print("\n".join(FAILURES))
    print("kept for inspection: " + WORK)
    sys.exit(1)
shutil.rmtree(WORK, ignore_errors=True)
