"""What a person sees when the printer's sheets open with automatic
acquisition on and the device at the printer's address is not one that
answers as this printer: driven under Wine through the host stand-in against
the SNMP test agents (tests/device/agent/run_with_agents.sh).

Nobody at the address (a UDP socket on its SNMP port that takes every
request and never replies): the printer properties wait for it once in an
opening, whichever pages are turned to (the access check's try and its one
retry reach it, nothing more), and the Configure page says that the printer
did not answer; the printing preferences' paper dialog says the same. A
device of another model at the address (the agent's "other" state): the
Configure page and the paper dialog say that it is not a lumero M5X, and no
message box interrupts the opening.

The buttons that open the device's web page (Basics' Printer Information,
Configure's Start Up) tell the person when no browser took the address,
naming it, and say nothing more when one did: the machine's program for web
addresses is set to one that fails, then to one that succeeds. The sheet
does not wait on that program: it answers a launcher that asks it
something before ending."""
import os
import re
import sys
import time

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
PRINTER = "lumero M5X At Opening"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, page_titles, winpath  # noqa: E402
from wine_program import run_wine  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "device", "agent"))
from loopback_address import bound_address  # noqa: E402

share_wine_session(wine_run)

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
agents = dict(entry.split("=", 1) for entry in os.environ["ZEPLOR_AGENT_HOSTS"].split(",") if "=" in entry)

HINT = 1016            # the Configure page's hint text
TRAYS_SAID = 1849      # the Paper Setting dialog's line about the trays' paper
PAPER_SETTING = 1898   # Basics: Paper Setting...

host("install", PRINTER, "--driver-set", driver_set)
titles = page_titles(host("pages", PRINTER, "--printer-sheet", "--titles"))
configure, settings = titles.get("Configure", 0), titles.get("Settings", 1)
basics = user.pages()["Basics"]


def name_device(address, read="yes"):
    """The Acquisition Setting dialog names the device at `address` with
    automatic acquisition on (the read it starts answered `read`), and OK."""
    host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "--answer", read,
         "1858:dialog=1851:check=1;1852:check=0;1855:check=1;1857:type=%s;ok" % address, "ok")


# The stored options of a printer without duplex unit and finisher.
BARE = ("OpDuplex=DisOpDuplex", "OpOutTray1=DisOpOutTray1", "OpStaplerUnit=DisOpStaplerUnit")


def said(out, control):
    """The text of a control as the drive reports it (a hint area's lines
    each on a line of their own)."""
    found = re.search(r'^text %d: "(.*?)"$' % control, out, re.M | re.S)
    return found.group(1) if found else None


def boxes(out):
    return re.findall(r'^message box "[^"]*": (.*) -> ', out, re.M)


def open_printer_properties():
    """Opens the printer properties on the Configure page, turns to the
    Settings page and back, reads the hint and how its lines fit, whether
    Apply is offered, and cancels."""
    return host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "page=%d" % settings,
                "page=%d" % configure, "%d:caption=report" % HINT, "%d:lines=report" % HINT, "apply=report",
                "cancel")


def readable(out):
    """Every line of the hint is in sight, or a scroll bar brings it there."""
    found = re.search(r"^lines %d: (\d+) in (\d+) shown, scroll bar (\w+)$" % HINT, out, re.M)
    if found is None:
        return False, "no report"
    lines, shown, bar = int(found.group(1)), int(found.group(2)), found.group(3)
    return lines <= shown or bar == "shown", found.group(0)


def open_paper_setting():
    """Opens the printing preferences and reads the Paper Setting dialog's
    line about the trays' paper."""
    return host("drive", PRINTER, "--page", str(basics),
                "%d:dialog=%d:caption=report;cancel" % (PAPER_SETTING, TRAYS_SAID), "cancel")


# Nobody at the address.
silent, address = bound_address()
silent.setblocking(False)


def requests():
    count = 0
    while True:
        try:
            silent.recv(2048)
            count += 1
        except BlockingIOError:
            return count


name_device(address)
host("devoption", PRINTER, *BARE)
requests()
started = time.monotonic()
out = open_printer_properties()
took = time.monotonic() - started
print(out, end="")
reached = requests()
print("silent device: printer properties (Configure, Settings, Configure) %.2f s, %d requests reached it"
      % (took, reached))
expect(reached == 2, "the printer properties wait for a silent device once: its try and one retry (%d)" % reached)
hint = said(out, HINT) or ""
expect("did not answer" in hint, "the Configure page says the printer did not answer (%r)" % hint)
expect(boxes(out) == [], "opening the printer properties shows no message box (%s)" % boxes(out))
# The silent device's line, the duplex unit's and the finisher's: the hint
# area shows them all, or scrolls to each.
expect(len(hint.splitlines()) >= 3, "the hint holds the three reasons of a silent device over a bare record (%r)" % hint)
fits, report = readable(out)
expect(fits, "every line of the Configure page's hint can be read (%s)" % report)

