"""A booklet set as a person sets it, then printed: the Layout page's Print
Type Booklet (Yes to the rules' question), the Booklet Setting dialog's
opening direction and border line, OK; then the sample printed on the
printer with what the sheet kept, by `print --printer` and by an
application's `job`. The model's booklet is imposed after the renderer by
the driver set's print processor, from the job's settings; the job must
hand it everything the imposition needs: the booklet's settings as chosen,
two-sided printing turned over the short edge, the page turned for half a
sheet. The host's print processor passes pages through and says so in a
note naming what the job asked for; a job that is no booklet has no note.

  right, border   opening right, border line on;
  left, no border opening left, border line off;
  two-sided       Print Type 2-sided: no booklet, no note."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Booklet Path"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, winpath  # noqa: E402

PRINT_TYPE, BOOKLET_SETTING = 1286, 1128  # the Layout page's Print Type and its Booklet Setting button
OPENING, BORDER = 1590, 1406  # the Booklet Setting dialog's opening direction and border line

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
work = tempfile.mkdtemp(prefix="bookletpath-", dir=test_dir)

# Each case: the Layout page's actions, then the note's words (None: no note).
CASES = [
    ("right, border", ["%d:pick=Booklet" % PRINT_TYPE, "%d:dialog=%d:select=1;%d:check=1;ok" % (
        BOOKLET_SETTING, OPENING, BORDER)], "opening right, border line on"),
    ("left, no border", ["%d:pick=Booklet" % PRINT_TYPE, "%d:dialog=%d:select=0;%d:check=0;ok" % (
        BOOKLET_SETTING, OPENING, BORDER)], "opening left, border line off"),
    ("two-sided", ["%d:pick=2-sided" % PRINT_TYPE], None),
]


def sheets(job, name):
    """The number of sheet sides Ghostscript draws from the job's PostScript."""
    ps = os.path.join(work, name + ".ps")
    start, end = job.find(b"%!PS-Adobe"), job.rfind(b"%%EOF")
    with open(ps, "wb") as out:
        out.write(job[start:end + 6])
    result = subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox", ps],
                            capture_output=True, timeout=300)
    expect(result.returncode == 0, "%s: Ghostscript reads the job without an error" % name)
    return len(re.findall(rb"%%BoundingBox", result.stderr))


try:
    host("install", PRINTER, "--driver-set", driver_set)
    layout = user.pages()["Layout"]
    pages = len(re.findall(rb"^%%Page:", open(sample, "rb").read(), re.M))
    for name, actions, note in CASES:
        tag = re.sub(r"[^a-z]+", "-", name)
        out = host("drive", PRINTER, "--kept", "--page", str(layout), "--answer", "yes", *actions, "ok")
        expect("action failed" not in out and "pressed ok: sheet result 1" in out,
               "%s: the Layout page takes the choices and closes with OK" % name)
        for path in ("print", "job"):
            spool = os.path.join(work, "%s-%s.prn" % (tag, path))
            if path == "print":
                said = host("print", winpath(sample), winpath(spool), "--printer", PRINTER)
            else:
                said = host("job", PRINTER, winpath(sample), winpath(spool))
            job = open(spool, "rb").read()
            header, ps = pjl(job), job[job.find(b"%!PS-Adobe"):].decode("latin-1")
            notes = [line for line in said.splitlines() if line.startswith("booklet:")]
            what = "%s, %s" % (name, path)
            if note is None:
                expect(notes == [], "%s: a job that is no booklet has no booklet note (%s)" % (what, notes))
                continue
            expect(len(notes) == 1 and note in notes[0] and "print processor" in notes[0],
                   "%s: the note names the booklet the job asks the print processor for (%s)" % (what, notes))
            expect(header.get("DUPLEX") == "ON", "%s: the header prints two-sided (%s)" % (what, header.get("DUPLEX")))
            expect(header.get("ORIENTATION") == "LANDSCAPE",
                   "%s: the portrait pages are turned for half a sheet (%s)" % (what, header.get("ORIENTATION")))
            expect(header.get("BINDING") == "TOPEDGE" and "<</Tumble true>>" in ps and "<</Duplex true>>" in ps,
                   "%s: the sheet turns over its short edge, where the booklet folds (BINDING=%s)" % (
                       what, header.get("BINDING")))
            expect(sheets(job, "%s-%s" % (tag, path)) == pages,
                   "%s: the pass-through print processor leaves one page a side, as the note says" % what)
finally:
    shutil.rmtree(work, ignore_errors=True)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("a booklet set in the printing preferences reaches the job with what its imposition needs, and is said")
