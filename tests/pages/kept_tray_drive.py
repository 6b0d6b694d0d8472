"""A tray chosen while the printer had it, kept in the printing preferences,
then reported absent by the printer (its device options as Acquire leaves
them: trays 2 to 4 not installed). An application's job prints from the
automatic tray, as the printing preferences show the choice (parsed PJL and
the PostScript's tray request); the preferences opened again show Auto
Select and OK keeps it in the settings the host holds as well. The tray
taken out and put back again and again: a person's print and an
application's job, in turn, each take the tray the page shows, whatever was
printed before, and the page's stop icon and the job's note say why a tray
was dropped."""
import os
import re
import shutil
import struct
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Trays"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, winpath  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

share_wine_session(wine_run)

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
TRAY, AUTO, TRAY4 = 120, 7, 260
DM_DEFAULT_SOURCE = 88  # dmDefaultSource of the public DEVMODE

work = tempfile.mkdtemp(prefix="kept-tray-", dir=test_dir)
host("install", PRINTER, "--driver-set", driver_set)
basic = user.pages()["Basics"]


def trays(choice):
    host("devoption", PRINTER, *("OpInTray%d=%sOpInTray%d" % (n, choice, n) for n in (2, 3, 4)))


def job(name):
    """An application's job on the printer: its PJL values and its PostScript."""
    spool = os.path.join(work, name + ".prn")
    host("job", PRINTER, winpath(os.path.abspath(sample)), winpath(spool))
    data = open(spool, "rb").read()
    return pjl(data), data[data.find(b"%!PS-Adobe"):].decode("latin-1")


# Tray 4 chosen while the printer has it, and kept.
trays("Ena")
kept = os.path.join(work, "tray4.oem")
out = host("drive", PRINTER, "--kept", "--page", str(basic), "--oemdev", winpath(kept), "1006:text=Tray 4", "ok")
print(out, end="")
expect(struct.unpack_from("<h", open(kept, "rb").read(), TRAY)[0] == TRAY4, "tray 4 is kept")
values, ps = job("with-tray4")
expect(values.get("AUTOTRAYCHANGE") == "OFF" and "/MediaPosition 4" in ps, "the job takes its paper from tray 4")



def printed(name, *settings):
    """A person's print of the file on the printer with the kept preferences
    (and the `settings` given): the host's report (with the job's notes),
    its PJL values and PostScript."""
    spool = os.path.join(work, name + ".prn")
    out = host("print", winpath(os.path.abspath(sample)), winpath(spool), "--printer", PRINTER, *settings)
    data = open(spool, "rb").read()
    return out, pjl(data), data[data.find(b"%!PS-Adobe"):].decode("latin-1")


def applied(name, *settings):
    """An application's job (with the `settings` given), with the host's
    report."""
    spool = os.path.join(work, name + ".prn")
    out = host("job", PRINTER, winpath(os.path.abspath(sample)), winpath(spool), *settings)
    data = open(spool, "rb").read()
    return out, pjl(data), data[data.find(b"%!PS-Adobe"):].decode("latin-1")


def sheet_shows():
    """The Basic page opened on the kept preferences and closed with Cancel
    (the kept choice stays as it is): the Paper Source's text and its stop
    icon."""
    out = host("drive", PRINTER, "--kept", "--page", str(basic), "1006:caption=report", "1110:icon=report", "cancel")
    text = re.search(r'^text 1006: "([^"]*)"$', out, re.M)
    icon = re.search(r'^icon 1110: (shown|hidden), tip "([^"]*)"$', out, re.M)
    return (text.group(1) if text else None), (icon.groups() if icon else (None, None))


# Tray 4 taken out and put back, again and again, with a person's print and
# an application's job in turn and in both orders: each takes the tray the
# stored options and the kept choice give, as the page shows, whatever was
# printed before it.
NOTE = "note: the job's tray, Tray 4 (bin 260), is not installed on the printer"
for round, (fitted, first) in enumerate([("Dis", "print"), ("Ena", "print"), ("Dis", "job"), ("Ena", "job"),
                                         ("Dis", "print")]):
    host("devoption", PRINTER, "OpInTray4=%sOpInTray4" % fitted)
    there = fitted == "Ena"
    text, (icon, tip) = sheet_shows()
    expect(text == ("Tray 4" if there else "Auto Select"), "round %d, tray 4 %s: the page shows %s" %
           (round, "installed" if there else "not installed", text))
    expect((icon == "shown" and "Tray 4, is not installed" in tip) != there,
           "round %d: the Paper Source's stop icon (%s, \"%s\") says why only while tray 4 is out" % (round, icon, tip))
    for verb in ((printed, applied) if first == "print" else (applied, printed)):
        out, values, ps = verb("round%d-%s" % (round, verb.__name__))
        what = "round %d, %s with tray 4 %s" % (round, verb.__name__, "installed" if there else "not installed")
        expect(values.get("AUTOTRAYCHANGE") == ("OFF" if there else "ON"),
               "%s: AUTOTRAYCHANGE=%s" % (what, values.get("AUTOTRAYCHANGE")))
        expect(("/MediaPosition 4" in ps) == there, "%s: the PostScript asks for tray 4 only when it is there" % what)
        expect((NOTE in out) != there, "%s: the job's note says why only when the tray is dropped" % what)
