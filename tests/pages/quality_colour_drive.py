"""The Quality pages of the colour model (the data variant ZEPLOR_D_COLOR) as
users meet them under Wine. In the printing preferences: a colour matching
choice and a brighter page set in the Color Adjustment dialog, OK; the
record holds both, and the sample document printed with them has the
brightness set-up and prints visibly lighter (Ghostscript) than the same
document without it. The colour page 105, which only an application outside
the driver shows: two colours, black and blue, stored through the outside
caller. Help in the Color Adjustment dialog asks for its topic; the page,
the colour page and the dialog fit their texts at 96 and 120 dpi, and so do
the colour page without a property sheet behind it and its Color Adjustment
and Font Setting dialogs."""
import os
import re
import shutil
import struct
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Colour"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from clip_lines import cut_lines, measured, set_dpi  # noqa: E402
from help_topics import HELP_TRACE, asked_topics  # noqa: E402
from sheet_user import SheetUser, render_sheets, winpath  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

share_wine_session(wine_run)

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
# OEMDEV: nColorMode, nColorMatch, nMonoBrightness, nSelectTwoColors.
COLOR_MODE, COLOR_MATCH, BRIGHTNESS, TWO_COLORS = 2178, 2179, 2222, 2224

work = tempfile.mkdtemp(prefix="quality-colour-", dir=test_dir)
# The driver set with the colour variant's description in place of the model's.
folder = os.path.join(work, "driver")
shutil.copytree(driver_set, folder)
shutil.copy(os.path.join(test_dir, "ZEPLOR_D_COLOR.XQF"), os.path.join(folder, "ZEPLOR_D.XQF"))
host("install", PRINTER, "--driver-set", winpath(folder))
quality = str(user.pages()["Quality"])


def printed(dm, name):
    spool = os.path.join(work, name + ".prn")
    host("print", winpath(os.path.abspath(sample)), winpath(spool), "--devmode", winpath(dm))
    return open(spool, "rb").read()


def lightness(sheets):
    """The mean of every pixel's channels over the sheets (255 is white)."""
    total = count = 0
    for _, _, pixels in sheets:
        total += sum(pixels[::7])
        count += len(pixels[::7])
    return total / max(1, count)


# The defaults, and a photo colour matching with the page brighter by 15.
plain_dm = os.path.join(work, "plain.dm")
host("drive", PRINTER, "--page", quality, "--devmode", winpath(plain_dm), "ok")
bright_dm, bright_oem = os.path.join(work, "bright.dm"), os.path.join(work, "bright.oem")
out = host("drive", PRINTER, "--page", quality, "--devmode", winpath(bright_dm), "--oemdev", winpath(bright_oem),
           "1028:text=Photo", "1295:dialog=1453:type=15;ok", "ok")
print(out, end="")
expect("dialog pressed ok" in out and "dialog action failed" not in out,
       "the Color Adjustment dialog opens from the Quality page and closes with OK")
record = open(bright_oem, "rb").read()
print("stored: colour matching", record[COLOR_MATCH], "brightness", struct.unpack_from("b", record, BRIGHTNESS)[0])
expect(record[COLOR_MATCH] == 2, "the photo colour matching is stored")
expect(struct.unpack_from("b", record, BRIGHTNESS)[0] == 15, "a brightness of +15 is stored")

# A colour matching row changes the colour matching, the ICM method that
# follows it, the preset bar's "untitled" mark and the checksum, nothing
# else: the 600 dpi with its fine gray levels chosen before it stays.
ICM_METHOD, PRESET_KIND, CHECKSUM = 2225, 10479, 10584
MATCHING_OWN = {COLOR_MATCH, ICM_METHOD, PRESET_KIND} | set(range(CHECKSUM, CHECKSUM + 4))
FINE = "1013:text=600 dpi (Fine Gray Levels)"
fine_oem = os.path.join(work, "fine.oem")
host("drive", PRINTER, "--page", quality, "--oemdev", winpath(fine_oem), FINE, "ok")
fine_record = open(fine_oem, "rb").read()
for row in ("Document", "Photo", "Presentation", "ICM", "Custom"):
    row_oem = os.path.join(work, "matching-%s.oem" % row)
    host("drive", PRINTER, "--page", quality, "--oemdev", winpath(row_oem), FINE, "1028:text=" + row, "ok")
    row_record = open(row_oem, "rb").read()
    changed = [at for at in range(len(fine_record)) if fine_record[at] != row_record[at] and at not in MATCHING_OWN]
    expect(len(row_record) == len(fine_record) and row_record[COLOR_MATCH] != fine_record[COLOR_MATCH] and not changed,
           "colour matching %s changes nothing else (other bytes changed: %s)" % (row, changed[:8]))

# Custom colour matching: Setting... opens the model's Color Setting dialog,
# and OK in it marks the sheet changed.
out = host("drive", PRINTER, "--page", quality, "1028:text=Custom", "1007:dialog=ok", "ok")
print(out, end="")
expect("dialog pressed ok" in out and "no dialog opened" not in out,
       "Setting... opens the Color Setting dialog for the custom colour matching")

# A brightness the job cannot carry is refused with its range.
out = host("drive", PRINTER, "--page", quality, "1295:dialog=1453:type=50;ok", "cancel", check=False)
print(out, end="")
expect("message box" in out and "-15" in out and "15" in out, "a brightness of 50 is refused with the range")

plain_job, bright_job = printed(plain_dm, "plain"), printed(bright_dm, "bright")
bright_ps = bright_job[bright_job.find(b"%!PS-Adobe"):].decode("latin-1")
expect("0.15 add dup 1 gt" in bright_ps, "the job's page set-up raises the grey levels by 0.15")
plain_folder, bright_folder = os.path.join(work, "plain"), os.path.join(work, "bright")
os.mkdir(plain_folder)
os.mkdir(bright_folder)
plain_light, bright_light = lightness(render_sheets(plain_job, plain_folder)), lightness(
    render_sheets(bright_job, bright_folder))
