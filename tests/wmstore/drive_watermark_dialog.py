"""The Edit Watermark dialog used under Wine as a person uses it: it opens
with its stop icons placed by the rules (with their reasons as tips) and the
icons beside the position sliders drawn with their tips; the person adds a
watermark and types its position, angle and size key by key, clicking the
spin arrows too: the sliders follow the fields at once, a key that cannot be
part of a number goes as it is typed, and the preview changes with the
values; OK keeps what was typed. The Sharing box's stop icon sits behind
its text, a button that goes grey with the focus passes it on, and a new
watermark chosen by OK is a change the sheet offers to apply. With a display (ZEPLOR_WINE_DISPLAY=1 under
Xvfb) the dialog's picture is taken and its stop icons are looked for in it."""
import os
import re
import struct
import sys
import tempfile

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
PRINTER = "lumero M5X Watermark Dialog"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, winpath  # noqa: E402

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
work = tempfile.mkdtemp(prefix="watermark-dialog-", dir=test_dir)
picture = os.path.join(work, "dialog.bmp")


def reported(out, pattern):
    """The groups of the first output line that matches, or None."""
    found = re.search(pattern, out, re.M)
    return found.groups() if found else None


def red_pixels(path, box):
    """Pure red pixels of a 24-bit bottom-up BMP inside box (x0, y0, x1, y1)."""
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    stride = (width * 3 + 3) & ~3
    count = 0
    for y in range(max(0, box[1]), min(height, box[3])):
        row = offset + (height - 1 - y) * stride
        for x in range(max(0, box[0]), min(width, box[2])):
            b, g, r = data[row + 3 * x:row + 3 * x + 3]
            count += r > 200 and g < 60 and b < 60
    return count


host("install", PRINTER, "--driver-set", driver_set)
page = user.pages()["Watermarks/Forms"]


def remove_placed():
    """Deletes PLACED, which an earlier run in this prefix made, through the
    dialog as a person does: the run then starts from the list as a new
    printer of the model has it. True when it was there."""
    edit = "1255:dialog=1681:text=PLACED;%s"
    found = host("drive", PRINTER, "--page", str(page), "1208:check=1", edit % "cancel", "cancel", check=False)
    if 'no item "PLACED"' in found:
        return False
    out = host("drive", PRINTER, "--page", str(page), "--answer", "yes", "1208:check=1", edit % "1684:click=1;ok",
               "ok")
    expect("failed" not in out, "PLACED of an earlier run is deleted in the dialog")
    return True


if remove_placed():
    expect(not remove_placed(), "the list holds no PLACED once it is deleted")

# The stop icon of Sharing sits right behind the box's text, clear of the
# Density slider (the box is no wider than its text needs); a button that
# goes grey while it has the focus passes it on: Down, pressed on the last
# but one watermark of the model's list, back to Up.
out = host("drive", PRINTER, "--page", str(page), "1208:check=1",
           "1255:dialog=1581:place=report;2219:place=report;1675:place=report;1681:text=FINAL;1680:focus=1;"
           "1680:click=1;1680:focus=report;cancel", "cancel")
places = {int(i): tuple(map(int, r)) for i, *r in re.findall(r"^place (\d+): (-?\d+) (-?\d+) (-?\d+) (-?\d+)$", out, re.M)}
box, icon, slider = places.get(1581), places.get(2219), places.get(1675)
expect(box is not None and icon is not None and icon[0] == box[2] and box[1] <= icon[1] < box[3],
       "the Sharing icon sits right behind its box (%s, %s)" % (box, icon))
expect(icon is not None and slider is not None and slider[0] - icon[2] >= 40,
       "the Sharing icon is clear of the Density slider (%s, %s)" % (icon, slider))
expect(reported(out, r"^focus: (\d+)$") == ("1679",), "Down, grey at the list's end, hands the focus back to Up")

steps = [
    # DRAFT, the model's own, is edited when the dialog opens.
    "2218:icon=report", "2219:icon=report", "1439:icon=report", "1440:icon=report",
    "1439:draw=report", "1440:draw=report", "capture=" + winpath(picture),
    "1602:click=1", "1677:keys=PLACED", "1678:keys=Placed here",
    "1693:draw=report",
    "1443:keys=4x0", "1443:caption=report", "1697:pos=report",
    "1447:keys=-30", "1696:pos=report", "1448:spin=5", "1447:caption=report", "1696:pos=report",
    "1344:keys=30", "1346:spin=-2", "1344:caption=report",
    "1689:keys=150", "1349:spin=1", "1689:caption=report",
    "1693:draw=report",
    "1581:check=0", "ok"]
