"""An overlay form recorded as a user records one under Wine: a job whose
settings ask to record a new form opens the form file dialog (the system's
Save dialog with the driver's part), the user types the file's path and the
form's name and presses Save; the file then holds the form's header (magic,
version, size, the typed name, the job's paper, colour, orientation and
resolution) and the job's pages; the user's
form list names it and the dialog's folder is remembered. Cancelled, the
dialog records nothing. The driver's part of the dialog (its form name
label and field) fits at 96 and 120 dpi: a translator presses F1 in the
form name field with the clip test asked for."""
import os
import struct
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from clip_lines import cut_lines, measured, set_dpi  # noqa: E402
from sheet_user import SheetUser, registry_values, winpath  # noqa: E402
from wine_program import run_wine  # noqa: E402

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Forms"
user = SheetUser(wine_run, PRINTER)
host, expect = user.host, user.expect
work = tempfile.mkdtemp(prefix="forms-", dir=test_dir)
FILE_NAME, FORM_NAME = 1148, 1281  # the Save dialog's file name box; the driver part's form name
KEY = "HKCU\\Software\\VELMORA\\VELMORA lumero M5X PS\\" + PRINTER


def user_values():
    return registry_values(wine_run, KEY)


def record(path, name, answer="ok"):
    spool = os.path.join(work, "job.prn")
    return host("job", PRINTER, winpath(os.path.abspath(sample)), winpath(spool), "createform=1", "--dialog",
                str(FILE_NAME), "%d:type=%s" % (FILE_NAME, winpath(path)), "%d:type=%s" % (FORM_NAME, name), answer)


run_wine([wine_run, "reg", "delete", KEY, "/f"], capture_output=True, timeout=300)
host("install", PRINTER, "--driver-set", driver_set)

form = os.path.join(work, "letterhead.vfo")
out = record(form, "Letterhead")
print(out, end="")
expect('dialog "Create Overlay Form File"' in out, "the job opens the form file dialog with its title")
expect(os.path.exists(form), "the form file is where the user typed its path")
data = open(form, "rb").read() if os.path.exists(form) else b""
if len(data) >= 224:
    magic, version, size = data[:4], *struct.unpack_from("<HH", data, 4)
    name = data[16:80].split(b"\0")[0]
    width, length, colour, orientation, dpi = struct.unpack_from("<iiHHH", data, 80)
    expect((magic, version, size) == (b"VFO2", 2, 224), "the header is a version-2 form header of 224 bytes")
    expect(name == b"Letterhead", "the header holds the typed form name")
    expect((width, length) in ((2159, 2794), (2100, 2970)), "the header holds the job's paper (%d x %d)" % (width,
                                                                                                        length))
    expect((colour, orientation, dpi) == (1, 1, 600), "grey, portrait, 600 dpi as the job prints")
    body = data[224:]
    expect(body.startswith(b"%!PS-Adobe") and b"(Page 1 of 8)" in body, "the job's pages follow the header")
    expect(b"\n%%EOF" not in body, "the form ends open, to be laid inside the jobs that print it")
values = user_values()
expect(values.get("FormCount") == "0x1" and values.get("Form1", "").lower() == winpath(form).lower(),
       "the user's form list names the new form (%s)" % values)
expect(values.get("FormInitialDir", "").lower() == winpath(work).lower() + "\\",
       "the dialog remembers the folder of the chosen file")

# Cancelled: no file, and the list stays as it was.
other = os.path.join(work, "cancelled.vfo")
record(other, "Never", answer="cancel")
expect(not os.path.exists(other), "a cancelled dialog records no file")
expect(user_values().get("FormCount") == "0x1", "a cancelled dialog leaves the form list alone")

# A place where no file can be made (a folder that does not exist, a share
# no one serves) is refused in the dialog, which says so and stays open for
# another choice; given up, nothing is recorded and the folder is not kept.
for nowhere in (os.path.join(work, "no-such-folder", "x.vfo"), "\\\\localhost\\no-such-share\\x.vfo"):
    typed = winpath(nowhere) if nowhere.startswith("/") else nowhere
    spool = os.path.join(work, "job.prn")
    out = host("job", PRINTER, winpath(os.path.abspath(sample)), winpath(spool), "createform=1", "--dialog",
               str(FILE_NAME), "%d:type=%s" % (FILE_NAME, typed), "%d:type=Nowhere" % FORM_NAME, "ok")
    said = [line for line in out.splitlines() if line.startswith("message box")]
    expect(len(said) == 1 and typed.lower() in said[0].lower() and "cannot be made" in said[0] and
           "the dialog stayed open" in out, "the dialog refuses %s and says why: %s" % (typed, said))
    values = user_values()
    expect(values.get("FormCount") == "0x1" and values.get("FormInitialDir", "").lower() == winpath(work).lower() + "\\",
           "a refused place records nothing and leaves the remembered folder (%s)" % values)

for dpi in (96, 120):
    set_dpi(wine_run, dpi)
    try:
        out = host("job", PRINTER, winpath(os.path.abspath(sample)), winpath(os.path.join(work, "clip.prn")),
                   "createform=1", "--dialog", str(FILE_NAME), "%d:cliptest=3" % FORM_NAME, "cancel", check=False)
        lines = measured(out).get("Create Overlay Form File")
        expect(lines is not None and len(lines) > 0 and not cut_lines(lines),
               "the form file dialog's own part fits at %d dpi: %s" % (dpi, lines if lines else out))
    finally:
        set_dpi(wine_run, 96)

if user.failures:
    raise SystemExit("%d check(s) failed" % len(user.failures))
print("a job records an overlay form through the form file dialog")
