"""The Quality page as a user drives it under Wine: 1200 dpi and toner save,
OK; the record holds both, the public DEVMODE and the host's item carry the
print quality, and the sample document printed with those settings through
the host stand-in has the job header's economy mode and resolution and the
PostScript's resolution set-up, as the model's data gives them. The page as
it opens with the defaults prints neither. ICM matching with its dialog: the
record and the host's ICM items follow. Font Setting: the download format is
stored and the host's TrueType items follow."""
import os
import re
import shutil
import struct
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Quality"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, winpath  # noqa: E402

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures

# The record's quality fields and the public DEVMODE's print quality.
BY_RESOLUTION, RESO_H, RESO_V, RESO_BIT, TONER_SAVE = 2227, 2228, 2230, 2234, 2239
DM_PRINT_QUALITY, DM_Y_RESOLUTION = 90, 96
COLOR_MATCH, ICM_METHOD, ICM_INTENT = 2179, 2225, 2226
TT_FONT, FONT_DOWNLOAD = 3674, 3675

work = tempfile.mkdtemp(prefix="quality-", dir=test_dir)
host("install", PRINTER, "--driver-set", driver_set)
titles = user.pages()
print("pages:", titles)
expect("Quality" in titles, "the sheet has the Quality page")
quality = titles["Quality"]


def printed(dm, name):
    spool = os.path.join(work, name + ".prn")
    host("print", winpath(os.path.abspath(sample)), winpath(spool), "--devmode", winpath(dm))
    return open(spool, "rb").read()


# The defaults, as the page shows them, OK.
plain_dm, plain_oem = os.path.join(work, "plain.dm"), os.path.join(work, "plain.oem")
out = host("drive", PRINTER, "--page", str(quality), "--devmode", winpath(plain_dm), "--oemdev", winpath(plain_oem),
           "ok")
print(out, end="")
record = open(plain_oem, "rb").read()
expect(record[TONER_SAVE] == 0, "toner save is off by default")
expect(struct.unpack_from("<h", record, RESO_V)[0] == 600, "the default resolution is 600 dpi")

# 1200 dpi and toner save, OK.
dm, oem = os.path.join(work, "fine.dm"), os.path.join(work, "fine.oem")
out = host("drive", PRINTER, "--page", str(quality), "--devmode", winpath(dm), "--oemdev", winpath(oem),
           "1013:text=1200 dpi", "1009:check=1", "ok")
print(out, end="")
expect("pressed ok: sheet result 1" in out, "the sheet closes with OK")
record = open(oem, "rb").read()
h, v, bits = (struct.unpack_from("<h", record, o)[0] for o in (RESO_H, RESO_V, RESO_BIT))
print("stored: resolution", record[BY_RESOLUTION], h, v, bits, "toner save", record[TONER_SAVE])
expect(record[TONER_SAVE] == 1, "toner save is stored")
expect((h, v, bits) == (1200, 1200, 1), "1200 dpi, one bit a pixel, is stored")
public = open(dm, "rb").read()
quality_dpi, y_dpi = struct.unpack_from("<h", public, DM_PRINT_QUALITY)[0], struct.unpack_from("<h", public,
                                                                                               DM_Y_RESOLUTION)[0]
print("public DEVMODE: print quality", quality_dpi, "y resolution", y_dpi)
expect((quality_dpi, y_dpi) == (1200, 1200), "the public DEVMODE's print quality is 1200 dpi")

expect("host item Print Quality: 1200 dpi\n" in out, "the host's print quality item shows 1200 dpi")

# The jobs: the header's entries and the PostScript's set-up.
fine_job, plain_job = printed(dm, "fine"), printed(plain_dm, "plain")
fine, plain = pjl(fine_job), pjl(plain_job)
print("job header (1200 dpi, toner save):", fine)
print("job header (defaults):", plain)
expect(fine.get("ECONOMODE") == "ON", "the job header asks for economy mode")
expect(plain.get("ECONOMODE") == "OFF", "the default job prints without economy mode")
expect(fine.get("RESOLUTION") == "1200" and fine.get("BITSPERPIXEL") == "1",
       "the job header asks for 1200 dpi at one bit a pixel")
expect(plain.get("RESOLUTION") == "600", "the default job asks for 600 dpi")
ps = fine_job[fine_job.find(b"%!PS-Adobe"):].decode("latin-1")
setups = re.findall(r"/HWResolution \[(\d+) (\d+)\]", ps)
print("resolution set-ups:", setups[:3], "...", len(setups))
expect(setups and all(s == ("1200", "1200") for s in setups), "every resolution set-up of the job is 1200 x 1200")
expect("/TonerSave true" in ps, "the page set-up turns toner save on")
plain_ps = plain_job[plain_job.find(b"%!PS-Adobe"):].decode("latin-1")
expect("/TonerSave true" not in plain_ps, "the default job has no toner save set-up")

# ICM matching: the matching row, then its dialog: the printer's calibration
# is not offered on this system, so the host's method with the proof intent.
icm_oem = os.path.join(work, "icm.oem")
out = host("drive", PRINTER, "--page", str(quality), "--oemdev", winpath(icm_oem), "1028:text=ICM",
           "1007:dialog=1355:check=1;1360:check=1;ok", "ok")
print(out, end="")
expect("dialog pressed ok" in out and "dialog action failed" not in out, "the ICM Setting dialog opens and closes with OK")
record = open(icm_oem, "rb").read()
print("stored: colour matching", record[COLOR_MATCH], "ICM method", record[ICM_METHOD], "intent", record[ICM_INTENT])
expect(record[COLOR_MATCH] == 7 and record[ICM_METHOD] == 2 and record[ICM_INTENT] == 3,
       "ICM matching by the host system with the proof intent is stored")
expect("host item ICM Method: ICM handled by host\n" in out, "the host's ICM method item follows")
expect("host item ICM Intent: Colorimetric\n" in out, "the host's ICM intent item follows")

# Font Setting: the bitmap download format, printer fonts not substituted.
font_oem = os.path.join(work, "font.oem")
out = host("drive", PRINTER, "--page", str(quality), "--oemdev", winpath(font_oem),
           "1301:dialog=1491:text=Bitmap;1492:check=0;ok", "ok")
print(out, end="")
expect("dialog pressed ok" in out and "dialog action failed" not in out, "the Font Setting dialog opens and closes with OK")
record = open(font_oem, "rb").read()
print("stored: TrueType", record[TT_FONT], "download", record[FONT_DOWNLOAD])
expect(record[FONT_DOWNLOAD] == 2 and record[TT_FONT] == 1, "the bitmap download, without substitution, is stored")
expect("host item TrueType Font Download Option: Bitmap\n" in out, "the host's download item follows")
expect("host item TrueType Font: Download as Softfont\n" in out, "the host's TrueType item follows")

# On the document sheets pattern and compression are not offered: Toner
# Save stands right under the resolution combo and Font Setting... under it,
# with no empty band between them.
out = host("drive", PRINTER, "--page", str(quality), "1013:place=report", "1009:place=report", "1301:place=report",
           "cancel")
places = {int(i): tuple(map(int, r.split())) for i, r in re.findall(r"^place (\d+): (.*)$", out, re.M)}
resolution, toner, font = (places.get(i) for i in (1013, 1009, 1301))
expect(None not in (resolution, toner, font) and 0 <= toner[1] - resolution[3] <= 12 and
       0 <= font[1] - toner[3] <= 14, "Toner Save and Font Setting... close up under Resolution: %s" % places)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("quality page driven as a user would")
