"""The device stamps as a user sets them under Wine, through the host
stand-in's outside caller on the Watermarks/Forms page's full template 104
(the plug-in shows only the reduced 190): against the open-interface device
process (run_with_device.sh), which answers the device's own stamp facts and
its registered header and footer presets. Header and footer on with one of
the device's presets, the date stamp and page numbers set in their dialog,
the date's format chosen in the format dialog that dialog opens (a choice
taken back by the format dialog's Cancel, then one handed back by its OK),
copy protection on with its date in a format of its own chosen in the same
format dialog from the copy protection's dialog; OK; the sample document printed with exactly those
settings: the job header carries those stamp entries with their values and
Ghostscript renders the job. The date/time/page dialog's Cancel after the
format dialog's OK takes both back; the format dialog fits at 96 and 120
dpi. Then the device silent: the page opens within its time-out, the stamp
switches stay usable with their stop icons and reasons, no message box, and
the device asked once at the page's opening; a read that failed is asked
again at a later activation of the page and at the opening of the Header /
Footer Detail dialog. Last the short date/time/page dialog
of the model's test-only variant, set and measured by the clip test at 96
and 120 dpi."""
import glob
import json
import os
import re
import shutil
import struct
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from clip_lines import cut_lines, measured, set_dpi  # noqa: E402
from sheet_user import SheetUser, render_sheets, winpath  # noqa: E402

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Stamps"
DEVICE_DIR = os.environ.get("ZEPLOR_DEVICE_DIR", "signin_out")
OEMDEV_SIZE = 10592
# A date and time record: the date format, the time on or off, its format.
DATE_FORMAT = struct.Struct("<HiH")
user = SheetUser(wine_run, PRINTER)
host, expect = user.host, user.expect
work = tempfile.mkdtemp(prefix="stamps-", dir=test_dir)

PRESETS = [
    {"name": "Office", "date": "Date2", "time": "Time2",
     "header": {"text": "Internal", "datetime": True, "user": True}, "footer": {"text": "Page foot", "job": True}},
    {"name": "Leer", "state": "Off"},
    {"name": "Vertraulich \u00e4\u00f6\u00fc", "date": "Date5",
     "header": {"text": "x" * 160}, "footer": {"serial": True}},
]


def device(state):
    with open(os.path.join(DEVICE_DIR, "device_state.json"), "w") as f:
        json.dump(state, f)


def device_log():
    path = os.path.join(DEVICE_DIR, "device_log.jsonl")
    return [json.loads(line) for line in open(path)] if os.path.exists(path) else []


def job_attributes(job):
    """The job header's JOBATTR entries, @NAME -> value, and its other SET lines."""
    header = job[:job.find(b"%!PS-Adobe")].decode("ascii", "replace")
    attrs = {}
    for m in re.finditer(r'@PJL SET JOBATTR="@([A-Z0-9]+)=([^"\r\n]*)"', header):
        attrs[m.group(1)] = m.group(2)
    return attrs


def drawn_colours(out, control):
    """The colours an owner-drawn list's face drew, {(r, g, b): pixels}."""
    m = re.search(r"^drawn %d colours: (.*?)\r?$" % control, out, re.M)
    colours = {}
    for part in (m.group(1).split("; ") if m else []):
        rgb, count = part.split(" ")
        colours[tuple(int(c) for c in rgb.split(","))] = int(count)
    return colours


def outside(*steps, printer=PRINTER):
    oem = os.path.join(work, "oemdev.bin")
    if os.path.exists(oem):
        os.remove(oem)
    started = time.monotonic()
    out = host("outside", printer, "104", "Prc_DocWOProc", "--oemdev", winpath(oem), *steps, check=False)
    elapsed = time.monotonic() - started
    return out, (open(oem, "rb").read() if os.path.exists(oem) else b""), elapsed


host("install", PRINTER, "--driver-set", winpath(driver_set))
# The device's open interface beside the installed driver, as the device's maker ships it.
folder = glob.glob(os.path.join(os.environ["WINEPREFIX"], "drive_c/windows/system32/spool/drivers/x64/3"))[0]
shutil.copy(os.path.join(test_dir, "zeplor_o_stub", "device", "ZEPLOR_O.DLL"), folder)
host("devoption", PRINTER, "host=127.0.0.1")

