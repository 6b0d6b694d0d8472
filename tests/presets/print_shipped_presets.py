"""The model's own presets on a newly installed printer, each printed as a
user prints it under Wine: the preset picked from the bar of printing
preferences, OK pressed, the sample printed with the stored settings. The
job header (parsed PJL) and the sheet sides Ghostscript renders show what
the preset's name says."""
import os
import shutil
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Shipped"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, render_sheets, winpath  # noqa: E402
from wine_program import run_wine  # noqa: E402

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
PAGES = 8  # the sample's pages

# Each shipped preset: the job header entries it must set and the sheet
# sides its eight pages print on.
SHIPPED = [
    ("Standard", {"DUPLEX": "OFF", "STAPLE": "NONE", "ECONOMODE": "OFF"}, PAGES),
    # The device folds the booklet: one page to each side of the folded sheet.
    ("Booklet", {"DUPLEX": "ON", "ORIENTATION": "LANDSCAPE", "STAPLE": "NONE"}, PAGES),
    ("2-up two-sided", {"DUPLEX": "ON", "STAPLE": "NONE", "ECONOMODE": "OFF"}, PAGES // 2),
    ("Draft", {"DUPLEX": "OFF", "ECONOMODE": "ON"}, PAGES // 2),
    ("Stapled report", {"DUPLEX": "ON", "STAPLE": "LEFTTOP", "ORIENTATION": "PORTRAIT"}, PAGES),
]

work = tempfile.mkdtemp(prefix="shipped-", dir=test_dir)
run_wine([wine_run, "reg", "delete", "HKCU\\Software\\VELMORA", "/f"], capture_output=True, timeout=300)
host("install", PRINTER, "--driver-set", driver_set)
# The printer has its duplex unit (device option 5: installed) and the
# finisher with the stapler (11 and 12).
user.change_settings(work, {("DeviceOption", "Option5"): 0, ("DeviceOption", "Option11"): 1,
                            ("DeviceOption", "Option12"): 1})
devmode = os.path.join(work, "stored.dm")
for name, header, sides in SHIPPED:
    out = host("drive", PRINTER, "--page", "0", "--devmode", winpath(devmode), "1132:text=" + name, "ok")
    expect("action failed" not in out and "message box" not in out, "%s is offered in the bar and taken" % name)
    spool = os.path.join(work, "job.prn")
    host("print", winpath(os.path.abspath(sample)), winpath(spool), "--printer", PRINTER, "--devmode", winpath(devmode))
    job = open(spool, "rb").read()
    values = pjl(job)
    folder = tempfile.mkdtemp(dir=work)
    sheets = render_sheets(job, folder)
    print(name, "->", {key: values.get(key) for key in ("DUPLEX", "STAPLE", "ECONOMODE", "ORIENTATION")},
          len(sheets), "sheet sides")
    for key, value in header.items():
        expect(values.get(key) == value, "%s: the job header has %s=%s" % (name, key, value))
    expect(len(sheets) == sides, "%s: the %d pages print on %d sheet sides" % (name, PAGES, sides))

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("every shipped preset prints what its name says")
