"""The printer's own pages as an administrator drives them under Wine against
the SNMP test agents (tests/device/agent/run_with_agents.sh): install a
printer of the model, open its printer properties, point the Configure page
at a device by its address in the Acquisition Setting dialog, Acquire, and
OK. The options
the agent reports are stored in the printer's "DevOption", and the document
pages follow them: without the duplex unit the Layout page's two-sided list
is refused with its stop icon, with it installed again the list is free.
Against an agent that does not answer, Acquire tells so within the SNMP
time-out and the stored options stay as they were."""
import os
import re
import shutil
import sys
import tempfile
import time

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
PRINTER = "lumero M5X Configure"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, page_titles, winpath  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "device", "agent"))
from loopback_address import bound_address  # noqa: E402

share_wine_session(wine_run)

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
agents = dict(entry.split("=", 1) for entry in os.environ["ZEPLOR_AGENT_HOSTS"].split(",") if "=" in entry)
work = tempfile.mkdtemp(prefix="printer-pages-", dir=test_dir)


def device_options():
    """The printer's stored device options as its settings file carries them."""
    return user.device_options(work)


def name_device(address, *then, automatic=False):
    """The Acquisition Setting dialog names the device at `address`, asked
    only when told (automatic acquisition off) unless `automatic`; then the
    steps `then` on the Configure page, and OK."""
    return host("drive", PRINTER, "--printer-sheet", "--page", str(configure),
                "1858:dialog=1851:check=%d;1852:check=0;1855:check=1;1857:type=%s;ok" % (automatic, address), *then,
                "ok")


# The model's options in their order (data/ZEPLOR_D/40-device-options.xqs):
# the 5th is the duplex unit (EnaOpDuplex 0, DisOpDuplex 1), the 3rd the hard
# disk (DisOpHDD 0, EnaOpHDD 1), the 8th tray 2 (DisOpInTray2 0, EnaOpInTray2 1).
DUPLEX, HDD, TRAY2 = "Option5", "Option3", "Option8"

host("install", PRINTER, "--driver-set", driver_set)
titles = page_titles(host("pages", PRINTER, "--printer-sheet", "--titles"))
print("printer pages:", titles)
expect("Configure" in titles and "Settings" in titles, "the printer sheet has its Configure and Settings pages")
configure = titles.get("Configure", 0)
layout = user.pages()["Layout"]

# Acquire before the printer's address is known: the message sends the
# administrator to the page's own button where the address is entered.
out = host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "--answer", "yes", "1062:click=1",
           "1858:caption=report", "cancel")
print(out, end="")
button = re.search(r'^text 1858: "(.*)"$', out, re.M)
told = re.search(r'^message box "[^"]*": (.*address is not known.*) -> ok$', out, re.M)
expect(button is not None and told is not None and button.group(1).replace("&", "") in told.group(1),
       "the message without an address names the Configure page's Acquisition Setting... button")

# Against the bare device: the acquisition setting names the device by its
# address, Acquire (the question answered Yes), OK.
out = name_device(agents["bare"], "1062:click=1")
print(out, end="")
expect("pressed ok: sheet result 1" in out, "the printer sheet closes with OK")
options = device_options()
print("stored device options:", options)
expect(options.get(DUPLEX) == "1", "the bare device's missing duplex unit is stored")
expect(options.get(HDD) == "0" and options.get(TRAY2) == "0", "the bare device's missing disk and tray 2 are stored")
out = host("drive", PRINTER, "--page", str(layout), "1113:icon=report", "1286:text=2-sided", "cancel", check=False)
print(out, end="")
icon = re.search(r'^icon 1113: (shown|hidden), tip "(.*)"$', out, re.M)
expect(icon is not None and icon.group(1) == "shown" and "duplex unit is not installed" in icon.group(2),
       "without the duplex unit the Layout page shows the stop icon beside the two-sided list")
expect("control 1286 cannot be used" in out, "without the duplex unit two-sided printing is refused")

# The fully equipped device: everything installed again.
out = name_device(agents["full"], "1062:click=1")
print(out, end="")
options = device_options()
print("stored device options:", options)
expect(options.get(DUPLEX) == "0" and options.get(HDD) == "1" and options.get(TRAY2) == "1",
       "the full device's duplex unit, disk and tray 2 are stored")
