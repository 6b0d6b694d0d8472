"""A preset chosen on the bar whose settings the model's rules question, and
the question declined, as a person does it under Wine: the preset was saved
from the sheet with its own watermark THEIRS and a booklet, its option set
to bring its watermark lists; the person then made and chose a watermark of
their own, OURS, printed one-sided, and the duplex unit was taken out. The
preset chosen, No to the rules' question, OK: the job prints OURS as before,
and the next sheet's Watermarks page still lists the person's watermarks,
not the preset's: OURS chosen there prints as before."""
import os
import shutil
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Preset Lists"
PRESET = "Their booklet"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, render_sheets  # noqa: E402
from wine_session import share_wine_session  # noqa: E402
from wine_program import run_wine  # noqa: E402

share_wine_session(wine_run)
user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
work = tempfile.mkdtemp(prefix="userpath-presets-", dir=test_dir)
# The watermarks a person makes may go to the printer's shared list, which
# stays in the test's Wine prefix: each run names its own.
RUN = os.path.basename(work)[-4:].upper()
THEIRS, OURS = "THEIRS " + RUN, "OURS " + RUN

# Offsets in the private settings record: two-sided printing, the watermark
# switch and the chosen watermark's title, the preset state.
DUPLEX, WATERMARK_ON, WATERMARK_TITLE, PRESET_STATE = 1450, 1561, 1564 + 32, 10479


def title(record):
    return record[WATERMARK_TITLE:WATERMARK_TITLE + 64].decode("utf-16-le").split("\0")[0]


def stored(*actions, page, answer="yes"):
    """The sheet driven from a page and closed with OK: the output and the
    kept private settings record."""
    out, record = user.kept(work, *actions, page=page, answer=answer)
    expect("action failed" not in out and "stayed open" not in out, "every step is taken")
    return out, record


def printed(name):
    """The sample printed with the kept settings: the job header and the
    sheets Ghostscript draws."""
    job = user.print_kept(work, sample, os.path.join(work, name + ".prn"))
    folder = os.path.join(work, name)
    os.makedirs(folder)
    return pjl(job), render_sheets(job, folder)


def stored_restore_flags(name):
    """The restore flags of the person's stored preset of that name: the
    records of the slot the store names, read from the registry."""
    out = run_wine([wine_run, "reg", "query", "HKCU\\Software\\VELMORA", "/s"], capture_output=True,
                   timeout=300).stdout.decode("utf-8", "replace")
    values = {}
    for line in out.replace("\r", "").splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in ("REG_BINARY", "REG_DWORD"):
            values[parts[0]] = parts[2]
    slot = "B" if int(values.get("EasySetDataSlot", "0x0"), 0) == 1 else ""
    data = b"".join(bytes.fromhex(values.get("EasySetData%s%04d" % (slot, n), ""))
                    for n in range(1, int(values.get("EasySetData%sCnt" % slot, "0x0"), 0) + 1))
    at = 0
    while at + 780 <= len(data) and data[at:at + 4] == b"QVES":
        if data[at + 8:at + 72].decode("utf-16-le").split("\0")[0] == name:
            return list(data[at + 760:at + 768])
        at += 780 + int.from_bytes(data[at + 776:at + 780], "little")
    return None


def new_watermark(name, angle):
    """Edit Watermark: a new personal watermark of that title and text."""
    steps = ["1602:click=1", "1677:type=" + name, "1678:type=" + name, "1344:type=%d" % angle, "1689:type=96",
             "1350:text=DejaVu Sans", "ok"]
    return "1255:dialog=" + ";".join(steps)


run_wine([wine_run, "reg", "delete", "HKCU\\Software\\VELMORA", "/f"], capture_output=True, timeout=300)
host("install", PRINTER, "--driver-set", driver_set)
# The duplex unit installed (device option 5), pages spooled as the driver's
# booklets need.
user.change_settings(work, {("DeviceOption", "Option5"): 0, ("InitialSetting", "EMFSpool"): 1})
titles = user.pages()
basic, layout, marks = titles["Basics"], titles["Layout"], titles["Watermarks/Forms"]

# 1. The preset: watermark THEIRS, a booklet, saved through Save Easy Set;
# then its options to bring its watermark lists, set in Edit Easy Set. The
# person administers the printer, so the watermarks made in the dialog go to
# the printer's shared list, which the preset brings too.
out, record = stored("1208:check=1", new_watermark(THEIRS, 60), "1280:text=" + THEIRS, "page=%d" % layout,
                     "1286:text=Booklet", "1133:dialog=1901:type=%s;1904:check=0;ok" % PRESET, page=marks)
expect(title(record) == THEIRS and record[DUPLEX] == 3, "the preset is saved with THEIRS and a booklet")
out = host("drive", PRINTER, "--page", str(basic),
           "1134:dialog=1907:text=%s;1913:dialog=[1925:check=1;1926:check=1;ok];ok" % PRESET, "ok")
print(out, end="")
flags = stored_restore_flags(PRESET)
print("stored restore flags:", flags)
expect("action failed" not in out and flags is not None and flags[5] == 1 and flags[6] == 1,
       "Edit Easy Set sets the preset's options to bring its watermark lists, the shared one too")

# 2. The duplex unit taken out (a settings import, which also brings the
# printer's one-sided settings back); the person's own watermark OURS,
# chosen; printed.
user.change_settings(work, {("DeviceOption", "Option5"): 1})
out, record = stored("1208:check=1", new_watermark(OURS, 30), "1280:text=" + OURS, page=marks)
expect(title(record) == OURS and record[WATERMARK_ON] == 1 and record[DUPLEX] == 1,
       "the sheet keeps OURS, one-sided")
_, ours = printed("ours")
expect(len(ours) > 1, "the sample prints %d sheets with OURS" % len(ours))

# 3. One sheet: OURS chosen on the Watermarks page, then the preset on the
# bar of the Basics page, No to the rules' question, OK.
out, record = stored("1208:check=1", "1280:text=" + OURS, "page=%d" % basic, "1132:text=" + PRESET, page=marks,
                     answer="no")
expect(any(line.startswith("message box") for line in out.splitlines()),
       "choosing the booklet preset without the duplex unit asks the rules' question")
expect(record[DUPLEX] == 1 and title(record) == OURS,
       "No keeps one-sided printing and OURS (%d, %r)" % (record[DUPLEX], title(record)))
expect(record[PRESET_STATE] == 3, "the bar names no preset (state %d)" % record[PRESET_STATE])
header, sheets = printed("declined")
expect(header.get("DUPLEX") != "ON", "the job is printed one-sided")
expect(sheets == ours, "the job's sheets are those printed with OURS before")

# 4. The next sheet: the person's list still holds OURS (not only the
# preset's watermarks), chosen it prints as before.
out, record = stored("1208:check=1", "1280:text=" + OURS, page=marks)
expect(title(record) == OURS, "the Watermarks page still lists OURS (the sheet chose %r)" % title(record))
_, sheets = printed("again")
expect(sheets == ours, "the job of the next sheet prints OURS")

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("a declined preset leaves the person's lists as they were")