# Settings given with the job: the printing preferences' rules give the
# kept tray up on the way, and the job's owner hears it as without them,
# naming the record the tray was given up by.
for verb, settings in ((printed, ("copies=2",)), (applied, ("orient=2",))):
    out, values, ps = verb("given-%s" % verb.__name__, *settings)
    what = "%s %s with tray 4 not installed" % (verb.__name__, " ".join(settings))
    expect(values.get("AUTOTRAYCHANGE") == "ON" and "/MediaPosition 4" not in ps, "%s: no tray 4" % what)
    expect(out.count(NOTE + ", as the printer's stored options say") == 1, "%s: the job's note says why, once" % what)
host("devoption", PRINTER, "OpInTray4=EnaOpInTray4")
text, (icon, tip) = sheet_shows()
expect(text == "Tray 4" and icon == "hidden", "the kept choice is still Tray 4 once the tray is back (%s)" % text)

# The printer no longer has trays 2 to 4.
trays("Dis")
values, ps = job("tray4-gone")
print("job header:", values)
expect(values.get("AUTOTRAYCHANGE") == "ON", "the job lets the printer choose the tray (%s)" % values.get("AUTOTRAYCHANGE"))
expect("/MediaPosition 4" not in ps and "/MediaPosition null" in ps, "the job asks for no tray the printer lacks")

# The preferences opened on another page and closed with OK keep the
# automatic tray the rules give, in the host's settings too.
layout_oem, layout_dm = os.path.join(work, "layout.oem"), os.path.join(work, "layout.dm")
out = host("drive", PRINTER, "--kept", "--page", str(user.pages()["Layout"]), "--oemdev", winpath(layout_oem),
           "--devmode", winpath(layout_dm), "ok")
print(out, end="")
expect(struct.unpack_from("<h", open(layout_dm, "rb").read(), DM_DEFAULT_SOURCE)[0] == AUTO,
       "OK on another page keeps the automatic tray in the host's settings")
values, ps = job("after-layout-ok")
expect(values.get("AUTOTRAYCHANGE") == "ON", "the job after that OK lets the printer choose the tray")

# The preferences show Auto Select, and OK keeps it where the host keeps it too.
again_oem, again_dm = os.path.join(work, "again.oem"), os.path.join(work, "again.dm")
out = host("drive", PRINTER, "--kept", "--page", str(basic), "--oemdev", winpath(again_oem), "--devmode",
           winpath(again_dm), "1006:caption=report", "ok")
print(out, end="")
expect(re.search(r'^text 1006: "Auto Select"$', out, re.M) is not None, "the page shows Auto Select")
expect(struct.unpack_from("<h", open(again_oem, "rb").read(), TRAY)[0] == AUTO, "the settings keep the automatic tray")
expect(struct.unpack_from("<h", open(again_dm, "rb").read(), DM_DEFAULT_SOURCE)[0] == AUTO,
       "the host's settings keep the automatic tray too")
values, ps = job("after-ok")
expect(values.get("AUTOTRAYCHANGE") == "ON" and "/MediaPosition 4" not in ps, "the job after OK uses no tray 4")

# Covers and separator pages set to tray 4 explicitly, printed on the host's
# own printer of the model as they are (no rules of the printing
# preferences between): with tray 4 installed they are fed from it; without
# it no part of the job asks for tray 4, and the job's notes say which trays
# were given up.
STANDIN = "ZEPLOR stand-in"
first = os.path.join(work, "standin-first.prn")
host("print", winpath(os.path.abspath(sample)), winpath(first))  # the host adds its printer on first use
COVERS = ("frontcover=1", "fronttray=260", "backcover=1", "backtray=260", "separator=2", "septray=260")
for fitted in ("Ena", "Dis"):
    host("devoption", STANDIN, "OpInTray4=%sOpInTray4" % fitted)
    spool = os.path.join(work, "covers-%s.prn" % fitted)
    out = host("print", winpath(os.path.abspath(sample)), winpath(spool), *COVERS)
    data = open(spool, "rb").read()
    values, ps = pjl(data), data[data.find(b"%!PS-Adobe"):].decode("latin-1")
    there = fitted == "Ena"
    what = "covers and separator on tray 4, %s" % ("installed" if there else "not installed")
    expect(values.get("AUTOTRAYCHANGE") == "ON", "%s: the job's own tray stays Auto Select" % what)
    expect((ps.count("/MediaPosition 4") >= 2) if there else ("/MediaPosition 4" not in ps),
           "%s: the PostScript asks for tray 4 (%d times) only when it is there" % (what, ps.count("/MediaPosition 4")))
    for use in ("front cover's", "back cover's", "separator pages'"):
        expect(("note: the %s tray, Tray 4 (bin 260), is not installed" % use in out) != there,
               "%s: the note for the %s tray" % (what, use))

# Covers, separator pages and interleaves switched off with their trays left
# at tray 4: the job uses none of those trays, and no note claims a change.
spool = os.path.join(work, "covers-off.prn")
out = host("print", winpath(os.path.abspath(sample)), winpath(spool), "frontcover=0", "fronttray=260", "backcover=0",
           "backtray=260", "separator=0", "septray=260")
print(out, end="")
expect("tray, Tray 4 (bin 260), is not installed" not in out,
       "covers and separator pages off: no note about their trays")

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("a kept tray the printer lacks prints as the preferences show it")
