"""An overlay form held in the device, chosen as a person chooses it under
Wine and printed with what the sheet kept. On the model that keeps its forms
on its own disk (the test-only printer-overlay variant), the user first names
three forms with New in the form management dialog (Watermarks/Forms page,
Overlay Information, Manage Form File). Then, for each case: the overlay
switched on, Overlay Information opened, a form picked in its list, Manage
Form File opened (and in one case a form before the picked one removed
there), OK in both dialogs and on the page; the sample document printed with
the DEVMODE the sheet kept: every page of the job's PostScript calls the
picked form from the device's disk and no other, and its PJL header names
the document and prints it at once."""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, registry_values, winpath  # noqa: E402
from wine_program import run_wine  # noqa: E402

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
sample = os.path.abspath(sample)
os.chdir(test_dir)
PRINTER = "lumero M5X Form Path"
user = SheetUser(wine_run, PRINTER)
host, expect = user.host, user.expect
work = tempfile.mkdtemp(prefix="forms-path-", dir=test_dir)
KEY = "HKCU\\Software\\VELMORA\\VELMORA lumero M5X PS\\" + PRINTER
# The page's overlay switch and Overlay Information button; the dialog's
# form list (the page's list has the same id) and Manage Form File; the
# management dialog's driver list, Remove, New, file name and form name.
OVERLAY, INFO, FORMS, MANAGE = 1205, 1279, 1326, 1143
DRIVER, REMOVE, NEW, FILE_NAME, FORM_NAME = 1568, 1566, 1569, 1572, 1574

folder = os.path.join(work, "driver")
shutil.copytree(driver_set, folder)
shutil.copy(os.path.join(test_dir, "ZEPLOR_D_PRINTEROVERLAY.XQF"), os.path.join(folder, "ZEPLOR_D.XQF"))
# A user who has named no form yet, also when the test runs again in its
# Wine prefix.
run_wine([wine_run, "reg", "delete", KEY, "/f"], capture_output=True, timeout=300)
host("install", PRINTER, "--driver-set", winpath(folder))
forms_page = next(i for t, i in user.pages().items() if "Watermark" in t)


def drive(name, *steps):
    devmode = os.path.join(work, name + ".dm")
    out = host("drive", PRINTER, "--page", str(forms_page), "--devmode", winpath(devmode), *steps, "ok",
               check=False)
    print(out, end="")
    expect("failed" not in out and "no control" not in out and "pressed ok" in out,
           "%s: every step is taken and the sheet closes with OK" % name)
    return devmode


# The forms named by hand, as the device holds them.
named = ["%d:click=1;%d:type=%s;%d:type=%s" % (NEW, FILE_NAME, f, FORM_NAME, t)
         for f, t in (("Letterhead", "Company letterhead"), ("Invoice", "Invoice form"), ("Memo", "Memo form"))]
drive("named", "%d:dialog=%d:dialog=[%s;ok];ok" % (INFO, MANAGE, ";".join(named)))
values = registry_values(wine_run, KEY)
expect(values.get("FormCount") == "0x3" and values.get("Form2", "").startswith("Invoice,Invoice form,"),
       "the user's list holds the three forms named (%s)" % values)

cases = [
    # name, what the user does in the management dialog before its OK, the
    # forms the user's list keeps
    ("manage-ok", "ok", "0x3"),
    ("manage-remove-before", "%d:row=Letterhead;%d:click=1;ok" % (DRIVER, REMOVE), "0x2"),
]
for name, manage, count in cases:
    devmode = drive(name, "%d:check=1" % OVERLAY,
                    "%d:dialog=%d:select=1;%d:dialog=[%s];ok" % (INFO, FORMS, MANAGE, manage))
    expect(registry_values(wine_run, KEY).get("FormCount") == count, "%s: the user's list keeps %s forms"
           % (name, int(count, 16)))
    spool = os.path.join(work, name + ".prn")
    host("print", winpath(sample), winpath(spool), "--printer", PRINTER, "--devmode", winpath(devmode))
    job = open(spool, "rb").read() if os.path.exists(spool) else b""
    start = job.find(b"%!PS-Adobe")
    header, ps = job[:start].decode("ascii", "replace"), job[start:]
    calls = [line for line in ps.split(b"\n") if b"Overlay/" in line and b") run}" in line]
    pages = ps.count(b"\n%%Page:")
    print(name, "overlay calls:", len(calls), sorted(set(calls)), "pages:", pages)
    expect(pages > 0 and len(calls) == pages and all(b"(%disk1%Overlay/Invoice) run}" in line for line in calls),
           "%s: each page calls the form picked, Invoice, from the device's disk, and no other form" % name)
    expect('@PJL JOB NAME="sample.ps"' in header and pjl(job).get("HOLD") == "OFF" and
           header.rstrip().endswith("@PJL ENTER LANGUAGE=POSTSCRIPT"),
           "%s: the job header names the document, prints at once and enters PostScript" % name)

if user.failures:
    raise SystemExit("%d check(s) failed" % len(user.failures))
print("the form picked in Overlay Information is the form the job calls")
