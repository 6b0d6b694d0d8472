"""A booklet over a corner staple and punched holes, as a person meets it
and as jobs print it. A booklet is folded in the middle: the finisher
staples it only there and does not punch it. On a printer with the finisher
and the punch unit, with Staple (1 Staple, Upper Left) and Hole Punch kept:

  Booklet, No     the Layout page's question names the staple and the holes,
                  and No keeps the print type;
  Booklet, Yes    the staple and the holes go: the preview draws the booklet
                  as one never stapled, the Finish page greys both with their
                  reasons, and the jobs (`print --printer`, an application's
                  `job`) send neither;
  given           a booklet with a staple and holes given to `print` and
                  `job` prints neither and says so."""
import os
import re
import shutil
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Booklet Finish"
PLAIN = "lumero M5X Booklet Plain"  # the same options, never stapled
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, winpath  # noqa: E402

PRINT_TYPE, PREVIEW = 1286, 1235
STAPLE, STAPLE_POSITION, PUNCH = 1026, 1047, 1029
STAPLE_STOP, PUNCH_STOP = 2197, 2198
FINISHER = ("OpStaplerUnit=EnaOpStaplerUnit", "OpPunchKit=EnaOpPunchKit", "OpOutTray1=EnaOpOutTray1")

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
work = tempfile.mkdtemp(prefix="bookletfinish-", dir=test_dir)


def jobs(printer, name, *settings):
    """The job header of the sample printed by `print --printer` and by
    `job` with the settings given, and what each said."""
    got = []
    for path in ("print", "job"):
        spool = os.path.join(work, "%s-%s.prn" % (name, path))
        if path == "print":
            said = host("print", winpath(sample), winpath(spool), "--printer", printer, *settings)
        else:
            said = host("job", printer, winpath(sample), winpath(spool), *settings)
        got.append((path, pjl(open(spool, "rb").read()), said))
    return got


def drawn(out):
    return re.findall(r"^drawn %d: (.*)$" % PREVIEW, out, re.M)


