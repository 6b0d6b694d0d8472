"""The Cover Page and the Other page as a user drives them under Wine: a
front cover from tray 2, a back cover from tray 3 and a banner page before
each copy, OK, then the sample document printed with the stored settings
through the host stand-in; the job (its trays' commands in the PostScript and
the sheets Ghostscript renders) shows exactly those covers and that banner,
in their order. An e-mail address typed on the Other page reaches the job
header; a malformed one is refused when the page is left, with its message.
The Version button shows the versions."""
import os
import re
import shutil
import struct
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Covers"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, render_sheets, winpath  # noqa: E402

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures


def ink(sheet):
    """The share of a sheet's pixels that are not white."""
    width, height, pixels = sheet
    dark = sum(1 for i in range(0, len(pixels), 3 * 7) if pixels[i] < 200 or pixels[i + 1] < 200 or pixels[i + 2] < 200)
    return dark / max(1, len(pixels) // (3 * 7))


work = tempfile.mkdtemp(prefix="covers-", dir=test_dir)
host("install", PRINTER, "--driver-set", driver_set)
# The printer reports trays 2 and 3 installed (the 8th and 9th device
# options; choice 1 is "Installed"); tray 4 is not.
user.change_settings(work, {("DeviceOption", "Option8"): 1, ("DeviceOption", "Option9"): 1})
titles = user.pages()
print("pages:", titles)
expect("Cover Page" in titles and "Other" in titles, "the sheet has the Cover Page and the Other page")
cover, other = titles["Cover Page"], titles["Other"]

# The covers and the banner page, chosen on the Cover Page, and OK.
devmode, oemdev = os.path.join(work, "covers.dm"), os.path.join(work, "covers.oem")
out = host("drive", PRINTER, "--page", str(cover), "--devmode", winpath(devmode), "--oemdev", winpath(oemdev),
           "1148:check=1", "1311:text=Tray 2", "1150:check=1", "1316:text=Tray 3",
           "1149:check=1", "1317:text=Banner for Each Copy", "ok")
print(out, end="")
expect("pressed ok: sheet result 1" in out, "the sheet closes with OK")
record = open(oemdev, "rb").read()
front_tray, back_tray = struct.unpack_from("<h", record, 1546)[0], struct.unpack_from("<h", record, 1550)[0]
print("stored: front cover", record[1544], record[1545], front_tray, "back cover", record[1548], record[1549],
      back_tray, "separator", record[1556], record[1557], struct.unpack_from("<h", record, 1558)[0])
expect(record[1544] == 1 and record[1545] == 1, "a blank front cover is stored")
expect(record[1548] == 1 and record[1549] == 1, "a blank back cover is stored")
expect(record[1556] == 1 and record[1557] == 2, "a banner page before each copy is stored")
expect(front_tray != back_tray and front_tray > 0 and back_tray > 0, "the covers come from two trays of their own")

# A cover from tray 4, which the printer does not have, is refused: the tray
# shown before the choice stays (each drive opens the printer's defaults).
before_oem, refused_oem = os.path.join(work, "before.oem"), os.path.join(work, "refused.oem")
host("drive", PRINTER, "--page", str(cover), "--oemdev", winpath(before_oem), "1148:check=1", "cancel")
before_tray = struct.unpack_from("<h", open(before_oem, "rb").read(), 1546)[0]
out = host("drive", PRINTER, "--page", str(cover), "--oemdev", winpath(refused_oem), "1148:check=1",
           "1311:text=Tray 4", "ok", check=False)
print(out, end="")
expect("message box" in out and "not installed" in out, "a front cover from tray 4 is refused with the rule's text")
refused = open(refused_oem, "rb").read()
expect(struct.unpack_from("<h", refused, 1546)[0] == before_tray, "the refused tray is not stored")

plain_dm = os.path.join(work, "plain.dm")
host("drive", PRINTER, "--page", str(cover), "--devmode", winpath(plain_dm), "1148:check=0", "1150:check=0",
     "1149:check=0", "ok")


def printed(dm, name):
    spool = os.path.join(work, name + ".prn")
    host("print", winpath(os.path.abspath(sample)), winpath(spool), "--devmode", winpath(dm))
    return open(spool, "rb").read()


plain_job, cover_job = printed(plain_dm, "plain"), printed(devmode, "covers")
plain_folder, cover_folder = os.path.join(work, "plain"), os.path.join(work, "covered")
os.mkdir(plain_folder)
os.mkdir(cover_folder)
plain_sheets, cover_sheets = render_sheets(plain_job, plain_folder), render_sheets(cover_job, cover_folder)
plain_ink, cover_ink = [round(ink(s), 3) for s in plain_sheets], [round(ink(s), 3) for s in cover_sheets]
print("sheets without covers:", plain_ink)
print("sheets with covers and banner:", cover_ink)
ps = cover_job[cover_job.find(b"%!PS-Adobe"):].decode("latin-1")
marks = [m.group(0) for m in re.finditer(r"Add (Front|Back) cover page operator _QOR-PS_Begin_", ps)]
print("cover marks:", marks)
expect(marks == ["Add Front cover page operator _QOR-PS_Begin_", "Add Back cover page operator _QOR-PS_Begin_"],
       "the job adds the front cover before the back cover")
expect(len(cover_sheets) == len(plain_sheets) + 3, "the covers and the banner add three sheets")
if len(cover_sheets) == len(plain_sheets) + 3:
    # banner, front cover, the document, back cover
    expect(cover_ink[0] > 0, "the banner page comes first and is printed")
    expect(cover_ink[1] == 0 and cover_ink[-1] == 0, "the front and back covers are blank sheets around the document")
    expect(cover_ink[2:-1] == plain_ink, "the document's sheets print between the covers as without them")
values = pjl(cover_job)
print("job header:", values)

# The spreadsheet job control box, shown with its value and grey, carries its
# whole label.
out = host("drive", PRINTER, "--page", str(other), "2263:caption=report", "cancel")
print(out, end="")
expect('text 2263: "Spreadsheet Job Control"' in out, "the spreadsheet job control box carries its whole label")

# E-mail: a malformed address is refused when the page is left (turning to
# the Basics page), with its message, and the Other page stays; a good one
# reaches the job header.
out = host("drive", PRINTER, "--page", str(other), "1218:check=1", "1880:type=ann@@example.com", "page=0",
           "1880:type=ann@example.com", "cancel", check=False)
print(out, end="")
expect("message box" in out and "not valid" in out, "a malformed address is refused with its message")
expect("action failed: 1880" not in out and "no control 1880" not in out,
       "the Other page stays in front after the refusal")
mail_dm, mail_oem = os.path.join(work, "mail.dm"), os.path.join(work, "mail.oem")
out = host("drive", PRINTER, "--page", str(other), "--devmode", winpath(mail_dm), "--oemdev", winpath(mail_oem),
           "1218:check=1", "1880:type=ann@example.com", "ok")
print(out, end="")
record = open(mail_oem, "rb").read()
expect(record[5551] == 1 and record[5552:5552 + 16] == b"ann@example.com\0", "the notification and address are stored")
values = pjl(printed(mail_dm, "mail"))
print("job header:", values)
expect(values.get("JOBATTR") is not None, "the job header has job attributes")
header = printed(mail_dm, "mail2")
header = header[:header.find(b"%!PS-Adobe")].decode("latin-1")
expect('@PJL SET JOBATTR="@NOTIFY=ann@example.com"' in header, "the job header asks to notify ann@example.com")

# The Version button opens the version information; closing it changes nothing.
out = host("drive", PRINTER, "--page", str(other), "--oemdev", winpath(os.path.join(work, "version.oem")),
           "1865:dialog=cancel", "cancel")
print(out, end="")
expect("dialog action failed" not in out, "the Version button opens the version information, which closes")

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("cover and other pages driven as a user would")
