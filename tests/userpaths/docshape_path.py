"""A finished PostScript document printed the other way than its pages
stand: an application lays its pages out for the orientation it prints
with, while the host prints such a document as it stands, so what follows
the job's orientation (the watermark, the N-up cells, the page placement)
stands turned against its pages. The host says so in a note, by `print`
and by an application's `job`, naming the comment that gives the pages'
shape; where the two agree, or the document does not say, nothing is
noted.

  portrait, landscape job     the sample (%%DocumentMedia A4) printed orient=2;
  landscape, portrait job     a document whose %%BoundingBox alone is landscape;
  agreeing                    each printed the way it stands;
  unsaid                      a document with neither comment."""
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

# Each case: the document, the job's orientation, the note's words (None: no note).
CASES = [
    ("portrait, landscape job", sample, 2, "the document's pages are portrait (%%DocumentMedia: A4 595 842"),
    ("landscape, portrait job", LANDSCAPE, 1, "the document's pages are landscape (%%BoundingBox: 0 0 842 595)"),
    ("portrait agreeing", sample, 1, None),
    ("landscape agreeing", LANDSCAPE, 2, None),
    ("unsaid", UNSAID, 2, None),
]

try:
    host("install", PRINTER, "--driver-set", driver_set)
    for name, doc, orient, note in CASES:
        for path in ("print", "job"):
            spool = os.path.join(work, "%s-%s.prn" % (name.replace(" ", "-").replace(",", ""), path))
            setting = "orient=%d" % orient
            if path == "print":
                said = host("print", winpath(doc), winpath(spool), "--printer", PRINTER, setting)
            else:
                said = host("job", PRINTER, winpath(doc), winpath(spool), setting)
            notes = [line for line in said.splitlines() if line.startswith("the document's pages are")]
            what = "%s, %s" % (name, path)
            if note is None:
                expect(notes == [], "%s: nothing is noted (%s)" % (what, notes))
            else:
                expect(len(notes) == 1 and notes[0].startswith(note) and "turned against its pages" in notes[0],
                       "%s: the note names the pages' shape and the job's orientation (%s)" % (what, notes))
finally:
    shutil.rmtree(work, ignore_errors=True)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("a document printed the other way than its pages stand is told so")