try:
    for printer in (PRINTER, PLAIN):
        host("install", printer, "--driver-set", driver_set)
        host("devoption", printer, *FINISHER)
    titles = user.pages()
    layout, finish = titles["Layout"], titles["Finish"]

    # A run over the printers of an earlier run starts from 1-sided without
    # staple or holes.
    for printer in (PRINTER, PLAIN):
        host("drive", printer, "--kept", "--page", str(layout), "--answer", "yes", "%d:pick=1-sided" % PRINT_TYPE,
             "page=%d" % finish, "%d:check=0" % STAPLE, "%d:check=0" % PUNCH, "ok")

    # The staple and the holes as the person keeps them (Yes to collating
    # and the finisher's tray); the plain printer staples and punches once
    # and takes both off again, so that it keeps what goes with them.
    stapled = ["page=%d" % finish, "%d:check=1" % STAPLE, "%d:text=1 Staple (Upper Left)" % STAPLE_POSITION,
               "%d:check=1" % PUNCH]
    out = host("drive", PRINTER, "--kept", "--page", str(layout), "--answer", "yes", *stapled, "ok")
    expect("pressed ok: sheet result 1" in out, "the Finish page keeps the staple and the holes")
    for path, header, _ in jobs(PRINTER, "kept"):
        expect(header.get("STAPLE") == "LEFTTOP" and header.get("PUNCH") == "2",
               "%s: before the booklet the job staples and punches (%s, %s)" % (
                   path, header.get("STAPLE"), header.get("PUNCH")))
    out = host("drive", PLAIN, "--kept", "--page", str(layout), "--answer", "yes", *stapled,
               "%d:check=0" % STAPLE, "%d:check=0" % PUNCH, "ok")
    expect("pressed ok: sheet result 1" in out, "the plain printer keeps neither staple nor holes")

    # Booklet, No: the question names what the booklet gives up.
    out = host("drive", PRINTER, "--kept", "--page", str(layout), "--answer", "no", "%d:pick=Booklet" % PRINT_TYPE,
               "%d:caption=report" % PRINT_TYPE, "cancel")
    question = re.search(r"^message box [^:]*: (.*) -> no$", out, re.M)
    asked = question.group(1) if question else ""
    expect("Staple: Off (a booklet is folded in the middle" in asked and "Hole Punch: Off (a booklet" in asked,
           "choosing Booklet asks about the staple and the holes: %r" % asked)
    shown = re.search(r'^text %d: "(.*)"$' % PRINT_TYPE, out, re.M)
    expect(shown is not None and shown.group(1) != "Booklet",
           "after No the print type stays as it was (%s)" % (shown and shown.group(1)))

    # Booklet, Yes: the preview draws the booklet as the plain printer's.
    out = host("drive", PRINTER, "--kept", "--page", str(layout), "--answer", "yes", "%d:pick=Booklet" % PRINT_TYPE,
               "%d:draw=report" % PREVIEW, "ok")
    expect("pressed ok: sheet result 1" in out, "Yes keeps the booklet")
    plain = host("drive", PLAIN, "--kept", "--page", str(layout), "--answer", "yes", "%d:pick=Booklet" % PRINT_TYPE,
                 "%d:draw=report" % PREVIEW, "ok")
    expect(drawn(out) and drawn(out) == drawn(plain),
           "the booklet's preview draws no staple: %r against %r" % (drawn(out), drawn(plain)))

    # The other order: with the booklet kept, the Finish page greys Staple
    # and Hole Punch, says why, and takes neither.
    out = host("drive", PRINTER, "--kept", "--page", str(finish), "%d:checked=report" % STAPLE,
               "%d:checked=report" % PUNCH, "%d:hover=report" % STAPLE_STOP, "%d:hover=report" % PUNCH_STOP,
               "%d:check=1" % STAPLE, "cancel", check=False)
    print(out, end="")
    expect(re.search(r"^checked %d: 0, grey$" % STAPLE, out, re.M) and
           re.search(r"^checked %d: 0, grey$" % PUNCH, out, re.M),
           "with the booklet the Finish page shows Staple and Hole Punch off and grey")
    tips = re.findall(r"^tip: (.*)$", out, re.M)
    expect(any("stapled only there" in t for t in tips) and any("cannot be punched" in t for t in tips),
           "their stop icons say why: %r" % tips)
    expect("control %d cannot be used" % STAPLE in out, "Staple cannot be ticked under a booklet")

    for path, header, _ in jobs(PRINTER, "booklet"):
        expect(header.get("DUPLEX") == "ON" and header.get("STAPLE") in (None, "NONE") and
               header.get("PUNCH") in (None, "OFF"),
               "%s: the booklet prints with neither staple nor holes (DUPLEX=%s STAPLE=%s PUNCH=%s)" % (
                   path, header.get("DUPLEX"), header.get("STAPLE"), header.get("PUNCH")))

    # Given to the jobs: the model's rules take the staple and the holes off
    # and the job says so.
    for path, header, said in jobs(PLAIN, "given", "duplex=3", "staple=3", "punch=4"):
        expect(header.get("DUPLEX") == "ON" and header.get("STAPLE") in (None, "NONE") and
               header.get("PUNCH") in (None, "OFF"),
               "%s: a booklet given a staple and holes prints neither (STAPLE=%s PUNCH=%s)" % (
                   path, header.get("STAPLE"), header.get("PUNCH")))
        expect(re.search(r"^staple=3: the model's rules do not allow it", said, re.M) and
               re.search(r"^punch=4: the model's rules do not allow it", said, re.M),
               "%s: the job says the staple and the holes were not taken:\n%s" % (path, said))
finally:
    shutil.rmtree(work, ignore_errors=True)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("a booklet gives up a corner staple and punched holes, asked, shown and printed so")
