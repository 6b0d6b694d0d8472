"""Stop and information icons as a person meets them under Wine: the
settings are made on the pages as a user makes them, then the pointer rests
on each icon in sight (the host reports the tip it shows, and an icon the
pointer cannot reach shows none). Every icon in sight says its own reason,
and a dialog whose controls are all grey says why in its hint area."""
import os
import re
import sys
import tempfile

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
PRINTER = "lumero M5X Icon Tips"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

share_wine_session(wine_run)

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures

work = tempfile.mkdtemp(prefix="icontips-", dir=test_dir)
host("install", PRINTER, "--driver-set", driver_set)
# The finisher with its stapler installed (the 11th and 12th device options).
user.change_settings(work, {("DeviceOption", "Option11"): 1, ("DeviceOption", "Option12"): 1})
titles = user.pages()
basic, layout, finish = titles["Basics"], titles["Layout"], titles["Finish"]
marks, other = titles["Watermarks/Forms"], titles["Other"]


def icons(out):
    """{icon id: (shown, tip)} of the icon reports in the host's output."""
    return {int(m.group(1)): (m.group(2) == "shown", m.group(3))
            for m in re.finditer(r'^icon (\d+): (shown|hidden), tip "(.*)"$', out, re.M)}


def rested(out, icon):
    """The tips in sight once the pointer rested on `icon` (its hover report)."""
    m = re.search(r"^pointer on %d\n((?:tip: .*\n)*)" % icon, out, re.M)
    return re.findall(r"^tip: (.*)$", m.group(1), re.M) if m else []


# Each icon in sight, set as a person sets it, then the pointer resting on
# it: (what, where the actions start, the actions, the icon, words its tip
# says).
cases = [
    ("Collate with Staple on", finish,
     ["1026:check=1", "1047:text=1 Staple (Upper Left)", "page=%d" % basic], 1111, "Stapled sets are always collated"),
    ("the media beside Auto Paper Setting with tray 1", basic, ["1006:text=Tray 1"], 1108,
     "Paper Setting... on the Basics page"),
    ("the Watermark box with a booklet", layout, ["1286:text=Booklet", "page=%d" % marks], 2216, "watermark"),
    ("the print type with a booklet", layout, ["1286:text=Booklet"], 1113, "Pages per Sheet"),
    ("the spreadsheet job control box, grey everywhere", other, [], 2264, "cannot be changed here"),
]
for what, page, actions, icon, words in cases:
    out = host("drive", PRINTER, "--page", str(page), *actions, "%d:icon=report" % icon, "%d:hover=report" % icon,
               "cancel")
    print(out, end="")
    shown, tip = icons(out).get(icon, (False, ""))
    expect(shown and words in tip, "%s: icon %d is in sight with a tip saying %r (tip %r)" % (what, icon, words, tip))
    expect(any(words in t for t in rested(out, icon)),
           "%s: with the pointer on icon %d the tip is in sight: %r" % (what, icon, rested(out, icon)))

# The grey Printer Information button of a printer without an address says
# why, on the page the sheet opens with and on a page turned to later (the
# pages set the button before the sheet shows them).
for start, actions in ((basic, []), (basic, ["page=%d" % layout])):
    out = host("drive", PRINTER, "--page", str(start), *actions, "1201:hover=report", "cancel")
    print(out, end="")
    expect(any("network address is not known" in t for t in rested(out, 1201)),
           "the grey Printer Information button (page %d, then %r) says why: %r" % (start, actions, rested(out, 1201)))

# The Paper Setting dialog's trays that are not installed carry a warning
# icon, and the pointer resting on one tells why; an installed tray says
# nothing.
out = host("drive", PRINTER, "--page", str(basic), "1287:dialog=1848:hoverrow=Tray 3;1848:hoverrow=Tray 1;cancel",
           "cancel")
print(out, end="")
tray3 = re.search(r"^pointer on 1848\n((?:tip: .*\n)*)pointer on 1848\n((?:tip: .*\n)*)", out, re.M)
expect(tray3 is not None and "not installed" in tray3.group(1), "Paper Setting: Tray 3's warning icon says why")
expect(tray3 is not None and tray3.group(2) == "", "Paper Setting: Tray 1 shows no tip")