# The device answers: it adds its own stamps ("On") and holds three presets,
# the second not registered.
facts = {"copy_protect": True, "header_footer": True, "date_time": True, "page_number": True}
device({"auth": "None", "account": "None", "permanent": {"4": {"facts": facts}, "5": {"presets": PRESETS}}})
out, oem, _ = outside(
    "2191:icon=report", "2194:icon=report",
    "1202:check=1", "2116:text=*Office",
    "1162:dialog=2245:cells=report;2244:text=*Vertraulich \u00e4\u00f6\u00fc;2245:cells=report;"
    "2244:text=*Office;2247:check=1;2248:check=0;2253:text=First Page Only;2255:draw=report;ok",
    "2113:check=1", "2114:check=1",
    "2115:dialog=2238:text=First Page Only;2066:text=Bottom Right;2240:type=3;2241:type=10;"
    "2077:check=1;1051:text=Count Back Cover Only;2082:text=Top Right;2064:draw=report;2066:draw=report;"
    # The date's format through the format dialog: a choice taken back by
    # its Cancel, then the one OK hands back.
    "2060:dialog=[2085:text=[MM/DD/YY];2086:check=1;cancel];"
    "2060:dialog=[2085:text=[DD/MM/YY];2086:check=1;2087:text=[HH:MM];ok];ok",
    "1164:check=1",
    # The copy protection's date, its format through the same format dialog.
    "1166:dialog=2130:check=1;2133:dialog=[2085:text=[MM/DD/YY];2086:check=1;2087:text=[H:MM AM];ok];ok",
    "ok")
print(out)
expect("pressed ok: accepted" in out, "the page and its dialogs accept OK")
expect("message box" not in out, "no message box")
expect('icon 2191: shown, tip "' in out and "Copy protection is set on the printer" in out,
       "the copy protection's icon says the device adds its own")
expect("Header and footer are printed by the printer" in out, "the header and footer's icon says the same")
expect("list 2245" in out and "Internal" in out and "Page foot" in out,
       "the detail list shows what the chosen preset prints")
expect("xxxxxxxx" in out and "x" * 128 not in out, "a text that fills its field is read within it, cut to 127")
expect(len(oem) == OEMDEV_SIZE, "the session's settings are written (%d bytes)" % len(oem))
# The colour lists show the colour's swatch beside its name (the model has
# black only: a 14 x 14 black square, more black than the name alone), the
# position lists the picture of the place (its red stamp mark, 5 x 3).
def black(c):
    return c == (0, 0, 0)


def red(c):
    return c[0] >= 192 and c[1] <= 64 and c[2] <= 64


for control, shade, least in ((2255, black, 196), (2064, black, 196), (2066, red, 15)):
    drawn = drawn_colours(out, control)
    expect(sum(n for c, n in drawn.items() if shade(c)) >= least, "list %d draws its picture (%s)" % (control, drawn))
expect(len(oem) == OEMDEV_SIZE and DATE_FORMAT.unpack_from(oem, 2105) == (4, 1, 2),
       "the date stamp's format is the one the format dialog's OK handed back (%s)"
       % str(DATE_FORMAT.unpack_from(oem, 2105) if len(oem) == OEMDEV_SIZE else "-"))
expect(len(oem) == OEMDEV_SIZE and DATE_FORMAT.unpack_from(oem, 2097) == (2, 1, 1),
       "the copy protection's date format is its own, chosen in the same dialog (%s)"
       % str(DATE_FORMAT.unpack_from(oem, 2097) if len(oem) == OEMDEV_SIZE else "-"))
asked = [e for e in device_log() if e.get("op") == "permanent"]
expect([e["kind"] for e in asked].count(4) == 1 and [e["kind"] for e in asked].count(5) == 2,
       "the sheet asked the device once for its facts, and for its presets at the page's opening and at the "
       "Header / Footer Detail dialog's (%s)" % asked)

# Print the sample with exactly those settings: the printer's DEVMODE with
# the session's private part in it.
dm = os.path.join(work, "printer.dm")
# The printer's stored DEVMODE (a settings export stores its defaults first).
host("settings", "export", PRINTER, winpath(os.path.join(work, "printer-settings.vsf")))
host("devmode", PRINTER, winpath(dm))
data = bytearray(open(dm, "rb").read())
dm_size = int.from_bytes(data[68:70], "little")
start = dm_size + 256
expect(len(data) >= start + OEMDEV_SIZE, "the printer's DEVMODE holds the private part")
data[start:start + OEMDEV_SIZE] = oem
open(dm, "wb").write(bytes(data))
spool = os.path.join(work, "job.prn")
# A setting on top makes the stand-in seal the record with its checksum, as
# the printing preferences do when they hand a DEVMODE on.
print(host("print", winpath(sample), winpath(spool), "--devmode", winpath(dm), "copies=1"))
job = open(spool, "rb").read()
attrs = job_attributes(job)
stamps = {k: v for k, v in attrs.items()
          if re.match(r"(HEADERFOOTER|HF|HEADER|FOOTER|DATESTAMP|DATEFORMAT|TIMEFORMAT|PAGENUMBER)", k)}
