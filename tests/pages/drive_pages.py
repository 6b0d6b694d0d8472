"""The document pages as a user drives them under Wine: install a printer of
the model, open printing preferences, make choices on the pages by the texts
they show, press OK, print the sample document with the stored settings
through the host stand-in and check the job header (parsed PJL) and the
sheets Ghostscript renders from it. A choice a rule of the model refuses is
refused."""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Pages"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, points, region_colour, render_sheets, winpath  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

share_wine_session(wine_run)

user = SheetUser(wine_run, PRINTER)
host, expect, pages, failures = user.host, user.expect, user.pages, user.failures


def render(job, folder):
    """The sheets Ghostscript draws from the PostScript of the job: their
    sizes in points, and the header colour found in each quarter of the first
    sheet (upper left, upper right, lower left, lower right)."""
    sheets = render_sheets(job, folder)
    width, height = sheets[0][0], sheets[0][1]
    quadrants = [region_colour(sheets[0], left, top, width // 2, height // 2)
                 for top, left in ((0, 0), (0, width // 2), (height // 2, 0), (height // 2, width // 2))]
    return [points(sheet) for sheet in sheets], quadrants


def install_finisher(folder):
    """The printer reports its finisher with the stapler installed, as the
    administrator's settings file carries the device options. The model's
    device options in their order: the 11th is the finisher's output tray,
    the 12th its stapler; choice 1 is "Installed"."""
    user.change_settings(folder, {("DeviceOption", "Option11"): 1, ("DeviceOption", "Option12"): 1})


work = tempfile.mkdtemp(prefix="pages-", dir=test_dir)
host("install", PRINTER, "--driver-set", driver_set)
install_finisher(work)
titles = pages()
print("pages:", titles)
basic = titles["Basics"]

# The choices, made as a user makes them on three pages of one sheet, and OK:
# A3 and two copies, the paper of tray 2 and the weight the automatic tray
# asks for in the paper dialogs (a third change cancelled), four pages per
# sheet in their order and two-sided, a staple in the upper left corner.
layout, finish = titles["Layout"], titles["Finish"]
devmode = os.path.join(work, "choices.dm")
oemdev = os.path.join(work, "choices.oem")
out = host("drive", PRINTER, "--page", str(basic), "--devmode", winpath(devmode), "--oemdev", winpath(oemdev),
           "1000:text=A3", "1011:type=2",
           "1287:dialog=1848:row=Tray 2;1003:text=Thick Paper 1;1091:text=Yellow;ok",
           "1287:dialog=1848:row=Tray 3;1003:text=Thin Paper;cancel",
           "1898:dialog=1086:text=91-105 g/m2;ok",
           "page=%d" % layout, "1779:check=1", "1025:text=4 Pages per Sheet", "1286:text=2-sided",
           "page=%d" % finish, "1026:check=1", "1047:text=1 Staple (Upper Left)", "ok")
print(out, end="")
expect("pressed ok: sheet result 1" in out, "the sheet closes with OK")
record = open(oemdev, "rb").read()
expect(struct.unpack_from("<h", record, 66)[0] == 8, "the stored original size is A3 (8)")
expect(struct.unpack_from("<H", record, 598)[0] == 2, "two copies are stored")
expect(record[1280] == 1 and record[1281] == 2, "four pages per sheet are stored")
expect(record[1282] == 4, "the order of four pages is upper left, across (4)")
expect(record[1450] == 2, "two-sided printing is stored")
expect(record[1506] == 1 and record[1507] == 3, "one staple upper left (3) is stored")
tray2, tray3 = 167 + 43, 167 + 86
expect(struct.unpack_from("<hhh", record, tray2 + 36) == (259, 0, 2), "tray 2 holds yellow Thick Paper 1")
expect(struct.unpack_from("<hhh", record, tray3 + 36) == (0, 0, 0), "the cancelled change of tray 3 left no trace")
expect(struct.unpack_from("<h", record, 124 + 38)[0] == 3, "the automatic tray asks for 91-105 g/m2 paper (3)")
expect(struct.unpack_from("<h", record, 120)[0] == 7, "the tray chosen is still the automatic tray")

# The job printed with the stored settings.
spool = os.path.join(work, "job.prn")
host("print", winpath(os.path.abspath(sample)), winpath(spool), "--printer", PRINTER, "--devmode", winpath(devmode))
job = open(spool, "rb").read()
values = pjl(job)
print("job header:", values)
expect(values.get("PAPER") == "A3", "the job header asks for A3 paper")
expect(values.get("COPIES") == "2" or values.get("QTY") == "2", "the job header asks for two copies")
expect(values.get("DUPLEX") == "ON", "the job header asks for two-sided printing")
expect(values.get("STAPLE") == "LEFTTOP", "the job header asks for a staple upper left")
expect(values.get("MEDIAWEIGHT") == "W91_105", "the job header asks for the automatic tray's paper weight")
sizes, quadrants = render(job, work)
print("sheets:", sizes, "first sheet, quadrant colours:", quadrants)
expect(len(sizes) == 2, "eight pages four to a sheet print on two sheet sides")
expect(all(abs(w - 842) <= 3 and abs(h - 1191) <= 3 for w, h in sizes), "every rendered sheet is A3")
expect(quadrants == ["red", "green", "blue", "orange"], "pages 1 to 4 run across from the upper left")

# A binding margin set in its dialog as a user sets it: the margin switched
# on, then in the Binding Margin Setting dialog the image shifted, millimetres
# and 12 mm for the front side, OK. The job's pages move 12 mm (34 points)
# away from the binding edge, which Ghostscript's bounding box shows against
# the same job without the margin.
def first_page_box(job, name):
    start, end = job.find(b"%!PS-Adobe"), job.rfind(b"%%EOF")
    ps = os.path.join(work, name)
    with open(ps, "wb") as out:
        out.write(job[start:end + 6])
    result = subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dLastPage=1", "-sDEVICE=bbox", ps],
                            capture_output=True, timeout=300)
    box = re.search(rb"%%HiResBoundingBox: ([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)", result.stderr)
    return tuple(float(v) for v in box.groups()) if box else None


def printed(devmode_file, name):
    spool_file = os.path.join(work, name + ".prn")
    host("print", winpath(os.path.abspath(sample)), winpath(spool_file), "--printer", PRINTER, "--devmode",
         winpath(devmode_file))
    return open(spool_file, "rb").read()


plain_dm, margin_dm = os.path.join(work, "plain.dm"), os.path.join(work, "margin.dm")
margin_oem = os.path.join(work, "margin.oem")
host("drive", PRINTER, "--page", str(layout), "--devmode", winpath(plain_dm), "ok")
out = host("drive", PRINTER, "--page", str(layout), "--devmode", winpath(margin_dm), "--oemdev", winpath(margin_oem),
           "1288:check=1", "1052:dialog=1242:check=1;1240:check=1;1362:type=12;ok", "ok")
print(out, end="")
record = open(margin_oem, "rb").read()
expect(record[1466] == 1, "the binding margin is switched on")
expect(record[1469] == 0 and struct.unpack_from("<h", record, 1470)[0] == 12, "the front margin is 12 mm")
expect(struct.unpack_from("<h", record, 1474)[0] == 47, "the front margin is also stored as 0.47 inch")
plain_box = first_page_box(printed(plain_dm, "plain"), "plain.ps")
margin_box = first_page_box(printed(margin_dm, "margin"), "margin.ps")
print("first page's box without and with the margin:", plain_box, margin_box)
expect(plain_box is not None and margin_box is not None and abs((margin_box[0] - plain_box[0]) - 34.0) <= 2.5,
       "the printed page moves 12 mm away from the left binding edge")

# The information icon beside the media type: in sight with its tip while the
# media comes from the paper settings of the chosen tray, out of sight for the
# automatic tray.
out = host("drive", PRINTER, "--page", str(basic), "1006:text=Tray 1", "1108:icon=report", "1006:text=Auto Select",
           "1108:icon=report", "cancel")
icons = re.findall(r'^icon 1108: (shown|hidden), tip "(.*)"$', out, re.M)
print(out, end="")
expect(len(icons) == 2 and icons[0][0] == "shown" and "Paper Setting... on the Basics page" in icons[0][1],
       "tray 1 shows the information icon with its tip")
expect(len(icons) == 2 and icons[1][0] == "hidden", "the automatic tray hides it")

# The stop icon beside the paper source: an envelope chosen on tray 1 moves
# the job to the bypass tray (the user agrees) and the icon tells why, with
# the rule's text in its tip; back on Letter the icon goes.
out = host("drive", PRINTER, "--page", str(basic), "1006:text=Tray 1", "1000:text=Envelope #10", "1110:icon=report",
           "1000:text=Letter", "1110:icon=report", "cancel")
icons = re.findall(r'^icon 1110: (shown|hidden), tip "(.*)"$', out, re.M)
print(out, end="")
expect(len(icons) == 2 and icons[0][0] == "shown" and "bypass tray only" in icons[0][1],
       "an envelope on tray 1 shows the paper source's stop icon with the rule's text")
expect(len(icons) == 2 and icons[1][0] == "hidden", "Letter hides it")

# A choice the model's rules refuse: envelopes come from the bypass tray only.
out = host("drive", PRINTER, "--page", str(basic), "--oemdev", winpath(oemdev), "1000:text=Envelope #10",
           "1006:text=Tray 1", "ok")
print(out, end="")
record = open(oemdev, "rb").read()
expect("message box" in out and "bypass tray" in out, "the refusal is shown to the user")
expect(struct.unpack_from("<h", record, 120)[0] != 257, "tray 1 is refused for an envelope")

# The stop icon beside the two-sided list, as a user sees it: with the duplex
# unit reported missing, the model's rule forces one-sided printing, so the
# icon is in sight with the rule's reason and the list cannot be used; with the
# unit installed again the icon is gone.
user.change_settings(work, {("DeviceOption", "Option5"): 1})
out = host("drive", PRINTER, "--page", str(layout), "1113:icon=report", "1286:text=2-sided", "cancel", check=False)
print(out, end="")
icon = re.search(r'^icon 1113: (shown|hidden), tip "(.*)"$', out, re.M)
expect(icon is not None and icon.group(1) == "shown" and "duplex unit is not installed" in icon.group(2),
       "without the duplex unit the stop icon beside the two-sided list is in sight with its reason")
expect("control 1286 cannot be used" in out, "without the duplex unit the two-sided list cannot be used")
# A dialog the page opens runs the rules for its own controls: closed with
# Cancel or OK, it leaves the page's icon in sight with its reason.
out = host("drive", PRINTER, "--page", str(layout), "1204:dialog=cancel", "1113:icon=report", "1204:dialog=ok",
           "1113:icon=report", "cancel", check=False)
print(out, end="")
icons = re.findall(r'^icon 1113: (shown|hidden), tip "(.*)"$', out, re.M)
expect(len(icons) == 2 and all(shown == "shown" and "duplex unit is not installed" in tip for shown, tip in icons),
       "the stop icon stays in sight with its reason after the Print Position dialog closes: %r" % icons)
user.change_settings(work, {("DeviceOption", "Option5"): 0})
out = host("drive", PRINTER, "--page", str(layout), "1113:icon=report", "cancel")
print(out, end="")
expect(re.search(r'^icon 1113: hidden, tip ""$', out, re.M) is not None,
       "with the duplex unit installed again the stop icon is out of sight")

# A booklet: the icon beside the print type names what the booklet turns
# off, and with a watermark chosen both the Watermarks/Forms page and the
# Layout page, where the booklet was chosen, say the booklet prints none (the
# renderer lays out a booklet's pages without it).
out = host("drive", PRINTER, "--page", str(layout), "1286:text=Booklet", "1113:icon=report",
           "1016:caption=report", "page=%d" % titles["Watermarks/Forms"], "1208:check=1", "1016:caption=report",
           "page=%d" % layout, "1016:caption=report", "cancel")
print(out, end="")
icon = re.search(r'^icon 1113: (shown|hidden), tip "(.*)"$', out, re.M)
expect(icon is not None and icon.group(1) == "shown" and "Pages per Sheet" in icon.group(2),
       "the booklet's stop icon names the settings it turns off")
hints = re.findall(r'^text 1016: "(.*?)"$', out, re.M | re.S)
expect(len(hints) == 3, "the hint area read three times: %r" % hints)
if len(hints) == 3:
    expect("watermark" not in hints[0].lower(), "without a watermark the Layout page speaks of none")
    expect("opening and border in Booklet Settings" in hints[0],
           "the Layout page's booklet hint names what Booklet Settings offers")
    expect("without the watermark" in hints[1], "with a booklet the Watermarks/Forms page says the watermark is not printed")
    expect("prints without the watermark" in hints[2], "the Layout page says the booklet prints no watermark")

# Authentication/Department on a printer that uses neither user
# authentication nor department management: every entry is grey, and the
# dialog's hint line says why.
out = host("drive", PRINTER, "--page", str(basic), "2170:dialog=1016:caption=report;cancel", "cancel")
print(out, end="")
expect(re.search(r'^text 1016: ".*neither user authentication nor department management.*"$', out, re.M)
       is not None, "the grey Authentication/Department dialog says why")

# The printer has no address, so it did not answer when the sheet opened:
# both paper dialogs say that the trays' paper they list is the paper last
# recorded, not what the printer reported.
out = host("drive", PRINTER, "--page", str(basic), "1287:dialog=1849:caption=report;cancel",
           "1898:dialog=1849:caption=report;cancel", "cancel")
print(out, end="")
statuses = re.findall(r'^text 1849: "(.*)"$', out, re.M)
expect(len(statuses) == 2 and all("did not answer" in text for text in statuses),
       "both paper dialogs say the printer did not answer: %r" % statuses)

# The printer has no device host that makes an address: the button of the
# printer's web page cannot be used on the Layout, Finish and Watermarks/Forms
# pages either.
out = host("drive", PRINTER, "--page", str(layout), "1201:select=0", "page=%d" % finish, "1201:select=0",
           "page=%d" % titles["Watermarks/Forms"], "1201:select=0", "cancel", check=False)
print(out, end="")
expect(out.count("control 1201 cannot be used") == 3,
       "without a device address the web page button is disabled on the Layout, Finish and Watermarks/Forms pages")

# Transparencies in tray 1, then tray 1 chosen as the paper source: the
# two-sided printing the media rules switch off is asked about first, as for
# any other forced change. No keeps every setting (the paper source
# included); Yes takes the tray and prints one-sided.
transparency = os.path.join(work, "transparency.oem")
for answer in ("no", "yes"):
    out = host("drive", PRINTER, "--page", str(layout), "--answer", answer, "--oemdev", winpath(transparency),
               "1286:text=2-sided", "page=%d" % basic, "1287:dialog=1848:row=Tray 1;1003:text=Transparency;ok",
               "1006:text=Tray 1", "ok")
    print(out, end="")
    question = re.search(r'^message box "[^"]*": (The following settings will be changed.*) -> %s$' % answer,
                         out, re.M)
    expect(question is not None and "1-Sided" in question.group(1),
           "tray 1 with transparencies asks before switching off two-sided printing (%s)" % answer)
    record = open(transparency, "rb").read()
    kept = answer == "no"
    expect((struct.unpack_from("<h", record, 120)[0] == 257) != kept,
           "the paper source is tray 1 only after Yes (%s)" % answer)
    expect((record[1450] == 2) == kept, "two-sided printing stays after No and is off after Yes (%s)" % answer)

# A choice picked with the mouse and refused by No at the rules' question is
# put back on screen too: the tray of transparencies on the Basics page, the
# booklet over two pages per sheet, two-sided, on the Layout page.
out = host("drive", PRINTER, "--page", str(layout), "--answer", "no", "1286:text=2-sided", "page=%d" % basic,
           "1287:dialog=1848:row=Tray 1;1003:text=Transparency;ok", "1006:pick=Tray 1", "1006:caption=report",
           "page=%d" % layout, "1779:check=1", "1025:text=2 Pages per Sheet", "1286:pick=Booklet",
           "1286:caption=report", "1025:caption=report", "cancel")
print(out, end="")
expect(out.count("-> no") == 2, "both picks ask first")
expect(re.search(r'^text 1006: "Auto Select"$', out, re.M) is not None, "after No the paper source shows Auto Select again")
expect(re.search(r'^text 1286: "2-sided"$', out, re.M) is not None and
       re.search(r'^text 1025: "2 Pages per Sheet"$', out, re.M) is not None,
       "after No the Layout page shows 2-sided and two pages per sheet again")

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("pages driven as a user would")
