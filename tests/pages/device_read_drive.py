"""What the device reads of the printer properties store, and what the
Configure page shows of it, driven as an administrator would under Wine
against the SNMP test agents (tests/device/agent/run_with_agents.sh).

With "Get device information when properties open" on, the read when the
printer properties open stores the device's answers also when the sheet is
then cancelled: a bare device leaves a record without the finisher (its
output tray is what the device reports of it), so the Finish page offers no
staple and an application's staple job prints none. After Acquire and after
the Acquisition Setting dialog's OK the Configure page's list shows exactly
the options OK then stores, from a bare record and on the full device again;
and the sheet offers Apply for the dialog's settings only once the question
before the read is answered."""
import os
import re
import shutil
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Reads"
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from sheet_user import SheetUser, page_titles, pjl, winpath  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

share_wine_session(wine_run)

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
agents = dict(entry.split("=", 1) for entry in os.environ["ZEPLOR_AGENT_HOSTS"].split(",") if "=" in entry)
work = tempfile.mkdtemp(prefix="device-read-", dir=test_dir)


def model_options():
    """The model's device options from its data source, in their order:
    [(display name, [choice display names])]."""
    text = open(os.path.join(HERE, "..", "..", "data", "ZEPLOR_D", "40-device-options.xqs"), encoding="utf-8").read()
    sections = {m.group(1): re.findall(r'^(\w+)\s+"([^"]*)"', m.group(2), re.M)
                for m in re.finditer(r"^\[(\w+)\] strings\n((?:[^\[\n][^\n]*\n|\n)*)", text, re.M)}
    return [(name, [choice for _, choice in sections.get(keyword, [])]) for keyword, name in sections["DeviceOption"]]


OPTIONS = model_options()
FINISHER_TRAY, FINISHER = "Option11", "Option12"  # 1 "Installed", 0 "Not Installed"


def stored():
    """The printer's stored device options as its settings file carries them."""
    return user.device_options(work)


def shown(out):
    """The Configure page's option list as the last "1078:items=report" of a
    drive's output showed it: {option name: choice name}."""
    reports = re.split(r"^(?=item 1078 0: )", out, flags=re.M)
    return dict(re.findall(r"^item 1078 \d+: (.*?) \| (.*)$", reports[-1], re.M)) if len(reports) > 1 else {}


def as_stored(options):
    """The stored options by name with their choice's name, as the list shows them."""
    named = {}
    for i, (name, choices) in enumerate(OPTIONS, 1):
        index = int(options.get("Option%d" % i, -1))
        if len(choices) > 1 and 0 <= index < len(choices):
            named[name] = choices[index]
    return named


def name_device(address, answer, *then):
    """Acquisition Setting names the device at `address` with automatic
    acquisition on; the read's question is answered `answer`; then the
    steps `then` on the Configure page, and OK."""
    out = host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "--answer", answer,
               "--apply-at-questions",
               "1858:dialog=1851:check=1;1852:check=0;1855:check=1;1857:type=%s;ok" % address, *then, "ok")
    print(out, end="")
    return out


host("install", PRINTER, "--driver-set", driver_set)
configure = page_titles(host("pages", PRINTER, "--printer-sheet", "--titles"))["Configure"]
titles = user.pages()
finish = titles["Finish"]

# The full device, read when named: finisher and its output tray installed.
name_device(agents["full"], "yes")
options = stored()
expect(options.get(FINISHER_TRAY) == "1" and options.get(FINISHER) == "1",
       "the full device's finisher and its output tray are stored (%s)" % options)

# The bare device named, its read declined: the address changes, the
# full device's options stay. Then the properties open (the read at opening
# asks the bare device) and are cancelled.
name_device(agents["bare"], "no")
expect(stored().get(FINISHER) == "1", "a declined read keeps the stored finisher")
out = host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "cancel")
print(out, end="")
options = stored()
print("stored after the bare device's read and Cancel:", options)
expect(options.get("Option5") == "1" and options.get("Option8") == "0",
       "the read at opening stored the bare device's answers, Cancel or not (no duplex unit, no tray 2)")
expect(options.get(FINISHER_TRAY) == "0" and options.get(FINISHER) == "0",
       "without the finisher's output tray the finisher is stored not installed")

# The Finish page offers no staple, and an application's staple job prints none.
out = host("drive", PRINTER, "--page", str(finish), "1026:check=1", "ok", check=False)
print(out, end="")
expect("control 1026 cannot be used" in out, "the Finish page offers no staple without the finisher")
def job(name, *settings):
    """An application's job on the printer: what the host said and the job's PJL values."""
    spool = os.path.join(work, name + ".prn")
    said = host("job", PRINTER, winpath(os.path.abspath(sample)), winpath(spool), *settings, check=False)
    print(said, end="")
    return said, pjl(open(spool, "rb").read()) if os.path.exists(spool) else {}


_, plain = job("plain")
said, values = job("staple", "staple=3")
print("job header:", values)
expect(values and values.get("STAPLE") == plain.get("STAPLE") and values.get("STAPLE") != "LEFTTOP",
       "the staple job on the printer without the finisher staples as a job without staple does (STAPLE=%s)" %
       values.get("STAPLE"))
expect("staple=3: the model's rules" in said, "the job's refused staple is reported")

# From the bare record, the full device named and read: the list shows what
# OK stores. Apply waits for the answer to the question before the read.
out = name_device(agents["full"], "yes", "1078:items=report", "apply=report")
expect(re.search(r"^apply while asked: grey$", out, re.M) is not None,
       "the sheet does not offer Apply while the question before the read is open")
expect(re.search(r"^apply: offered$", out, re.M) is not None, "the sheet offers Apply once the question is answered")
options = stored()
expect(options.get(FINISHER_TRAY) == "1" and options.get(FINISHER) == "1",
       "from the bare record the full device's finisher is stored (%s)" % options)
expect(shown(out) == as_stored(options) and shown(out),
       "from the bare record the page showed what OK stored:\n  shown  %s\n  stored %s" % (shown(out), as_stored(options)))

# The full device again, twice through Acquisition Setting and once through
# Acquire: each time the list shows the stored options.
for round in (1, 2):
    out = name_device(agents["full"], "yes", "1078:items=report")
    expect(shown(out) == as_stored(stored()) and shown(out),
           "the full device read again (%d): the page showed what OK stored" % round)
out = host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "--answer", "yes", "1062:click=1",
           "1078:items=report", "ok")
print(out, end="")
expect(shown(out) == as_stored(stored()) and shown(out), "after Acquire the page showed what OK stored")

# Answered No, the dialog's own settings are still for Apply, after the answer.
out = name_device(agents["full"], "no", "apply=report")
expect(re.search(r"^apply while asked: grey$", out, re.M) is not None and
       re.search(r"^apply: offered$", out, re.M) is not None,
       "answered No: Apply grey while asked, offered for the dialog's settings after the answer")

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("what the device reads store is what the Configure page shows")