print("stamp entries: %s" % stamps)
print("copy protection entries: %s" % {k: v for k, v in attrs.items() if k.startswith("COPYGUARD")})
# The preset chosen (the first), the header's number in the record's form
# (digits as needed, from 1), the date in the format chosen (DD/MM/YY is
# the device's fifth, followed by the time in its second).
wanted = {"HEADERFOOTER": "ON", "HFSETTING": "1", "HEADERNUMBER": "DIGITS", "HEADERNUMBERSTART": "1",
          "FOOTERNUMBER": "OFF", "HFPAGES": "FIRST", "HFCOLOR": "BLACK",
          "DATESTAMP": "ON", "DATEFORMAT": "DATE5", "TIMEFORMAT": "TIME2", "DATESTAMPPAGES": "FIRST",
          "DATESTAMPPOSITION": "BOTTOMRIGHT",
          "DATESTAMPCOLOR": "BLACK", "PAGENUMBER": "BACKCOVER", "PAGENUMBERSTART": "3,10",
          "PAGENUMBERPOSITION": "TOPRIGHT", "PAGENUMBERCOLOR": "BLACK"}
for key in sorted(set(wanted) | set(stamps)):
    expect(stamps.get(key) == wanted.get(key),
           "the job carries %s=%s (%r)" % (key, wanted.get(key), stamps.get(key)))
expect(attrs.get("COPYGUARD") == "ON", "the job carries copy protection")
expect(attrs.get("COPYGUARDDATE") == "DATE3,TIME1",
       "the copy protection's date is in its own format (%r)" % attrs.get("COPYGUARDDATE"))
sheets = render_sheets(job, work)
expect(len(sheets) >= 1, "Ghostscript renders the job (%d sheets)" % len(sheets))

# Cancel in the date/time/page dialog after the format dialog's OK takes
# back both its own changes and the format: the format dialog kept its own
# copy, so the opener's copy is still the one taken when it opened.
out, oem, _ = outside("2113:check=1",
                      "2115:dialog=2239:check=1;2240:type=9;2060:dialog=[2085:text=[MM/DD/YY];2086:check=1;ok];cancel", "ok")
print(out)
expect("pressed ok: accepted" in out, "the page takes OK after the dialog's Cancel")
expect(len(oem) == OEMDEV_SIZE and struct.unpack_from("<i", oem, 2082)[0] != 9
       and DATE_FORMAT.unpack_from(oem, 2105)[0] != 2,
       "Cancel took back the start page and the format (%s)"
       % str((struct.unpack_from("<i", oem, 2082)[0], DATE_FORMAT.unpack_from(oem, 2105)) if oem else "-"))

# The format dialog, opened from the date/time/page dialog, measured by the
# clip test at 96 and 120 dpi.
try:
    for dpi in (96, 120):
        set_dpi(wine_run, dpi)
        out = host("outside", PRINTER, "104", "Prc_DocWOProc", "2113:check=1",
                   "2115:dialog=[2060:dialog=[cliptest=3;cancel];cancel]", "cancel", check=False)
        runs = measured(out)
        lines = next(iter(runs.values())) if len(runs) == 1 else None
        expect(lines is not None and len(lines) > 0 and not cut_lines(lines),
               "the date and time format dialog fits at %d dpi (%s)" % (dpi, len(lines) if lines else out))
finally:
    set_dpi(wine_run, 96)

# The device silent: it takes the connection and never answers.
device({"answer": False})
os.remove(os.path.join(DEVICE_DIR, "device_log.jsonl"))
out, oem, elapsed = outside("2191:icon=report", "2192:icon=report", "2194:icon=report", "1164:check=1",
                            "1202:check=1", "2113:check=1", "1208:check=1", "ok")
print(out)
timeout = int(os.environ.get("ZEPLOR_TEST_DXLK_TIMEOUT_MS", "20000")) / 1000.0
expect(elapsed < timeout + 60, "the page opened within the device's time-out (%.1f s)" % elapsed)
expect("message box" not in out, "no message box while the device is silent")
expect(out.count("The printer did not answer") >= 3, "the stamp icons say the printer did not answer")
for control in (1164, 1202, 2113):
    expect("control %d cannot be used" % control not in out, "control %d stays usable offline" % control)