oemdev = os.path.join(work, "stored.oem")
out = host("drive", PRINTER, "--page", str(page), "--oemdev", winpath(oemdev), "--devmode",
           winpath(os.path.join(work, "stored.dm")), "1208:check=1", "1255:dialog=" + ";".join(steps), "ok")
print(out, end="")
expect("dialog pressed ok" in out and "failed" not in out, "every step of the dialog is taken")

# The rules' icons: DRAFT cannot be deleted nor (as the model's) made
# personal; a user who does not administer the printer is told that only an
# administrator shares watermarks.
tip = reported(out, r'^icon 2218: shown, tip "(.*)"$')
expect(tip is not None and "cannot be deleted" in tip[0], "icon 2218 beside Delete says the model's watermark stays")
tip = reported(out, r'^icon 2219: shown, tip "(.*)"$')
expect(tip is not None and ("personal list" in tip[0] or "administrator" in tip[0]),
       "icon 2219 beside Sharing says why DRAFT keeps its list")
for icon, words in ((1439, "up or down"), (1440, "left or right")):
    tip = reported(out, r'^icon %d: shown, tip "(.*)"$' % icon)
    expect(tip is not None and words in tip[0], "the icon %d beside its slider has its tip" % icon)
    drawn = reported(out, r"^drawn %d: mean .*, (\d+) pixels drawn$" % icon)
    expect(drawn is not None and int(drawn[0]) > 20, "the icon %d is drawn" % icon)

# Typed key by key: the letter goes, the slider follows the field, the
# vertical one upside down; the spin arrows type into the fields too.
expect(reported(out, r'^text 1443: "(.*)"$') == ("40",), "X shows 40 once the x is gone")
positions = re.findall(r"^position (\d+): (-?\d+)$", out, re.M)
expect(positions[:3] == [("1697", "40"), ("1696", "30"), ("1696", "25")],
       "the sliders follow X and Y as they are typed and spun (%s)" % positions)
expect(reported(out, r'^text 1447: "(.*)"$') == ("-25",), "five clicks up take Y from -30 to -25")
expect(reported(out, r'^text 1344: "(.*)"$') == ("28",), "two clicks down take the angle from 30 to 28")
expect(reported(out, r'^text 1689: "(.*)"$') == ("151",), "a click up takes the size from 150 to 151")
previews = re.findall(r"^drawn 1693: mean (.*), \d+ pixels drawn$", out, re.M)
expect(len(previews) == 2 and previews[0] != previews[1], "the preview changes with the typed values (%s)" % previews)

# OK keeps the watermark as typed (WmkInfo at 1564: angle, x and y after
# the key, texts, face, style, size and colour).
record = open(oemdev, "rb").read()
info = record[1564:1564 + 449]
angle, x, y = struct.unpack_from("<hii", info, 426)
size, = struct.unpack_from("<H", info, 420)
expect(info[32:44].decode("utf-16-le") == "PLACED", "the stored record carries PLACED")
expect((x, y, angle, size) == (40, -25, 28, 151), "OK keeps X 40, Y -25, angle 28 and size 151 (%s)" % ((x, y, angle, size),))

# A watermark added and chosen in the dialog is a change the sheet offers to
# apply, as choosing one on the page is (the kept settings open with Apply grey).
host("drive", PRINTER, "--kept", "--page", str(page), "1208:check=1", "ok")
out = host("drive", PRINTER, "--kept", "--page", str(page), "apply=report",
           "1255:dialog=1602:click=1;1677:keys=ADDED;1678:keys=Added;ok", "apply=report", "cancel")
expect(re.findall(r"^apply: (\w+)$", out, re.M) == ["grey", "offered"],
       "OK after a new watermark offers Apply (%s)" % re.findall(r"^apply: (\w+)$", out, re.M))

if os.environ.get("ZEPLOR_WINE_DISPLAY"):
    # The stop icons sit below Add and Delete and beside Sharing: red there.
    expect(os.path.exists(picture) and red_pixels(picture, (0, 0, 10000, 10000)) > 40,
           "the dialog's picture shows its stop icons")

if failures:
    raise SystemExit("%d checks failed" % len(failures))