out = open_paper_setting()
print(out, end="")
reached = requests()
line = said(out, TRAYS_SAID) or ""
expect("did not answer" in line, "the printing preferences' paper dialog says the printer did not answer (%r)" % line)
expect(reached == 2, "the printing preferences wait for a silent device once (%d)" % reached)
silent.close()

# A device of another model at the address.
name_device(agents["other"])
out = open_printer_properties()
print(out, end="")
hint = said(out, HINT) or ""
expect("not a lumero M5X" in hint, "the Configure page says the device there is not a lumero M5X (%r)" % hint)
expect(boxes(out) == [], "opening the printer properties shows no message box (%s)" % boxes(out))
out = open_paper_setting()
print(out, end="")
line = said(out, TRAYS_SAID) or ""
expect("not a lumero M5X" in line, "the paper dialog says the device there is not a lumero M5X (%r)" % line)

# A device of the model that reports what the driver does not offer (the
# "low" state: 500 MB of memory): the printer properties open with no box
# standing alone before them; the Configure page's hint says what was left.
name_device(agents["low"])
out = open_printer_properties()
print(out, end="")
hint = said(out, HINT) or ""
expect(boxes(out) == [], "opening the printer properties shows no message box (%s)" % boxes(out))
expect("does not offer" in hint and "Memory: 500 MB" in hint,
       "the Configure page's hint names what the device reported and the driver does not offer (%r)" % hint)
fits, report = readable(out)
expect(fits, "every line of the Configure page's hint can be read (%s)" % report)

# Options stored bare, the address naming the full device, its read answered
# No: the outside caller's larger Configure page, which has no read of the
# sheet's opening before it, reads the device as it is shown; the options
# then differ from those stored, so the sheet offers Apply and the hint says
# why. The printer properties store the device's answers as they open, so
# their page has nothing to offer.
host("devoption", PRINTER, *BARE)
name_device(agents["full"], read="no")
out = host("outside", PRINTER, "156", "Prc_PrnDeviceOptionProc", "--session", "printer", "apply=report",
           "%d:caption=report" % HINT, "%d:lines=report" % HINT, "cancel", check=False)
print(out, end="")
hint = said(out, HINT) or ""
expect(re.search(r"^apply: offered$", out, re.M) is not None and "differ from those stored" in hint,
       "the outside caller's Configure page offers Apply for the device's answers and says why (%r)" % hint)
fits, report = readable(out)
expect(fits, "every line of the larger Configure page's hint can be read (%s)" % report)
out = open_printer_properties()
print(out, end="")
hint = said(out, HINT) or ""
expect(re.search(r"^apply: grey$", out, re.M) is not None and "differ from those stored" not in hint,
       "the printer properties, which stored the device's answers as they opened, offer no Apply (%r)" % hint)

# A device of the model: nothing to say.
name_device(agents["full"])
out = open_printer_properties()
print(out, end="")
hint = said(out, HINT) or ""
expect("did not answer" not in hint and "not a lumero" not in hint,
       "with a device of the model the page says nothing of the kind (%r)" % hint)

# The device's web page, with the full device's address known. The person
# waits a moment after the click; the launcher of web_launcher.exe first
# asks the sheet's window to answer (which a sheet waiting on the launcher
# cannot), then hands the address on (a file) and ends with its code.
WEB_PAGE, START_UP = 1201, 1842
url = "http://%s/" % agents["full"]
handed = os.path.join(os.getcwd(), "device_at_opening_handed.txt")
launcher = '"%s" %%d "%s" "%%%%1"' % (winpath(os.path.join(os.getcwd(), "web_launcher.exe")), winpath(handed))
for what_handler, handler, opened in (("a launcher that finds no browser", "cmd.exe /c exit 3", False),
                                      ("a browser that takes it", "cmd.exe /c exit 0", True),
                                      ("a launcher that asks the sheet, then fails", launcher % 3, False),
                                      ("a launcher that asks the sheet and hands the address on", launcher % 0, True)):
    run_wine([wine_run, "reg.exe", "add", r"HKCR\http\shell\open\command", "/ve", "/d", handler, "/f"],
             timeout=120, capture_output=True)
    for what, drive in (("Printer Information", ["--page", str(basics), "%d:click=1" % WEB_PAGE]),
                        ("Start Up", ["--printer-sheet", "--page", str(configure), "%d:click=1" % START_UP])):
        if os.path.exists(handed):
            os.remove(handed)
        out = host("drive", PRINTER, *drive, "wait=4000", "cancel")
        print(out, end="")
        told = [box for box in boxes(out) if url in box]
        what = "%s (%s)" % (what, what_handler)
        if opened:
            expect(told == [], "%s says nothing more (%s)" % (what, told))
        else:
            expect(len(told) == 1 and "No web browser" in told[0],
                   "%s tells that no browser took the address, naming it (%s)" % (what, boxes(out)))
        if "web_launcher" in handler:
            got = open(handed).read() if os.path.exists(handed) else ""
            expect(got == url, "%s: the sheet answered the launcher, which had the address (%r)" % (what, got))

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("the device at the printer's address told at opening")
