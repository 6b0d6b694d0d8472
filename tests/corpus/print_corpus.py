"""Real documents printed in every layout of the main job.

Makes documents with real generators (groff, with a picture and turned to
landscape; Ghostscript's ps2write from a PDF and from PostScript; poppler's
pdftops at levels 2 and 3, also of a PDF that Ghostscript made; cairo through
pdftocairo and paps; enscript; a2ps; psutils' psnup and psselect, which
rearrange a document that was already made; plots from gnuplot and
plotutils, a chart from fig2dev, a graph laid out by graphviz's dot, a
report from html2ps and scanned pages from pnmtops) and takes the hand-written
documents of quirk_documents.py, whose structuring comments are the odd kind
real files carry (and pages that ask for a page size lying across the sheet,
which the host turns onto the upright sheet). Prints each through the host stand-in and both plug-ins in
every layout, and checks each spool file with Ghostscript: it renders without
error, has the right number of sheets, and printed one page to a sheet with
no feature, every sheet is the page the document renders alone, pixel for
pixel (a page turned onto the sheet within a dot). A document that cannot be printed right is refused with a clear error
and leaves no spool file. Then prints a secure-print and a user-box job as
the main job does, on an installed printer of the model with the defaults
its user-interface plug-in gives, and checks their PJL job headers.

    print_corpus.py <wine-run.sh> <zeplorhost.exe> <tests/support folder> <driver set folder>
"""
import concurrent.futures
import math
import os
import re
import shlex
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from render_pages import RenderWork  # noqa: E402
import quirk_documents  # noqa: E402

RESOLUTION = 24  # dots per inch of the sheet count renders
COMPARE_RESOLUTION = 36  # of the 1-up pixel compare
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sources")


def grey(sheet):
    """A raw grey sheet (PGM): width, height, pixels."""
    header = [line for line in sheet.split(b"\n", 4)[:4] if not line.startswith(b"#")]
    width, height = (int(v) for v in header[1].split())
    return width, height, sheet[len(sheet) - width * height:]


def ink(sheet):
    """Whether a raw grey sheet (PGM) has anything drawn on it."""
    return min(grey(sheet)[2]) < 128


def turned_alike(alone, sheet):
    """Whether `sheet` holds the page that `alone` shows lying across its paper, turned a quarter counter-clockwise
    onto the upright sheet (the page's foot along the sheet's right edge); each dark dot within a dot of one of the
    other, as a turned page's edges round to other dots."""
    width, height, page = grey(alone)
    sheet_width, sheet_height, turned = grey(sheet)
    if (sheet_width, sheet_height) != (height, width):
        return False
    page_dots = {(width - 1 - x, y) for y in range(height) for x in range(width) if page[y * width + x] < 128}
    sheet_dots = {(y, x) for y in range(sheet_height) for x in range(sheet_width) if turned[y * sheet_width + x] < 128}

    def strays(dots, others):
        return sum(1 for y, x in dots if not any((y + dy, x + dx) in others for dy in (-1, 0, 1) for dx in (-1, 0, 1)))

    return bool(page_dots) and strays(page_dots, sheet_dots) + strays(sheet_dots, page_dots) == 0


# name, settings, sheets for a document of n pages
LAYOUTS = [
    ("1-up", [], lambda n: n),
    ("2-up", ["nup=2"], lambda n: math.ceil(n / 2)),
    ("4-up rows", ["nup=4", "order=0"], lambda n: math.ceil(n / 4)),
    ("4-up columns", ["nup=4", "order=5", "border=1"], lambda n: math.ceil(n / 4)),
    ("6-up", ["nup=6", "order=2"], lambda n: math.ceil(n / 6)),
    ("9-up", ["nup=9", "order=6", "border=2"], lambda n: math.ceil(n / 9)),
    ("16-up", ["nup=16", "order=7"], lambda n: math.ceil(n / 16)),
    # The device folds the booklet: the job holds one page to each A5 side.
    ("booklet", ["duplex=3", "outpaper=11"], lambda n: n),
    ("watermark", ["wmdraft=1"], lambda n: n),
    ("watermark 4-up", ["nup=4", "wmdraft=1"], lambda n: math.ceil(n / 4)),
    ("separator", ["separator=2"], lambda n: n + 1),
    ("covers", ["frontcover=1", "backcover=1"], lambda n: n + 2),
    ("image shift", ["shiftx=50", "shifty=-30"], lambda n: n),
]

# The hand-written sources the generators read: {name} in a command.
SOURCES = {"report": "report.ms", "plots": "plots.gp", "revenue": "revenue.dat", "chart": "chart.fig",
           "office": "office-report.html", "graph": "graph.dot"}

