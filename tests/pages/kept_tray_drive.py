"""A tray chosen while the printer had it, kept in the printing preferences,
then reported absent by the printer (its device options as Acquire leaves
them: trays 2 to 4 not installed). An application's job prints from the
automatic tray, as the printing preferences show the choice (parsed PJL and
the PostScript's tray request); the preferences opened again show Auto
Select and OK keeps it in the settings the host holds as well."""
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

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("a kept tray the printer lacks prints as the preferences show it")