print("mean lightness: defaults %.1f, brighter %.1f" % (plain_light, bright_light))
expect(bright_light > plain_light + 1, "the brighter job prints visibly lighter")

# The colour page, as an application outside the driver shows it: two
# colours, black and blue.
colour_oem = os.path.join(work, "colour.oem")
out = host("outside", PRINTER, "105", "Prc_DocQualityProc", "--session", "document", "--oemdev",
           winpath(colour_oem), "1833:text=Two Colors", "1835:text=Black and Blue", "ok")
print(out, end="")
expect("action failed" not in out, "the colour page offers two colours and their pairs")
record = open(colour_oem, "rb").read() if os.path.exists(colour_oem) else b""
expect(len(record) > TWO_COLORS and record[COLOR_MODE] == 2 and record[TWO_COLORS] == 2,
       "two colours, black and blue, are stored")

# Grayscale greys Color Separation, and its icon says why; the icons of Two
# Colors and Setting... stay after a dialog was visited.
out = host("drive", PRINTER, "--page", quality, "1833:text=Grayscale", "1168:icon=report", "2220:icon=report",
           "1119:icon=report", "1295:dialog=cancel", "2220:icon=report", "1119:icon=report", "1168:icon=report",
           "cancel")
print(out, end="")
expect(re.search(r'^icon 1168: shown, tip ".*color plates.*"$', out, re.M) is not None,
       "in Grayscale the icon beside Color Separation is shown with its reason")
icons = re.findall(r'^icon (2220|1119|1168): (shown|hidden)', out, re.M)
expect(len(icons) == 6 and sorted(icons[:3]) == sorted(icons[3:]) and ("2220", "shown") in icons,
       "the icons beside Two Colors, Setting... and Color Separation are as they were after the Color "
       "Adjustment dialog: %s" % icons)

# The option rows close up under Resolution, one a row: Color Separation
# right under the resolution combo with its icon right after its text, Toner
# Save on the next row; no empty band is left where the rows the model
# lacks (pattern, compression, luster, edge) would stand.
out = host("drive", PRINTER, "--page", quality, "1833:text=Grayscale", "1013:place=report", "1310:place=report",
           "1168:place=report", "1009:place=report", "cancel")
places = {int(i): tuple(map(int, r.split())) for i, r in re.findall(r"^place (\d+): (.*)$", out, re.M)}
resolution, separation, icon, toner = (places.get(i) for i in (1013, 1310, 1168, 1009))
expect(None not in (resolution, separation, icon, toner), "the page tells where its option rows lie: %s" % places)
if None not in (resolution, separation, icon, toner):
    expect(0 <= separation[1] - resolution[3] <= 12, "Color Separation stands right under Resolution: %s" % places)
    expect(0 <= icon[0] - separation[2] <= 6 and abs(icon[1] - separation[1]) <= 3,
           "the icon of Color Separation stands right after it on its row: %s" % places)
    expect(0 <= toner[1] - separation[3] <= 10 and toner[0] == separation[0],
           "Toner Save stands on the next row, under Color Separation: %s" % places)

# Help in the Color Adjustment dialog.
_, trace = user.host_traced("drive", PRINTER, "--page", quality, "1295:dialog=9:click=1;cancel", "cancel",
                            env=HELP_TRACE)
expect(asked_topics(trace) == [6150], "Help in Color Adjustment asks for topic 6150 (asked: %s)" % asked_topics(trace))

# The clip test: the page of the preferences, its Color Adjustment dialog
# and the colour page of an outside caller, at 96 and 120 dpi; and the
# colour page with no property sheet behind it (the empty session, whose
# clip test asks the printer the caller names), with its Color Adjustment
# and Font Setting dialogs, the latter with the substitution table that only
# the empty session shows (it must be measured).
COLOUR_PAGE = ["outside", PRINTER, "105", "Prc_DocQualityProc", "--session", "document"]
EMPTY_PAGE = ["outside", PRINTER, "105", "Prc_DocQualityProc", "--session", "empty"]
try:
    for dpi in (96, 120):
        set_dpi(wine_run, dpi)
        for name, args, must in (
                ("Quality page", ["drive", PRINTER, "--page", quality, "cliptest=3", "cancel"], None),
                ("Color Adjustment", ["drive", PRINTER, "--page", quality, "1295:dialog=cliptest=3;cancel", "cancel"],
                 None),
                ("Colour Quality page", COLOUR_PAGE + ["cliptest=3", "cancel"], None),
                ("Colour Quality page without a session", EMPTY_PAGE + ["cliptest=3", "cancel"], None),
                ("Color Adjustment without a session", EMPTY_PAGE + ["1295:dialog=cliptest=3;cancel", "cancel"],
                 None),
                ("Font Setting without a session", EMPTY_PAGE + ["1301:dialog=cliptest=3;cancel", "cancel"],
                 '"Font Substitution Table"')):
            runs = measured(host(*args, check=False))
            lines = next(iter(runs.values()), None) if len(runs) == 1 else None
            expect(lines is not None and len(lines) > 0 and not cut_lines(lines),
                   "%s at %d dpi: every text measured fits (%s, cut: %s)" %
                   (name, dpi, len(lines or []), cut_lines(lines or [])))
            if must is not None:
                expect(any(must in line for line in lines or []), "%s at %d dpi measures %s" % (name, dpi, must))
finally:
    set_dpi(wine_run, 96)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("colour model's quality pages driven as users would")
