"""Overlay forms held in the device, as a user names them under Wine on the
model that keeps its forms on its own disk (the test-only printer-overlay
variant), against the SNMP test agent of a device holding forms
(tests/device/agent/run_with_agents.sh). On the Watermarks/Forms page the
user opens Overlay Information (dialog 195), then Manage Form File: the
dialog lists the forms the device reports; the user adds Letterhead and
presses OK twice, switches the overlay on and presses OK. The user's stored
list then holds the form as "file,form,location", and a job carries the
model's overlay call for it. Cancelled, the management dialog keeps nothing.
Opened from Overlay Information, the management dialog keeps a copy of the
settings of its own: its Cancel leaves what the user changed in Overlay
Information for that dialog's OK, and Cancel of Overlay Information after
the management dialog's OK takes back the settings both changed."""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, registry_values, winpath  # noqa: E402
from wine_program import run_wine  # noqa: E402

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
PRINTER = "lumero M5X Device Forms"
user = SheetUser(wine_run, PRINTER)
host, expect = user.host, user.expect
work = tempfile.mkdtemp(prefix="device-forms-", dir=test_dir)
agents = dict(entry.split("=", 1) for entry in os.environ["ZEPLOR_AGENT_HOSTS"].split(",") if "=" in entry)
KEY = "HKCU\\Software\\VELMORA\\VELMORA lumero M5X PS\\" + PRINTER
# The printer's port answers the device's address as a network port's
# monitor keeps it.
PORT_KEY = "HKLM\\System\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP Port\\Ports\\FILE:"
OVERLAY, FORMS, INFO = 1205, 1326, 1279
MANAGE, AVAILABLE, ADD, DRIVER = 1143, 1563, 1564, 1568
PAGES = 1272  # Overlay Information's pages
OVERLAY_PAGES = 2176  # where the record keeps them


def reg(*args):
    return run_wine([wine_run, "reg", *args], capture_output=True, timeout=300)


def user_values():
    return registry_values(wine_run, KEY)


def letter(path):
    with open(path, "w") as out:
        out.write("%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%EndProlog\n%%Page: 1 1\n"
                  "/Helvetica findfont 24 scalefont setfont 72 200 moveto (Letter) show showpage\n%%EOF\n")
    return path


folder = os.path.join(work, "driver")
shutil.copytree(driver_set, folder)
shutil.copy(os.path.join(test_dir, "ZEPLOR_D_PRINTEROVERLAY.XQF"), os.path.join(folder, "ZEPLOR_D.XQF"))
reg("delete", KEY, "/f")
host("install", PRINTER, "--driver-set", winpath(folder))
reg("add", PORT_KEY, "/v", "IPAddress", "/t", "REG_SZ", "/d", agents["forms"], "/f")
forms_page = next(i for t, i in user.pages().items() if "Watermark" in t)


def page(*steps, name="page"):
    devmode = os.path.join(work, name + ".dm")
    out = host("drive", PRINTER, "--page", str(forms_page), "--devmode", winpath(devmode), *steps, check=False)
    return out, devmode


# Cancelled: the device's forms are shown, nothing is kept.
out, _ = page("%d:dialog=%d:dialog=[%d:cells=report;cancel];ok" % (INFO, MANAGE, AVAILABLE), "cancel")
print(out, end="")
for form, text, place in (("Letterhead", "Company letterhead", "Hard Disk"), ("Invoice", "Invoice form", "Memory Card"),
                          ("Memo", "", "Hard Disk")):
    expect(any(line.startswith("list %d row" % AVAILABLE) and form in line and place in line and text in line
               for line in out.splitlines()),
           "the available list shows the device's %s (%s) on the %s" % (form, text or "no name", place))
expect(user_values().get("FormCount") in (None, "0x0"), "a cancelled management dialog keeps no form")

# Letterhead added, OK in both dialogs, the overlay on with it.
out, devmode = page("%d:dialog=%d:dialog=[%d:row=Letterhead;%d:click=1;%d:cells=report;ok];ok"
                    % (INFO, MANAGE, AVAILABLE, ADD, DRIVER),
                    "%d:check=1" % OVERLAY, "%d:select=0" % FORMS, "ok", name="letterhead")
print(out, end="")
expect(any(line.startswith("list %d row" % DRIVER) and "Letterhead" in line for line in out.splitlines()),
       "Add Sel moves Letterhead into the driver's list")
expect("failed" not in out and "pressed ok" in out, "the page takes the overlay with the device's form")
values = user_values()
expect(values.get("FormCount") == "0x1" and values.get("Form1") == "Letterhead,Company letterhead,0",
       "the user's list holds the form as file, form and location (%s)" % values)

spool = os.path.join(work, "job.prn")
out = host("job", PRINTER, winpath(letter(os.path.join(work, "letter.ps"))), winpath(spool), "--devmode",
           winpath(devmode))
job = open(spool, "rb").read() if os.path.exists(spool) else b""
expect(b"[{(%disk1%Overlay/Letterhead) run} stopped cleartomark restore" in job,
       "the job calls the device's form from its disk as the model's data writes it")



def pages_kept(*steps, name):
    """The record's overlay pages after the page's OK."""
    oemdev = os.path.join(work, name + ".oem")
    out = host("drive", PRINTER, "--page", str(forms_page), "--oemdev", winpath(oemdev), *steps, "ok", check=False)
    data = open(oemdev, "rb").read() if os.path.exists(oemdev) else b""
    expect(len(data) > OVERLAY_PAGES and "failed" not in out, "the page and its dialogs close as asked (%s):\n%s"
           % (name, out))
    return data[OVERLAY_PAGES] if len(data) > OVERLAY_PAGES else None


before = pages_kept(name="untouched")
chosen = pages_kept("%d:dialog=%d:text=First Page Only;%d:dialog=[cancel];ok" % (INFO, PAGES, MANAGE),
                    name="nested-cancel")
expect(chosen is not None and chosen != before,
       "Cancel of the management dialog keeps First Page Only for Overlay Information's OK (%s, before %s)"
       % (chosen, before))
taken_back = pages_kept("%d:dialog=%d:text=First Page Only;%d:dialog=[ok];cancel" % (INFO, PAGES, MANAGE),
                        name="outer-cancel")
expect(taken_back == before, "Cancel of Overlay Information after the management dialog's OK takes the pages back "
       "(%s, before %s)" % (taken_back, before))

if user.failures:
    raise SystemExit("%d check(s) failed" % len(user.failures))
print("the device's forms named in the driver's list and printed")
