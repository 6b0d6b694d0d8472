"""Presets as a user uses them under Wine: install a printer of the model,
open printing preferences, make a job two pages a sheet, two-sided and
stapled, save it as a personal preset through Save Easy Set and close with
OK; open the sheet again, choose another preset, then the saved one from the
bar of another page, press OK and print the sample with the stored settings:
the job header (parsed PJL) and the sheets Ghostscript renders carry exactly
those settings. A preset that a rule of the model refuses on the printer (a
booklet without the duplex unit) is applied with the rule's question, and
both answers are checked."""
import os
import shutil
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Presets"
PRESET = "Report 2-up stapled"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, points, region_colour, render_sheets  # noqa: E402
from wine_session import share_wine_session  # noqa: E402
from wine_program import run_wine  # noqa: E402

share_wine_session(wine_run)

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures


def render(job, folder):
    """Sizes in points of the sheets Ghostscript draws from the job, and the
    header colour of each half of the first sheet: left, right, top and
    bottom."""
    sheets = render_sheets(job, folder)
    width, height = sheets[0][0], sheets[0][1]
    halves = [region_colour(sheets[0], left, top, w, h)
              for left, top, w, h in ((0, 0, width // 2, height), (width // 2, 0, width // 2, height),
                                      (0, 0, width, height // 2), (0, height // 2, width, height // 2))]
    return [points(sheet) for sheet in sheets], halves


def stored_presets():
    """The personal presets stored for this user, per name: the header's
    icon shown flag and icon index, read from the registry's chunks."""
    out = run_wine([wine_run, "reg", "query", "HKCU\\Software\\VELMORA", "/s"], capture_output=True,
                   timeout=300).stdout.decode("utf-8", "replace")
    chunks = {}
    for line in out.replace("\r", "").splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[0].startswith("EasySetData") and parts[1] == "REG_BINARY":
            chunks[parts[0]] = bytes.fromhex(parts[2])
    data = b"".join(chunks[name] for name in sorted(chunks) if name != "EasySetDataCnt")
    presets, at = {}, 0
    while at + 780 <= len(data) and data[at:at + 4] == b"QVES":
        name = data[at + 8:at + 72].decode("utf-16-le").split("\0")[0]
        shown, index = int.from_bytes(data[at + 770:at + 772], "little"), int.from_bytes(data[at + 772:at + 774], "little")
        presets[name] = (shown, index)
        at += 780 + int.from_bytes(data[at + 776:at + 780], "little")
    return presets


def stored(*actions, page, answer="yes"):
    """Drives the sheet from a page and presses OK; the output and the
    stored private settings record."""
    return user.kept(work, *actions, page=page, answer=answer)


def job_of():
    """Prints the sample with the stored settings; the job's bytes."""
    return user.print_kept(work, sample, os.path.join(work, "job.prn"))


work = tempfile.mkdtemp(prefix="presets-", dir=test_dir)
# The presets of an earlier run go: this user starts without any of their own.
run_wine([wine_run, "reg", "delete", "HKCU\\Software\\VELMORA", "/f"], capture_output=True, timeout=300)
host("install", PRINTER, "--driver-set", driver_set)
# The printer has its finisher with the stapler (device options 11 and 12:
# installed) and its duplex unit (5: installed), and spools pages as the
# driver's own booklets need.
user.change_settings(work, {("DeviceOption", "Option5"): 0, ("DeviceOption", "Option11"): 1,
                            ("DeviceOption", "Option12"): 1, ("InitialSetting", "EMFSpool"): 1})
titles = user.pages()
basic, layout, finish = titles["Basics"], titles["Layout"], titles["Finish"]

# 1. Two pages a sheet, two-sided, one staple; saved as a personal preset.
out, record = stored("1779:check=1", "1025:text=2 Pages per Sheet", "1286:text=2-sided",
                     "page=%d" % finish, "1026:check=1", "1047:text=1 Staple (Upper Left)",
                     "1133:dialog=1901:type=%s;1904:check=0;1902:check=1;1903:select=57;ok" % PRESET,
                     page=layout)
expect("dialog pressed ok" in out, "Save Easy Set opens from the preset bar and takes OK")
expect("action failed" not in out and "stayed open" not in out, "the preset is saved through the dialog")
expect("pressed ok: sheet result 1" in out, "the sheet closes with OK")
expect(record[1506] == 1 and record[1507] == 3, "the sheet stores one staple upper left")
icons = stored_presets()
print("stored personal presets (icon shown, icon):", icons)
expect(icons.get(PRESET) == (1, 57), "the preset is stored with the icon chosen in the dialog (057)")

# 2. Another preset first (the factory settings), so the saved one must bring
# its settings back itself.
out, record = stored("1132:text=Standard", page=basic)
expect(record[1280] == 0 and record[1450] == 1 and record[1506] == 0,
       "the Standard preset stores one page a sheet, one-sided, no staple")
out, record = stored("1132:text=" + PRESET, page=basic)
expect("action failed" not in out, "the saved preset is in the bar of the Basics page")
expect(record[1280] == 1 and record[1281] == 1, "two pages a sheet are stored")
expect(record[1450] == 2, "two-sided printing is stored")
expect(record[1506] == 1 and record[1507] == 3, "one staple upper left (3) is stored")

# 3. The job printed with the stored settings.
job = job_of()
values = pjl(job)
print("job header:", values)
expect(values.get("DUPLEX") == "ON", "the job header asks for two-sided printing")
expect(values.get("STAPLE") == "LEFTTOP", "the job header asks for a staple upper left")
sizes, halves = render(job, work)
print("sheets:", sizes, "first sheet, halves:", halves)
expect(len(sizes) == 4, "eight pages two to a sheet print on four sheet sides")
side_by_side = None not in halves[0:2] and halves[0] != halves[1]
one_above_other = None not in halves[2:4] and halves[2] != halves[3]
expect(side_by_side or one_above_other, "the first sheet holds two different pages, one on each half")

# 4. Booklet on a printer without the duplex unit: the rule's question.
user.change_settings(work, {("DeviceOption", "Option5"): 1})  # the duplex unit taken out
for answer in ("yes", "no"):
    stored("1132:text=Standard", page=basic)
    _, before = stored(page=basic)  # the sheet opened and closed with OK, nothing chosen
    out, record = stored("1132:text=Booklet", page=basic, answer=answer)
    boxes = [line for line in out.splitlines() if line.startswith("message box")]
    expect(len(boxes) >= 1, "choosing Booklet asks the rule's question (%s)" % answer)
    expect(record[1450] == 1, "without the duplex unit one-sided printing is stored (%s)" % answer)
    preset = record[10480:10480 + 64].decode("utf-16-le").split("\0")[0]
    print("stored preset name:", preset, "state:", record[10479])
    if answer == "yes":
        # The rule's change is no change by hand: the bar goes on naming the
        # shared preset chosen (state 1), as it did before the question.
        expect(preset == "Booklet" and record[10479] == 1,
               "Yes applies the booklet preset with the rule's change, and the bar still names it")
    else:
        expect(record == before, "No keeps every setting as it was before the choice")
    job = job_of()
    expect(pjl(job).get("DUPLEX") != "ON", "the job is not printed two-sided (%s)" % answer)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("presets used as a user would")
