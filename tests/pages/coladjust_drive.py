"""The colour-adjust view of the colour model (the data variant ZEPLOR_D_COLOR)
as an application hosts it under Wine, through the host stand-in's view host
(template 146 with its pages in the tabs), driven as a user would: a
brightness typed on the first page shows in its preview and reaches the record
on OK; Cancel leaves the record as it was, byte for byte; a contrast out of
range keeps the view open with the range message; per object, the photo's own
group takes the values; the graphics object has no group, so nothing is
previewed, and its own page shows alone; the colour balance only presents its
values; smoothing is stored from its tab, and is not offered for the text
object; inside a document sheet only the colour matching type is offered, each
page with one tab, and choosing one marks the view changed. On a colour model
whose view offers the colour profiles (a test-only variant): inside a document
sheet the second tab is the profile page; a profile kept through the view's
Manage Profiles... is offered there at once, and chosen for the photo it
reaches the record with its copy on OK, while Cancel leaves the record as it
was, and Default gives the photo its profile of the default settings back;
Download Manager is not offered without the tool, and Help asks for the view's
topic."""
import os
import re
import shutil
import struct
import sys
import tempfile

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
PRINTER = "lumero M5X Colour"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from help_topics import HELP_TRACE, asked_topics  # noqa: E402
from sheet_user import SheetUser, winpath  # noqa: E402
from wine_program import run_wine  # noqa: E402

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
# OEMDEV offsets of the colour adjustment: the object choice, then the
# groups (type, brightness, contrast, chroma) of all objects and of the photo.
SETTINGS, OBJECT, ALL_TYPE, ALL_BRIGHTNESS, ALL_CONTRAST = 2184, 2185, 2186, 2187, 2188
PHOTO_BRIGHTNESS = 2209
ALL_SMOOTHING, ETC_MATCH_BALANCE = 2196, 2219

work = tempfile.mkdtemp(prefix="coladjust-", dir=test_dir)
folder = os.path.join(work, "driver")
shutil.copytree(driver_set, folder)
shutil.copy(os.path.join(test_dir, "ZEPLOR_D_COLOR.XQF"), os.path.join(folder, "ZEPLOR_D.XQF"))
host("install", PRINTER, "--driver-set", winpath(folder))


def view(*args, session="outside", check=True, printer=PRINTER):
    """Opens the view, acts, presses; the output and the record after it."""
    record = os.path.join(work, "view.oem")
    if os.path.exists(record):
        os.remove(record)
    out = host("coladjust", printer, "--session", session, "--oemdev", winpath(record), *args, check=check)
    print(out, end="")
    return out, open(record, "rb").read() if os.path.exists(record) else b""


def differing(record, other):
    """The first offsets where two records differ, for a failure's message."""
    if len(record) != len(other):
        return "lengths %d and %d" % (len(record), len(other))
    return ", ".join("%d: %d/%d" % (i, a, b) for i, (a, b) in enumerate(zip(record, other)) if a != b)[:300]


def signed(record, offset):
    return struct.unpack_from("b", record, offset)[0] if len(record) > offset else None


def drawn(out, control):
    """(mean of the channels, pixels drawn) of each report of the control."""
    return [((float(r) + float(g) + float(b)) / 3, int(n)) for r, g, b, n in
            re.findall(r"^drawn %d: mean ([\d.]+) ([\d.]+) ([\d.]+), (\d+) pixels drawn$" % control, out, re.M)]


# The untouched record, as the view found it.
out, untouched = view("ok")
expect(len(untouched) == 10592, "the view hands back the whole record")
expect("page: Color Matching" in out, "the first tab shows the colour matching page under its caption")

# A brighter picture: the preview before and after typing +5, then OK.
out, record = view("2024:draw=report", "1453:type=5", "2024:draw=report", "ok")
previews = drawn(out, 2024)
expect("accepted" in out and "action failed" not in out, "the view takes the brightness and closes with OK")
expect(len(previews) == 2 and previews[0][1] > 500 and previews[1][0] > previews[0][0] + 10,
       "the brightness preview is drawn and lighter after +5 (%s)" % previews)