out = host("drive", PRINTER, "--page", str(layout), "1113:icon=report", "1286:text=2-sided", "cancel", check=False)
print(out, end="")
expect(re.search(r'^icon 1113: hidden, tip ""$', out, re.M) is not None and "cannot be used" not in out,
       "with the duplex unit installed again two-sided printing is free")

# Naming a device with automatic acquisition on asks before what it reports
# replaces the page's settings: answered No, the bare device's options are
# not taken (the full device's stay).
full = device_options()
out = host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "--answer", "no",
           "1858:dialog=1851:check=1;1852:check=0;1855:check=1;1857:type=%s;ok" % agents["bare"], "ok")
print(out, end="")
asked = re.findall(r'^message box "[^"]*": (.*) -> ', out, re.M)
expect(len(asked) == 1 and "replace the settings" in asked[0],
       "the acquisition setting's automatic read asks first (asked: %s)" % asked)
expect(device_options() == full, "answered No, nothing the device reports replaces the stored options")

# A device of another model at the printer's address (the agent's "other"
# state: no disk, no tray 2), named with automatic acquisition on. Opening
# the printer properties takes nothing of it, Cancel or OK; Acquire asks
# first whether to read the options, then tells that the device is another
# model before anything is replaced; only a Yes to both takes its options.
name_device(agents["full"], automatic=True)
full = device_options()
out = name_device(agents["other"], automatic=True)
print(out, end="")
expect(device_options() == full, "naming another model's device with automatic acquisition takes nothing of it")
for closing in ("cancel", "ok"):
    out = host("drive", PRINTER, "--printer-sheet", "--page", str(configure), closing)
    print(out, end="")
    expect("message box" not in out and device_options() == full,
           "opening the properties with another model's device at the address stores nothing of it (%s)" % closing)
out = host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "--answer", "yes", "1062:click=1", "cancel")
print(out, end="")
asked = re.findall(r'^message box "[^"]*": (.*) -> ', out, re.M)
expect(len(asked) == 2 and "replace the settings" in asked[0] and "does not report itself" in asked[1],
       "Acquire asks before reading, then names the other model before anything is replaced (asked: %s)" % asked)
expect(device_options() == full, "Cancel after Acquire keeps the stored options")
host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "--answer", "no", "1062:click=1", "ok")
expect(device_options() == full, "Acquire answered No keeps the stored options")
out = host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "--answer", "yes", "1062:click=1", "ok")
print(out, end="")
options = device_options()
expect(options.get(HDD) == "0" and options.get(TRAY2) == "0",
       "another model's options are stored once the administrator agreed to both questions")

# A device that does not answer: an address whose SNMP port takes the
# requests and never replies. Acquire tells so after one time-out (the access
# check's try and its one retry reach the device, nothing more), and the
# stored options stay. The drive's time beside the same drive without
# Acquire is printed.
silent_agent, silent_address = bound_address()
silent_agent.setblocking(False)
name_device(silent_address)
before = device_options()
started = time.monotonic()
host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "cancel")
baseline = time.monotonic() - started
started = time.monotonic()
out = host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "1062:click=1", "ok")
acquire = time.monotonic() - started
print(out, end="")
requests = 0
while True:
    try:
        silent_agent.recv(2048)
        requests += 1
    except BlockingIOError:
        break
print("silent device: %d requests reached it; drive with Acquire %.2f s, without %.2f s" %
      (requests, acquire, baseline))
expect("did not answer" in out, "the user is told that the device did not answer")
expect(requests == 2, "Acquire waits one time-out: the access check's try and its one retry")
expect(device_options() == before, "the stored options are unchanged")
silent_agent.close()

# The paper dialogs of the printing preferences list the trays' paper the
# printer reported when the sheet opened, and say when they cannot: with
# automatic acquisition off the printer is not asked; with it on, the full
# device answers and the line is empty and out of sight.
name_device(agents["full"])
basic = user.pages()["Basics"]
trays = "1898:dialog=1849:caption=report;cancel"
out = host("drive", PRINTER, "--page", str(basic), trays, "cancel")
print(out, end="")
expect(re.search(r'^text 1849: "The printer was not asked.*"$', out, re.M) is not None,
       "with automatic acquisition off the trays' paper is said to be the last recorded")
host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "1858:dialog=1851:check=1;ok", "ok")
out = host("drive", PRINTER, "--page", str(basic), trays, "cancel")
print(out, end="")
expect(re.search(r'^text 1849: ""$', out, re.M) is not None,
       "the printer answered when the preferences opened: nothing to say about the trays' paper")

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("printer pages driven as an administrator would")