# The generated documents in the order they are made: the file, and the
# command that makes it ("> file" takes its output; {name} is the path of a
# file made before, its dot and dashes written as "_", or of a source).
GENERATED = [
    ("report.pdf", "groff -ms -t -Tpdf -P-pa4 -dpaper=a4 {report} > {out}"),
    ("figure.eps", "pdftops -eps -f 2 -l 2 {report_pdf} {out}"),
    ("groff.ps", "groff -ms -t -Tps -P-pa4 -dpaper=a4 {report} > {out}"),
    ("groff-landscape.ps", "groff -ms -t -Tps -P-pa4 -P-l -dpaper=a4 {report} > {out}"),
    ("groff-picture.ps", "groff -ms -Tps -P-pa4 -dpaper=a4 -I{dir} {picture} > {out}"),
    ("ps2write.ps", "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=ps2write -sOutputFile={out} {report_pdf}"),
    ("ps2ps.ps", "ps2ps {groff_ps} {out}"),
    ("cairo.ps", "pdftocairo -ps {report_pdf} {out}"),
    ("pdftops-level2.ps", "pdftops -level2 {report_pdf} {out}"),
    ("pdftops-level3.ps", "pdftops -level3 {report_pdf} {out}"),
    ("pdfwrite.pdf", "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pdfwrite -sOutputFile={out} {groff_ps}"),
    ("pdfwrite-pdftops.ps", "pdftops {pdfwrite_pdf} {out}"),
    ("enscript.ps", "enscript -q -M A4 -G -2r -p {out} {report}"),
    ("a2ps.ps", "a2ps -q --delegate=no --pretty-print=plain -M A4 -o {out} {report}"),
    # a2ps hands a troff source to groff and psnup: pages put two to a sheet.
    ("a2ps-delegated.ps", "a2ps -q -M A4 -o {out} {report}"),
    ("paps.ps", "paps --paper=A4 {report} > {out}"),
    ("psnup.ps", "psnup -q -2 -pa4 {groff_ps} {out}"),
    ("psselect.ps", "psselect -q -p2-4 {groff_ps} {out}"),
    # Charts, plots and an office-style report from writers of their own.
    ("gnuplot.ps", "gnuplot -c {plots} {out}"),
    ("revenue.meta", "graph -T meta -C -m 1 -S 4 -X Month -Y Revenue -L 'Revenue by month' {revenue} > {out}"),
    ("cost.meta", "graph -T meta -C -m 2 -X Month -Y Cost -L 'Cost by month' {revenue} > {out}"),
    ("plotutils.ps", "plot -T ps --page-size a4 {revenue_meta} {cost_meta} > {out}"),
    # The chart twice its size, cut into four landscape pages.
    ("fig2dev.ps", "fig2dev -L ps -z A4 -M -m 2 {chart} {out}"),
    ("html2ps.ps", "html2ps -D -o {out} {office}"),
    # A graph laid out over four pages: the writer saves the state right
    # after its header comments, begins its dictionary in the prolog and ends
    # both in the trailer.
    ("dot.ps", "dot -Tps -o {out} {graph}"),
    # Two scanned-looking pages: pnmtops writes one whole document for each
    # picture, one after the other in the same file, each reading its picture
    # from the file itself.
    ("pages.pgm", "pdftoppm -gray -r 60 -f 1 -l 2 {report_pdf} > {out}"),
    ("pnmtops.ps", "pnmtops -dpi 60 -width 8.27 -height 11.69 {pages_pgm} > {out}"),
]
# A small document of the kind no generator here makes: its prolog leaves its
# own dictionary open with the short names the host's code uses, and each
# page resets the graphics state, leaves operands and an open dictionary
# behind and ends through the system's own showpage.
SYSTEM_SHOWPAGE = "\n".join(
    ["%!PS-Adobe-3.0", "%%Pages: 3", "%%EndComments", "%%BeginProlog",
     "/fixturedict 20 dict def fixturedict begin",
     "/N {pop} def /M {pop pop pop} def /L {exch} def /C {0 0 moveto} def /K {} def /E {} def",
     "/box {newpath 100 exch moveto 400 0 rlineto 0 200 rlineto closepath fill} bind def",
     "/EP {//systemdict /showpage get exec} bind def", "%%EndProlog", "%%BeginSetup", "%%EndSetup"] +
    ["%%%%Page: %d %d\ninitgraphics 1 2 3 10 dict begin %d box\n"
     "/Helvetica 48 selectfont 100 100 moveto (Page %d) show EP" % (n, n, 200 * n, n) for n in (1, 2, 3)] +
    ["%%Trailer", "%%EOF", ""])


