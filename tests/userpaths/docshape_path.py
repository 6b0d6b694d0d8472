"""A finished PostScript document printed the other way than its pages
stand: an application lays its pages out for the orientation it prints
with, while the host prints such a document as it stands, so what follows
the job's orientation (the watermark, the N-up cells, the page placement)
stands turned against its pages. The host says so in a note, by `print`
and by an application's `job`, naming the comment that gives the pages'
shape; where the two agree, or the document does not say, nothing is
noted. A document whose %%DocumentMedia is of another size than the job's
paper is told so the same way: its pages fill only part of each page of the
job (or are cut), whether the paper was given to the job or chosen as the
Original Size in the printing preferences; papers as near as A4 and Letter
(the printer's own paper, under the A4 sample) print nearly whole on each
other and are not told.

  portrait, landscape job     the sample (%%DocumentMedia A4) printed orient=2;
  landscape, portrait job     a document whose %%BoundingBox alone is landscape;
  agreeing                    each printed the way it stands;
  unsaid                      a document with neither comment;
  A3 paper, 2-up              the sample on A3 fitted to A4, two pages a sheet;
  A5 paper                    the sample on A5: cut;
  Original Size A3            A3 chosen on the Basic page, the sample printed with
                              what the sheet kept."""
import os
import shutil
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Document Shape Path"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, winpath  # noqa: E402

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
work = tempfile.mkdtemp(prefix="docshapepath-", dir=test_dir)


def document(name, comment):
    path = os.path.join(work, name + ".ps")
    with open(path, "w", newline="\n") as out:
        out.write("%%!PS-Adobe-3.0\n%s%%%%Pages: 1\n%%%%EndComments\n%%%%Page: 1 1\n"
                  "0 0 moveto 400 400 lineto stroke\nshowpage\n%%%%Trailer\n%%%%EOF\n" % comment)
    return path


LANDSCAPE = document("landscape", "%%BoundingBox: 0 0 842 595\n")
UNSAID = document("unsaid", "")

TURNED = "turned against its pages"
A4_ON = "the document's pages are 210 x 297 mm (%%DocumentMedia: A4 595 842 0 () ()) and the job's paper is "
# Each case: the document, the job's settings, the note's start and words (None: no note).
CASES = [
    ("portrait, landscape job", sample, ["orient=2"],
     ("the document's pages are portrait (%%DocumentMedia: A4 595 842", TURNED)),
    ("landscape, portrait job", LANDSCAPE, ["orient=1"],
     ("the document's pages are landscape (%%BoundingBox: 0 0 842 595)", TURNED)),
    ("portrait agreeing", sample, ["orient=1"], None),
    ("landscape agreeing", LANDSCAPE, ["orient=2"], None),
    ("unsaid", UNSAID, ["orient=2"], None),
    ("A3 paper, 2-up", sample, ["paper=8", "outpaper=9", "nup=2"],
     (A4_ON + "297 x 420 mm", "fill only part of each page of the job")),
    ("A5 paper", sample, ["paper=11"], (A4_ON + "148 x 210 mm", "are cut")),
]


def check_notes(said, what, note):
    notes = [line for line in said.splitlines() if line.startswith("the document's pages are")]
    if note is None:
        expect(notes == [], "%s: nothing is noted (%s)" % (what, notes))
    else:
        expect(len(notes) == 1 and notes[0].startswith(note[0]) and note[1] in notes[0],
               "%s: the note names the pages' shape and what the job does with them (%s)" % (what, notes))


try:
    host("install", PRINTER, "--driver-set", driver_set)
    # A run over the printer of an earlier run starts from the printer's own
    # paper.
    basic = user.pages()["Basics"]
    host("drive", PRINTER, "--kept", "--page", str(basic), "--answer", "yes", "1000:text=Letter", "ok")
    for name, doc, settings, note in CASES:
        for path in ("print", "job"):
            spool = os.path.join(work, "%s-%s.prn" % (name.replace(" ", "-").replace(",", ""), path))
            if path == "print":
                said = host("print", winpath(doc), winpath(spool), "--printer", PRINTER, *settings)
            else:
                said = host("job", PRINTER, winpath(doc), winpath(spool), *settings)
            check_notes(said, "%s, %s" % (name, path), note)
    # Original Size A3 chosen on the Basic page and kept: the jobs print with
    # what the sheet kept.
    out = host("drive", PRINTER, "--kept", "--page", str(basic), "--answer", "yes", "1000:text=A3", "ok")
    expect("action failed" not in out and "pressed ok: sheet result 1" in out, "the Basic page keeps Original Size A3")
    for path in ("print", "job"):
        spool = os.path.join(work, "original-a3-%s.prn" % path)
        if path == "print":
            said = host("print", winpath(sample), winpath(spool), "--printer", PRINTER)
        else:
            said = host("job", PRINTER, winpath(sample), winpath(spool))
        check_notes(said, "Original Size A3, %s" % path, (A4_ON + "297 x 420 mm", "fill only part"))
finally:
    shutil.rmtree(work, ignore_errors=True)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("a document printed the other way than its pages stand, or on paper of another size, is told so")