# The Layout page's icons keep their tips when Style Setting is cancelled or
# closed with OK (the dialog makes the icons' tip windows its own while
# open): with the duplex unit reported missing the print type's icon is in
# sight, and Style Setting opens for four pages per sheet.
user.change_settings(work, {("DeviceOption", "Option5"): 1})
out = host("drive", PRINTER, "--page", str(layout), "1779:check=1", "1025:text=4 Pages per Sheet",
           "1113:icon=report", "1124:dialog=cancel", "1113:icon=report", "1124:dialog=ok", "1113:icon=report",
           "cancel", check=False)
user.change_settings(work, {("DeviceOption", "Option5"): 0})
print(out, end="")
expect("action failed" not in out, "Style Setting opens and closes as a person uses it")
tips = re.findall(r'^icon 1113: (shown|hidden), tip "(.*)"$', out, re.M)
expect(len(tips) == 3 and all(shown == "shown" and "duplex unit" in tip for shown, tip in tips),
       "the print type's icon keeps its tip after Style Setting is cancelled and after OK: %r" % tips)

# Style Setting turned to a poster hides the Border Line row, and its stop
# icon with it: nothing stands alone where the row was, and the pointer
# resting there finds no tip.
BORDER_ICON = 1407
out = host("drive", PRINTER, "--page", str(layout), "1779:check=1",
           "1124:dialog=1025:text=Poster 2 x 2;%d:icon=report;%d:hover=report;cancel" % (BORDER_ICON, BORDER_ICON),
           "cancel", check=False)
print(out, end="")
expect("action failed" not in out, "Style Setting turns to a poster")
shown, tip = icons(out).get(BORDER_ICON, (True, "(not reported)"))
expect(not shown, "with a poster the Border Line row's stop icon is out of sight with its row (tip %r)" % tip)
expect(rested(out, BORDER_ICON) == [],
       "with a poster no tip shows where the Border Line row was: %r" % rested(out, BORDER_ICON))

def hint_in_sight(out, words, what):
    """The hint area of the dialog the actions opened: its text says `words`
    and it is in sight."""
    hint = re.search(r'^text 1016: "(.*)"$', out, re.M)
    place = re.search(r"^place 1016: (-?\d+) (-?\d+) (-?\d+) (-?\d+)$", out, re.M)
    expect(hint is not None and words in hint.group(1), "%s: the hint says why its entries are grey" % what)
    expect(place is not None and int(place.group(3)) > int(place.group(1)), "%s: its hint area is in sight" % what)


report_hint = "1016:caption=report;1016:place=report;cancel"
# The Authentication / Department Setting dialog on a printer that uses
# neither user authentication nor department management.
out = host("drive", PRINTER, "--page", str(basic), "2170:dialog=" + report_hint, "cancel")
print(out, end="")
hint_in_sight(out, "neither user authentication nor department management", "the authentication dialog")
# The User Setting dialog that Secure Print opens for its password greys the
# job name: its hint says so without sending the person to User Setting.
out = host("drive", PRINTER, "--page", str(basic), "dialog=" + report_hint, "1138:text=Secure Print", "cancel")
print(out, end="")
hint_in_sight(out, "Only the password is asked here", "the User Setting dialog opened by Secure Print")
expect("User Setting" not in (re.findall(r'^text 1016: "(.*)"$', out, re.M) or [""])[0],
       "the User Setting dialog's hint does not send the person to User Setting")
# The Attestation Setting dialog of the Initialize page, shown by a caller
# outside the driver on a document session, with the printer's user
# authentication off.
out = host("outside", PRINTER, "161", "Prc_DocInitializeProc", "--session", "document", "1866:check=1",
           "1867:dialog=" + report_hint, "cancel", check=False)
print(out, end="")
hint_in_sight(out, "does not use user authentication", "the attestation dialog")

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("all checks passed")