expect(signed(record, ALL_BRIGHTNESS) == 5, "brightness +5 of all objects is stored")
expect(record[:ALL_BRIGHTNESS] == untouched[:ALL_BRIGHTNESS] and
       record[ALL_BRIGHTNESS + 1:] == untouched[ALL_BRIGHTNESS + 1:], "nothing else of the record changed")

# Contrast, with its own preview drawn.
out, record = view("1459:type=-4", "2025:draw=report", "ok")
expect(signed(record, ALL_CONTRAST) == -4, "contrast -4 is stored")
expect(drawn(out, 2025) and drawn(out, 2025)[0][1] > 500, "the contrast preview is drawn")

# Cancel puts everything back.
out, record = view("1453:type=7", "1478:type=-9", "1741:check=1", "cancel")
expect("cancelled" in out, "Cancel closes the view")
expect(record == untouched, "after Cancel the record is as it was, byte for byte (%s)" % differing(record, untouched))

# A contrast out of range: the message with the range, the view stays open.
out, record = view("1459:type=12", "ok", check=False)
expect("message box" in out and "-9" in out and "9" in out, "contrast 12 is refused with the range -9 to 9")
expect("stays open" in out, "the view stays open after the refusal")

# Per object: the photo's group takes the brightness, all objects keep theirs.
out, record = view("1741:check=1", "1739:select=1", "1453:type=-3", "ok")
expect(record[SETTINGS] == 1 and record[OBJECT] == 1, "per-object setting of the photo is stored")
expect(signed(record, PHOTO_BRIGHTNESS) == -3 and signed(record, ALL_BRIGHTNESS) == 0,
       "the photo's own brightness is -3, all objects' stays 0")

# The graphics object has no group on this page: no preview, no type.
out, _ = view("1741:check=1", "1739:select=2", "2024:draw=report", "cancel")
graphics = drawn(out, 2024)
expect(graphics and graphics[0][1] == 0, "no preview is drawn for the graphics object (%s)" % graphics)

# The colour balance tab presents the balance only; the grey and screen tab
# stores a smoothing; the graphics object alone shows page 162 in the frame.
out, record = view("page=1", "2226:icon=report", "1756:type=3", "page=2", "1752:select=2", "ok", check=False)
expect("control 1756 cannot be used" in out, "the balance cannot be typed in its tab")
expect(re.search(r'^icon 2226: shown, tip ".*no tab of this view changes it.*Restore Defaults.*"$', out, re.M)
       is not None, "the balance tab's icon is shown, says no tab of the view changes the balance and what "
       "puts it back")
expect(record and record[ALL_SMOOTHING] == 2, "the smoothing chosen on the third tab is stored")
out, record = view("1741:check=1", "1739:select=2", "1887:select=0", "ok")
expect("action failed" not in out, "the graphics object's page takes its matching and balance")
expect(record and record[ETC_MATCH_BALANCE] == 1, "matching and balance of the graphics object is stored (1)")
out, record = view("1741:check=1", "1739:select=0", "page=2", "1752:select=1", "cancel", check=False)
expect("control 1752 cannot be used" in out, "per object, the text object offers no smoothing")

# Inside a document sheet only the type is offered; a type marks the view changed.
out, record = view("1453:type=5", "1744:select=2", "ok", session="document", check=False)
expect("control 1453 cannot be used" in out, "the brightness is not offered inside a document sheet")
tabs = re.search(r"view tabs: (.*)", out)
tabs = [t.strip() for t in tabs.group(1).split("|")] if tabs else []
expect(len(tabs) >= 2 and len(set(tabs)) == len(tabs), "each page of the view has one tab (%s)" % tabs)
expect(record and record[ALL_TYPE] == 2, "the photo colour matching type is stored")
m = re.search(r"marked the view changed (\d+) times", out)
expect(m is not None and int(m.group(1)) >= 1, "the type change marks the view changed")

