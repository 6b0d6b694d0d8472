"""Copies and collate set as a person sets them, then printed: the printing
preferences opened on the user's kept preferences (zeplorhost drive --kept)
as often as a person opens them, the Basic page's copies and Collate box
set, OK each time; then the sample printed with the DEVMODE the last OK
kept. A collated job asks the device for the whole document as many times
as copies ("@PJL SET QTY") and for collated sets in its PostScript; an
uncollated one asks for each page as many times ("@PJL SET COPIES").

  uncollated       copies 3, Collate off;
  kept on reopen   copies 3, Collate on, OK; opened again and OK: a device
                   without hard disk or card does not collate itself, so
                   the opening clears the private collate and the person's
                   choice lives in the public DEVMODE the host keeps;
  unticked         collated as above, then opened again and Collate turned
                   off, OK, and opened once more: it stays off;
  hard disk        the device with its hard disk, which collates itself:
                   collated, opened again, OK.

The device options are changed as an administrator changes them, through a
settings file exported from the printer and imported again."""
import os
import re
import shutil
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Copies Path"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, winpath  # noqa: E402

COPIES, COLLATE = "1011", "1014"  # the Basic page's copies field and Collate box
HARD_DISK = "Option3"  # the settings file's device option, counted from 1 in the model's order
COLLATE_AT = 600  # the private record's collate byte
DM_COLLATE_AT = 100  # the public DEVMODE's dmCollate

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
work = tempfile.mkdtemp(prefix="copiespath-", dir=test_dir)

# Each case: the device's hard disk, then what the person does at each
# opening of the printing preferences (None: nothing but OK), and whether
# the job collates.
CASES = [
    ("uncollated", 0, [(3, 0)], False),
    ("kept on reopen", 0, [(3, 1), None], True),
    ("unticked", 0, [(3, 1), (None, 0), None], False),
    ("hard disk", 1, [(3, 1), None], True),
]


def open_and_ok(name, step):
    """The printing preferences opened on the user's kept preferences, the
    Basic page set as `step` (copies, collate; None leaves one as shown), OK;
    the DEVMODE and the private record kept."""
    devmode, oemdev = os.path.join(work, name + ".dm"), os.path.join(work, name + ".oem")
    actions = []
    if step is not None:
        copies, collate = step
        if copies is not None:
            actions.append("%s:type=%d" % (COPIES, copies))
        actions.append("%s:check=%d" % (COLLATE, collate))
    out = host("drive", PRINTER, "--kept", "--page", "0", "--devmode", winpath(devmode), "--oemdev", winpath(oemdev),
               *actions, "ok")
    print(out, end="")
    expect("pressed ok: sheet result 1" in out, "%s: the sheet closes with OK" % name)
    return devmode, open(devmode, "rb").read(), open(oemdev, "rb").read()


try:
    host("install", PRINTER, "--driver-set", driver_set)
    for name, hard_disk, steps, collated in CASES:
        user.change_settings(work, {("DeviceOption", HARD_DISK): hard_disk})
        # The next opening of the printing preferences takes the imported
        # settings and closes by itself.
        host("drive", PRINTER, "--kept", "--page", "0", "ok")
        for i, step in enumerate(steps):
            devmode, public, oem = open_and_ok("%s-%d" % (name.replace(" ", "-"), i), step)
        shown = "on" if collated else "off"
        expect(oem[COLLATE_AT] == collated, "%s: the last opening showed Collate %s" % (name, shown))
        expect(public[DM_COLLATE_AT] == collated, "%s: the host kept Collate %s in the public DEVMODE" % (name, shown))

        spool = os.path.join(work, name.replace(" ", "-") + ".prn")
        host("print", winpath(os.path.abspath(sample)), winpath(spool), "--devmode", winpath(devmode))
        job = open(spool, "rb").read()
        values = pjl(job)
        ps = job[job.find(b"%!PS-Adobe"):]
        print("job header:", {k: values.get(k) for k in ("QTY", "COPIES")})
        if collated:
            expect(values.get("QTY") == "3" and "COPIES" not in values, "%s: the device prints 3 sets" % name)
            expect(b"<</Collate true>> setpagedevice" in ps and b"<</Collate false>>" not in ps,
                   "%s: the PostScript asks for collated sets" % name)
        else:
            expect(values.get("COPIES") == "3" and "QTY" not in values, "%s: the device prints each page 3 times"
                   % name)
            expect(b"<</Collate false>> setpagedevice" in ps and b"<</Collate true>>" not in ps,
                   "%s: the PostScript asks for uncollated copies" % name)
finally:
    shutil.rmtree(work, ignore_errors=True)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("copies and collate set in the printing preferences reach the job, also after the sheet is opened again")
