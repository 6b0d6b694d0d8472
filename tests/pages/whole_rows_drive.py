"""Lists and boxes as a person sees them under Wine: a list ends on a whole
row (no sliver of a further row under its last one), the Consumables dialog
ends under its last supply (no empty band where a hint would go), and the
box that gives a web address to open by hand keeps the address on one line.

Each list is measured as the host stand-in sees it on screen
(`<id>:rows=report`: the whole rows under its header and the pixels of the
next), at the system's 96 dpi and at 120 dpi: the Watermarks/Forms page's
watermark list (in the printing preferences and in the outside caller's
full template 104), the Paper Setting dialog's two tray lists and the
outside caller's Configure page with its InTray Information list
(template 156)."""
import os
import re
import sys

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
PRINTER = "lumero M5X Whole Rows"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from clip_lines import set_dpi  # noqa: E402
from sheet_user import SheetUser, page_titles  # noqa: E402
from wine_program import run_wine  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

share_wine_session(wine_run)
user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures

WATERMARKS, PAPER_SETTING_BUTTON = 1280, 1287
DEVICE_TRAYS, TRAYS = 1844, 1848
CONSUMABLES, ORDER_ONLINE = 1101, 1783
SHOP = "https://supplies.example.com/lumero"

host("install", PRINTER, "--driver-set", driver_set)
titles = user.pages()
printer_titles = page_titles(host("pages", PRINTER, "--printer-sheet", "--titles"))
configure = printer_titles.get("Configure", 0)


def rows(out, control):
    """(whole rows, pixels of a further row) of the control's rows report."""
    m = re.search(r"^rows %d: (\d+) whole, (\d+) px of a further row$" % control, out, re.M)
    return (int(m.group(1)), int(m.group(2))) if m else None


def whole(out, control, what, dpi):
    seen = rows(out, control)
    expect(seen is not None and seen[0] >= 2 and seen[1] == 0,
           "%s at %d dpi ends on a whole row (whole rows, pixels of the next: %s)" % (what, dpi, seen))


for dpi in (96, 120):
    set_dpi(wine_run, dpi)
    out = host("drive", PRINTER, "--page", str(titles["Watermarks/Forms"]), "%d:rows=report" % WATERMARKS,
               "1208:check=1", "%d:rows=report" % WATERMARKS, "cancel")
    print(out, end="")
    for report in re.findall(r"^rows %d: .*$" % WATERMARKS, out, re.M):
        whole(report, WATERMARKS, "the watermark list, grey and in use,", dpi)
    out = host("outside", PRINTER, "104", "Prc_DocWOProc", "--session", "document", "%d:rows=report" % WATERMARKS,
               "cancel")
    print(out, end="")
    whole(out, WATERMARKS, "the outside caller's watermark list (104)", dpi)
    out = host("drive", PRINTER, "--page", str(titles["Basics"]),
               "%d:dialog=%d:rows=report;%d:rows=report;cancel" % (PAPER_SETTING_BUTTON, DEVICE_TRAYS, TRAYS), "cancel")
    print(out, end="")
    whole(out, DEVICE_TRAYS, "Paper Setting's list of the paper in the trays", dpi)
    whole(out, TRAYS, "Paper Setting's list of the paper set for each tray", dpi)
    out = host("outside", PRINTER, "156", "Prc_PrnDeviceOptionProc", "--session", "printer",
               "%d:rows=report" % DEVICE_TRAYS, "cancel")
    print(out, end="")
    whole(out, DEVICE_TRAYS, "the outside caller's InTray Information list (156)", dpi)

    # Consumables: the line over the buttons comes right under the last
    # supply shown, or under the hint when there is one (this printer has no
    # address, and the hint says why nothing is read): no empty band, and
    # nothing laid over the hint.
    supplies = range(1784, 1832, 4)
    steps = ";".join(["%d:icon=report;%d:place=report" % (c, c) for c in supplies] +
                     ["1015:icon=report", "1016:place=report", "1069:place=report", "cancel"])
    out = host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "%d:dialog=%s" % (CONSUMABLES, steps),
               "cancel")
    print(out, end="")
    shown = {int(c) for c in re.findall(r"^icon (\d+): shown", out, re.M)}
    places = {int(m.group(1)): [int(v) for v in m.group(2).split()]
              for m in re.finditer(r"^place (\d+): (-?\d+ -?\d+ -?\d+ -?\d+)$", out, re.M)}
    last = max((places[c][3] for c in shown if c in places), default=None)
    hint = places.get(1016) if re.search(r"^icon 1015: shown", out, re.M) else None
    if hint is not None and last is not None:
        expect(0 <= hint[1] - last, "Consumables at %d dpi: the hint stands under the last supply "
               "(last supply ends at %s, the hint begins at %s)" % (dpi, last, hint[1]))
        last = hint[3]
    line = places.get(1069)
    pitch = places[1788][1] - places[1784][1] if 1784 in places and 1788 in places else None
    expect(last is not None and line is not None and pitch and 0 <= line[1] - last <= pitch,
           "Consumables at %d dpi: the line over its buttons comes right under the last supply "
           "(last supply ends at %s, the line at %s, a row is %s)" % (dpi, last, line and line[1], pitch))
set_dpi(wine_run, 96)

# Order Online with no browser for the shop's address: the box names the
# address on a line of its own, which the box does not break.
run_wine([wine_run, "reg.exe", "add", r"HKCR\https\shell\open\command", "/ve", "/d",
          r"Z:\nowhere\no-browser.exe %1", "/f"], timeout=120, capture_output=True)
out = host("drive", PRINTER, "--printer-sheet", "--page", str(configure),
           "%d:dialog=%d:click=1;cancel" % (CONSUMABLES, ORDER_ONLINE), "cancel")
print(out, end="")
told = re.findall(r'^message box "[^"]*": (.*) -> ok$', out, re.M)
broken = re.findall(r"^box text broken: (.*)$", out, re.M)
expect(len(told) == 1 and SHOP in told[0], "Order Online without a browser names the shop's address (%s)" % told)
expect(not any(SHOP in line for line in broken),
       "the box keeps the address on one line (lines it breaks: %s)" % broken)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("all checks passed")