expect("pressed ok: accepted" in out, "the rest of the page works on")
connects = [e for e in device_log() if e.get("op", "").lower() == "config"]
expect(len(connects) <= 1, "the silent device was asked once for the whole sheet (%d)" % len(connects))
# Its header and footer presets were not read: every detail cell says so.
out, _, _ = outside("1202:check=1", "1162:dialog=2245:cells=report;cancel", "cancel")
print(out)
cells = re.findall(r"^list 2245 row \d+: (.*?)\r?$", out, re.M)
expect(len(cells) > 0 and all(row.split(" | ")[1:] == ["Not read from printer"] * 2 for row in cells),
       "without the device's answer the header and footer details say they were not read from the printer")

# A read that failed is asked again within the sheet: the page's opening
# finds the device silent and its first activation shows that; the page
# turned to again (a second copy of it in the caller's sheet, then back)
# asks again, the second time with the device answering. The Header / Footer
# Detail dialog asks at its own opening, after the sheet's opening failed.
answering = {"auth": "None", "account": "None", "permanent": {"4": {"facts": facts}, "5": {"presets": PRESETS}}}
device({"answer": False, "then": [{"config": {"result": 1}}, answering]})
os.remove(os.path.join(DEVICE_DIR, "device_log.jsonl"))
out, _, _ = outside("--pages", "2", "2191:icon=report", "page=1", "page=0", "2191:icon=report", "cancel")
print(out)
icons = re.findall(r"^icon 2191: (.*?)\r?$", out, re.M)
expect(len(icons) == 2 and "The printer did not answer" in icons[0],
       "at the first activation the copy protection's icon says the printer did not answer (%s)" % icons)
expect(len(icons) == 2 and "Copy protection is set on the printer" in icons[1],
       "turned to again, the page asked again and the device's answer shows (%s)" % icons)
connects = [e for e in device_log() if e.get("op", "").lower() == "config"]
expect(len(connects) == 3, "the device was asked at the opening and at each later activation (%d)" % len(connects))
device({"answer": False, "then": [answering]})
out, _, _ = outside("1202:check=1", "1162:dialog=2245:cells=report;cancel", "cancel")
print(out)
cells = re.findall(r"^list 2245 row \d+: (.*?)\r?$", out, re.M)
expect(any("Internal" in row for row in cells) and any("Page foot" in row for row in cells),
       "the Header / Footer Detail dialog asked the device again at its opening (%s)" % cells)
expect("message box" not in out, "no message box")

# The short date/time/page dialog (191) on the model's test-only variant
# whose dialog type is not 1, on a printer with no device address (nothing
# to ask: its switches stay usable): set as a user sets it, and measured by
# the clip test at 96 and 120 dpi.
variant = os.path.join(work, "datetime2")
shutil.copytree(driver_set, variant)
shutil.copy(os.path.join(test_dir, "ZEPLOR_D_DATETIME2.XQF"), os.path.join(variant, "ZEPLOR_D.XQF"))
SHORT = "lumero M5X Stamps Short"
host("install", SHORT, "--driver-set", winpath(variant))
out, oem, _ = outside("2113:check=1", "2115:dialog=2238:text=First Page Only;2239:check=1;2240:type=7;2241:type=70;ok", "ok",
                      printer=SHORT)
print(out)
expect("pressed ok: accepted" in out and "2066" not in out, "the short dialog (191) takes its settings")
expect(len(oem) == OEMDEV_SIZE and struct.unpack_from("<h", oem, 2075)[0] == 2,
       "the date prints on the first page only")
expect(len(oem) == OEMDEV_SIZE and struct.unpack_from("<ii", oem, 2082) == (7, 70),
       "the page numbers start on page 7 with 70")
try:
    for dpi in (96, 120):
        set_dpi(wine_run, dpi)
        out = host("outside", SHORT, "104", "Prc_DocWOProc", "2113:check=1", "dialog=cliptest=3;cancel", "2115:click=1",
                   "cancel", check=False)
        runs = measured(out)
        lines = next(iter(runs.values())) if len(runs) == 1 else None
        expect(lines is not None and len(lines) > 0 and not cut_lines(lines),
               "the short date/time/page dialog fits at %d dpi (%s)" % (dpi, len(lines) if lines else "not measured"))
finally:
    set_dpi(wine_run, 96)

shutil.rmtree(work, ignore_errors=True)
if user.failures:
    sys.exit("%d checks failed" % len(user.failures))