# The profile page, on a printer of the variant whose view offers profiles.
# The printers of one driver share its files: this one comes last.
PROFILES = "lumero M5X Colour Profiles"
DRIVER = "VELMORA lumero M5X PS"
IMAGE_RGB_VALUE, IMAGE_RGB_ENTRY = 2622, 2800
LISTS_KEY = r"HKCU\Software\VELMORA\%s\%s\Printer Resident" % (DRIVER, PROFILES)
shutil.copy(os.path.join(test_dir, "ZEPLOR_D_COLORPROF.XQF"), os.path.join(folder, "ZEPLOR_D.XQF"))
host("install", PROFILES, "--driver-set", winpath(folder))
# The user's lists of an earlier run of the prefix are gone.
run_wine([wine_run, "reg", "delete", LISTS_KEY, "/f"], capture_output=True, timeout=120)


def profile_view(*args):
    return view(*args, session="document", check=False, printer=PROFILES)


_, untouched = profile_view("cancel")
keep = "1528:dialog=[1540:click=1;1543:type=Office-RGB.icc;1545:type=Office RGB;ok]"
photo = ("1741:check=1", "1739:select=1")
out, record = profile_view(*photo, keep, "page=1", "2268:select=6", "ok")
expect("dialog action failed" not in out and "action failed" not in out,
       "Manage Profiles... keeps a profile and the profile page offers it after the six built-in ones")
expect(struct.unpack_from("<h", record, IMAGE_RGB_VALUE)[0] == 256,
       "the photo's RGB source is the user's first profile (256)")
expect(record[IMAGE_RGB_ENTRY + 82:IMAGE_RGB_ENTRY + 82 + 28].decode("utf-16-le") == "Office-RGB.icc",
       "with a copy of the profile")
out, record = profile_view(*photo, "page=1", "2268:select=6", "cancel")
expect("action failed" not in out, "the kept profile is offered again at the next opening")
expect(record == untouched, "after Cancel the record is as it was, byte for byte (%s)" % differing(record, untouched))
# Default puts back the photo's profile of the default record.
out, record = profile_view(*photo, "page=1", "2268:select=3", "1032:click=1", "ok")
expect("action failed" not in out and struct.unpack_from("<h", record, IMAGE_RGB_VALUE)[0] ==
       struct.unpack_from("<h", untouched, IMAGE_RGB_VALUE)[0],
       "Default gives the photo back its RGB source of the default settings")
# Typing a new profile's names key by key: what the model's definitions of
# the two fields do not allow goes at once.
out, _ = profile_view("1528:dialog=[1540:click=1;1543:keys=Office:RGB?.icc;1543:caption=report;"
                      "1545:keys=Office \"RGB\";1545:caption=report;cancel]", "cancel")
expect('text 1543: "OfficeRGB.icc"' in out and 'text 1545: "Office RGB"' in out,
       "the colon and question mark of a file name and the quotes of a profile name go as they are typed")
out, _ = profile_view("1393:click=1", "cancel")
expect("control 1393 cannot be used" in out, "Download Manager is not offered without the tool")
_, trace = user.host_traced("coladjust", PROFILES, "--session", "document", "help", "cancel", env=HELP_TRACE)
expect(asked_topics(trace) == [6150], "Help asks for the view's topic 6150 (asked: %s)" % asked_topics(trace))

# The monochrome model hosts the view as well: its lists offer the model's
# texts, not the options' keywords. (Last: the printers share the driver's
# files, so the colour printer prints in black and white from here on.)
MONO = "lumero M5X Mono View"
host("install", MONO, "--driver-set", winpath(driver_set))
out, _ = view("1744:text=Vivid", "1741:check=1", "1739:text=Photo", "cancel", printer=MONO)
expect("no item" not in out and "action failed" not in out,
       "on the monochrome model the view's lists read \"Vivid\" and \"Photo\"")
tabs = re.search(r"^view tabs: (.*)$", out, re.M)
tabs = [t.strip() for t in tabs.group(1).split("|")] if tabs else []
expect(len(tabs) == 3 and all(tabs) and tabs[0] == "Color Matching",
       "on the monochrome model each tab of the view has its page's title (%s)" % tabs)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("the colour-adjust view driven as users would")