def run(command, **kwargs):
    subprocess.run(command, check=True, **kwargs)


def make_documents(work):
    """The corpus: file name -> (pages it prints, or None and the words of its refusal)."""
    files = {name: os.path.join(SOURCE, source) for name, source in SOURCES.items()}
    files.update({"dir": work.folder, "picture": work.path("picture.ms")})
    with open(files["picture"], "w") as out:
        out.write(".PP\nA page of the report as a picture:\n.PSPIC figure.eps 4i\n.bp\n.PP\nAnd turned:\n"
                  ".PSPIC -L figure.eps 2i\n")
    for name, command in GENERATED:
        files[re.sub(r"\W", "_", name)] = files["out"] = work.path(name)
        argv = [word.format(**files) for word in shlex.split(command)]
        if ">" in argv:
            with open(argv[-1], "wb") as out:
                run(argv[:-2], stdout=out)
        else:
            run(argv)
    with open(work.path("systemshowpage.ps"), "w") as out:
        out.write(SYSTEM_SHOWPAGE)
    documents = {name: (None, None) for name, _ in GENERATED if name.endswith(".ps")}
    documents["systemshowpage.ps"] = (3, None)
    for name, (text, pages, refusal) in quirk_documents.documents().items():
        with open(work.path(name), "wb") as out:
            out.write(text)
        documents[name] = (pages, refusal)
    return documents


def render(path, resolution, folder):
    """Renders a PostScript file; (sheets as raw grey bytes, Ghostscript's complaints)."""
    os.makedirs(folder, exist_ok=True)
    result = subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pgmraw", "-r%d" % resolution,
                             "-sOutputFile=" + os.path.join(folder, "%03d.pgm"), path],
                            capture_output=True, text=True)
    complaint = (result.stdout + result.stderr).strip()
    if result.returncode != 0 and not complaint:
        complaint = "Ghostscript ended with %d" % result.returncode
    sheets = []
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            sheets.append(f.read())
    return sheets, complaint


def pjl_header(work, spool):
    with open(work.path(spool), "rb") as f:
        data = f.read()
    head = data[:data.find(b"%!PS-Adobe")].decode("latin-1")
    return [line for line in head.replace("\x1b%-12345X", "").split("\r\n") if line]


def check_held_jobs(work):
    """The secure-print and user-box jobs' PJL: the hold and its key."""
    failures = []
    secure, box = pjl_header(work, "secure.prn"), pjl_header(work, "box.prn")
    for title, header in (("secure-print job", secure), ("user-box job", box)):
        print("%s (output=%s):" % (title, "3 password=4711" if header is secure else "7"))
        for line in header:
            if line.startswith(("@PJL JOB", "@PJL SET HOLD", "@PJL SET JOBATTR=\"@SECUREID", "@PJL SET USERAUTH")):
                print("    " + line)

    def value(header, key):
        found = [line.split("=", 1)[1] for line in header if line.startswith("@PJL SET %s=" % key)]
        return found[0] if len(found) == 1 else None

    expected = [(secure, "HOLD", "STORE"), (secure, "HOLDTYPE", "PRIVATE"), (box, "HOLD", "STORE"),
                (box, "HOLDTYPE", "PUBLIC"), (box, "HOLDKEY", None)]
    for header, key, wanted in expected:
        if value(header, key) != wanted:
            failures.append("%s job: %s is %s, not %s" % ("secure" if header is secure else "box", key,
                                                          value(header, key), wanted))
    key = value(secure, "HOLDKEY") or ""
    # The device receives the password enciphered, as hexadecimal, never as typed.
    if not re.fullmatch(r'"[0-9A-F]{32,}"', key) or "4711" in key:
        failures.append("secure job: HOLDKEY %r is not an enciphered password" % key)
    for header in (secure, box):
        if '@PJL JOB NAME="groff.ps"' not in header:
            failures.append("the job is not named after the file printed: %s" % [l for l in header if "JOB NAME" in l])
    return failures


def check_job_pjl(work, document, spool):
    """A printed job's PJL as the device parses it: the driver's header and end, nothing of the document's."""
    with open(work.path(spool), "rb") as f:
        data = f.read()
    uel = b"\x1b%-12345X"
    head, tail = data[:data.find(b"%!PS-Adobe")], data[data.rfind(b"%%EOF"):]
    commands = [line for line in head.replace(uel, b"").split(b"\r\n") if line]
    problems = []
    if not head.startswith(uel) or data.count(uel) != 3 or tail.count(uel) != 2:
        problems.append("%d Universal Exit Language sequences" % data.count(uel))
    if not commands or commands[-1] != b"@PJL ENTER LANGUAGE=POSTSCRIPT":
        problems.append("the header does not end by entering PostScript")
    if any(not line.startswith(b"@PJL") for line in commands):
        problems.append("the header holds lines that are no PJL")
    if b'@PJL JOB NAME="%s"' % document.encode() not in commands or b"@PJL EOJ" not in tail:
        problems.append("no job named after the document, or no end of job")
    return ["%s: PJL: %s" % (document, problem) for problem in problems]


