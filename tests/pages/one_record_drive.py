"""One record of the printer for a whole job, driven as a person would under
Wine against the SNMP test agents (tests/device/agent/run_with_agents.sh).

The printer's stored options say bare (no trays 2 to 4, no finisher, no
duplex unit) while its address names the fully equipped device and the
device is read when the sheets open. The printing preferences read the
device at their opening and offer what it reports: Tray 4 and Staple are
kept. The pages say that jobs go by the stored options until the printer
properties store the device's answer, and every job, a person's print and
an application's job, with settings given or not, goes by that one record:
no tray 4, no staple, no two-sided printing, each said in a note that names
the stored options. Once the printer properties store the device's answer
the hint is gone and both jobs staple from tray 4; options changed in the
store again are followed by both jobs, in either order."""
import os
import shutil
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X One Record"
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from clip_lines import cut_lines, measured  # noqa: E402
from sheet_user import SheetUser, page_titles, pjl, winpath  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

share_wine_session(wine_run)

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
agents = dict(entry.split("=", 1) for entry in os.environ["ZEPLOR_AGENT_HOSTS"].split(",") if "=" in entry)
work = tempfile.mkdtemp(prefix="one-record-", dir=test_dir)

HINT = "Jobs print by the stored options, not what the printer reports now."
STORED = "as the printer's stored options say"
TRAY_NOTE = "note: the job's tray, Tray 4 (bin 260), is not installed on the printer, " + STORED
STAPLE_NOTE = "note: stapling needs the Finisher, which is not installed on the printer, " + STORED
DUPLEX_NOTE = "note: two-sided printing needs the Duplex Unit, which is not installed on the printer, " + STORED
FINISHER = "Option12"  # 1 "Installed", 0 "Not Installed"


def name_device(address, answer):
    """Acquisition Setting names the device at `address`, read when the
    sheets open; the read's question is answered `answer`; OK."""
    out = host("drive", PRINTER, "--printer-sheet", "--page", str(configure), "--answer", answer,
               "1858:dialog=1851:check=1;1852:check=0;1855:check=1;1857:type=%s;ok" % address, "ok")
    print(out, end="")


def run(verb, name, *settings):
    """A person's print (`print`) or an application's job (`job`) with the
    kept preferences and the `settings` given: the host's report and the
    job's PJL values."""
    spool = os.path.join(work, name + ".prn")
    document = winpath(os.path.abspath(sample))
    args = ("print", document, winpath(spool), "--printer", PRINTER) if verb == "print" else \
        ("job", PRINTER, document, winpath(spool))
    out = host(*args, *settings)
    print(out, end="")
    return out, pjl(open(spool, "rb").read())


host("install", PRINTER, "--driver-set", driver_set)
configure = page_titles(host("pages", PRINTER, "--printer-sheet", "--titles"))["Configure"]
titles = user.pages()
basic, finish, layout = titles["Basics"], titles["Finish"], titles["Layout"]

# Stored bare; then the full device named with its read declined: the
# address changes, the bare options stay stored.
name_device(agents["bare"], "yes")
name_device(agents["full"], "no")
expect(user.device_options(work).get(FINISHER) == "0", "the stored options say no finisher")

# The printing preferences read the full device when they open: Tray 4 and
# Staple are offered and kept; the pages say what jobs go by, in their hint
# areas as they stand.
out = host("drive", PRINTER, "--kept", "--page", str(basic), "--answer", "yes", "1006:text=Tray 4",
           "1016:caption=report", "cliptest=3", "page=%d" % finish, "1026:check=1", "1016:caption=report",
           "cliptest=3", "page=%d" % layout, "1016:caption=report", "cliptest=3", "ok")
print(out, end="")
expect("cannot be used" not in out, "the preferences offer Tray 4 and Staple as the device reports them")
expect(out.count(HINT) >= 3, "the Basic, Finish and Layout pages say that jobs go by the stored options")
runs = measured(out)
cut = [line for run in runs.values() for line in cut_lines(run) if "stored options" in line]
expect(len(runs) == 3 and not cut, "the hint fits the hint area of each of the three pages (%d measured)" % len(runs))

for verb in ("print", "job"):
    said, values = run(verb, "bare-" + verb)
    expect(values.get("AUTOTRAYCHANGE") == "ON", "%s: no tray 4 on the stored record" % verb)
    expect(values.get("STAPLE") != "LEFTTOP", "%s: no staple on the stored record (STAPLE=%s)" %
           (verb, values.get("STAPLE")))
    expect(TRAY_NOTE in said and STAPLE_NOTE in said, "%s: the notes name the stored options" % verb)
    expect("printing preferences show" not in said, "%s: no note claims what the preferences did not show" % verb)
    said, values = run(verb, "bare-given-" + verb, "staple=3", "duplex=2")
    expect(values.get("STAPLE") != "LEFTTOP" and values.get("DUPLEX") == "OFF",
           "%s staple=3 duplex=2: neither on the stored record (STAPLE=%s DUPLEX=%s)" %
           (verb, values.get("STAPLE"), values.get("DUPLEX")))
    expect(STAPLE_NOTE in said and DUPLEX_NOTE in said, "%s staple=3 duplex=2: the notes say why" % verb)

# The printer properties store the device's answer: the hint is gone and
# both jobs staple from tray 4.
name_device(agents["full"], "yes")
expect(user.device_options(work).get(FINISHER) == "1", "the full device's finisher is stored")
out = host("drive", PRINTER, "--kept", "--page", str(basic), "1016:caption=report", "page=%d" % finish,
           "1016:caption=report", "cancel")
expect(HINT not in out, "with the device's answer stored the pages say nothing of it")
for verb in ("job", "print"):
    said, values = run(verb, "full-" + verb)
    expect(values.get("AUTOTRAYCHANGE") == "OFF" and values.get("STAPLE") == "LEFTTOP" and "note:" not in said,
           "%s: tray 4 and the staple on the stored full record" % verb)

# The store changed again, the jobs in either order follow it.
host("devoption", PRINTER, "OpStaplerUnit=DisOpStaplerUnit", "OpOutTray1=DisOpOutTray1")
for verb in ("job", "print", "job"):
    said, values = run(verb, "finisher-out-" + verb)
    expect(values.get("STAPLE") != "LEFTTOP" and STAPLE_NOTE in said and values.get("AUTOTRAYCHANGE") == "OFF",
           "%s after the finisher is stored out: tray 4, no staple, said" % verb)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("one job goes by one record of the printer, and the pages say which")