def check_refused(work, document, words):
    """A document that cannot print right: the job fails with a clear error and leaves no spool file."""
    spool = document + ".refused.prn"
    result = subprocess.run([work.wine_run, work.host, "print", document, spool], cwd=work.folder,
                            capture_output=True, text=True, errors="replace")
    said = (result.stdout + result.stderr).strip()
    failures = []
    if result.returncode == 0 or os.path.exists(work.path(spool)):
        failures.append("%s was printed, not refused" % document)
    elif words not in said or "DSC" not in said:
        failures.append("%s refused without saying '%s': %s" % (document, words, said))
    return failures, said.splitlines()[-1] if said else ""


def main():
    work = RenderWork(sys.argv[1], sys.argv[2], "corpus.")
    documents = make_documents(work)
    printed = [name for name, (_, refusal) in documents.items() if refusal is None]
    for document in printed:
        for index, (_, settings, _) in enumerate(LAYOUTS):
            work.print_job(document, "%s.%d.prn" % (document, index), settings)
    work.jobs.append("install corpus-M5X --driver-set " + os.path.abspath(sys.argv[4]))
    work.print_job("groff.ps", "secure.prn", ["--printer", "corpus-M5X", "output=3", "password=4711"])
    work.print_job("groff.ps", "box.prn", ["--printer", "corpus-M5X", "output=7"])
    work.print_all()

    failures = check_held_jobs(work)
    # Every render at once, as many side by side as the machine has cores:
    # each is a Ghostscript process of its own writing into a folder of its own.
    renders = [(work.path(document), COMPARE_RESOLUTION, work.path(document + ".alone")) for document in printed]
    for document in printed:
        for index in range(len(LAYOUTS)):
            spool = "%s.%d.prn" % (document, index)
            renders.append((work.postscript(spool), COMPARE_RESOLUTION if index == 0 else RESOLUTION,
                            work.path(spool + ".sheets")))
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        rendered = dict(zip(renders, pool.map(lambda job: render(*job), renders)))
    print("\n| document (pages) | " + " | ".join(name for name, _, _ in LAYOUTS) + " |")
    print("|---|" + "---|" * len(LAYOUTS))
    for document in printed:
        alone, complaint = rendered[(work.path(document), COMPARE_RESOLUTION, work.path(document + ".alone"))]
        pages = documents[document][0] or len(alone)
        if complaint or len(alone) != pages or pages < 2:
            failures.append("%s alone: %d sheets of %d pages, %s" % (document, len(alone), pages, complaint))
        failures += check_job_pjl(work, document, "%s.0.prn" % document)
        cells = []
        for index, (name, _, expected_sheets) in enumerate(LAYOUTS):
            spool = "%s.%d.prn" % (document, index)
            resolution = COMPARE_RESOLUTION if index == 0 else RESOLUTION
            sheets, complaint = rendered[(work.path(spool + ".ps"), resolution, work.path(spool + ".sheets"))]
            expected = expected_sheets(pages)
            cells.append("%d/%d" % (expected, len(sheets)) + ("" if not complaint else " error"))
            if complaint:
                failures.append("%s %s: %s" % (document, name, complaint.splitlines()[0]))
            if len(sheets) != expected:
                failures.append("%s %s: %d sheets, expected %d" % (document, name, len(sheets), expected))
            # Every sheet carries a page, but the blank covers around the job.
            drawn = sheets[1:-1] if name == "covers" else sheets
            blank = [i + 1 for i, sheet in enumerate(drawn) if not ink(sheet)]
            if blank:
                failures.append("%s %s: blank sheets %s" % (document, name, blank))
            if index == 0:
                differing = [i + 1 for i, (a, b) in enumerate(zip(alone, sheets)) if a != b and not turned_alike(a, b)]
                if differing:
                    failures.append("%s 1-up: sheets %s differ from the document alone" % (document, differing))
        print("| %s (%d) | %s |" % (document, pages, " | ".join(cells)))
    print("(each cell: sheets expected/rendered)\n")
    for document, (_, refusal) in documents.items():
        if refusal is not None:
            refused, said = check_refused(work, document, refusal)
            failures += refused
            print("%s: refused: %s" % (document, said))
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
