"""The numbering and copy-protect dialogs as a user meets them under Wine,
on a printer of the model's numbering variant (numbering in place of header
and footer, the full copy-protect dialog), through the outside caller of the
Watermarks/Forms page's full template, with the test device answering: its
stamp facts on, a copy-protect string registered in its third slot.

The numbering dialog stores type, pages and start number; the Copy Protect
dialog lists the device's string as "*name", stores it as the stamp, the
items checked on its print items page and the start number its nested
distribution number dialog sets. Cancel of the tab dialog after the nested
dialog's OK keeps nothing. A job set with numbering and the device's string
as the copy-protect stamp prints: its header (the first version, which
carries numbering) has exactly the stamp entries those settings make, the
numbering's values among them, and Ghostscript renders it. The dialogs' texts
fit at 96 and 120 dpi: numbering, Copy Protect with both its pages, the two
colour dialogs and the distribution number dialog it opens. Last the small
copy-protect dialog (198) of the model's test-only variant whose dialog type
is 3, set as a user sets it and measured the same way."""
import glob
import json
import os
import re
import shutil
import struct
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from clip_lines import cut_lines, measured, set_dpi  # noqa: E402
from sheet_user import SheetUser, job_attributes, render_sheets, winpath  # noqa: E402

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
user = SheetUser(wine_run, "lumero M5X Numbering")
work = tempfile.mkdtemp(prefix="stampdialogs-", dir=test_dir)
folder = os.path.join(work, "driver")
shutil.copytree(driver_set, folder)
shutil.copy(os.path.join(test_dir, "ZEPLOR_D_NUMBERING.XQF"), os.path.join(folder, "ZEPLOR_D.XQF"))
user.host("install", user.printer, "--driver-set", winpath(folder))
# The device's open interface beside the installed driver, as the device's maker ships it.
spool_folder = glob.glob(os.path.join(os.environ["WINEPREFIX"], "drive_c/windows/system32/spool/drivers/x64/3"))[0]
shutil.copy(os.path.join(test_dir, "zeplor_o_stub", "device", "ZEPLOR_O.DLL"), spool_folder)
user.host("devoption", user.printer, "host=127.0.0.1")
oemdev = os.path.join(work, "oemdev.bin")
device_dir = os.environ.get("ZEPLOR_DEVICE_DIR", "signin_out")


def strings_answer(count, entries):
    """The 388-byte kind-6 answer: count, then 48-byte entries (slot, registered, name)."""
    data = bytearray(388)
    struct.pack_into("<h", data, 0, count)
    for i, (slot, registered, name) in enumerate(entries):
        struct.pack_into("<iB", data, 4 + 48 * i, slot, registered)
        raw = name.encode("utf-8")[:43]
        data[9 + 48 * i:9 + 48 * i + len(raw)] = raw
    return data.hex()


def device(strings_hex):
    facts = {"copy_protect": True, "header_footer": True, "date_time": True, "page_number": True}
    with open(os.path.join(device_dir, "device_state.json"), "w") as f:
        json.dump({"answer": True, "auth": "None", "account": "None", "permanent": {"4": {"facts": facts}, "5": {"presets": []}},
                   "fileinfo": {"6": {"hex": strings_hex}}}, f)


def outside(*steps, check=True, printer=None):
    if os.path.exists(oemdev):
        os.remove(oemdev)
    out = user.host("outside", printer or user.printer, "104", "Prc_DocWOProc", "--session", "document", "--oemdev",
                    winpath(oemdev), *steps, check=check)
    data = open(oemdev, "rb").read() if os.path.exists(oemdev) else b""
    return out, data


# Fixed strings 0-7, then the device strings: the third is index 10.
REGISTERED = 10
device(strings_answer(2, [(3, 1, "Board copy"), (5, 0, "Not registered")]))

out, data = outside("2338:check=1", "dialog=1706:select=1;1708:select=1;1714:type=25;ok", "2339:click=1", "ok")
user.expect(len(data) == 10592 and "dialog pressed ok" in out, "the numbering dialog opens from the page and OK")
if len(data) == 10592:
    user.expect(data[2014] == 1, "numbering is on")
    user.expect((data[2015], data[2018]) == (1, 1), "type watermark and first page only stored: %d %d" % (
        data[2015], data[2018]))
    user.expect(struct.unpack_from("<h", data, 2020)[0] == 25, "start number 25 stored")

cp = "2129:select=%d;2130:check=0;2134:check=1;2135:check=1;2138:dialog=2109:type=345|2168:check=1|ok;2142:select=2" % (
    REGISTERED)
out, data = outside("1164:check=1", "dialog=%s;ok" % cp, "1166:click=1", "ok")
user.expect(len(data) == 10592 and "failed" not in out, "the Copy Protect dialog opens from the page and OK:\n" + out)
if len(data) == 10592:
    user.expect(data[2044] == 1, "copy protection is on")
    user.expect((data[2045], data[2046], data[2048]) == (1, 1, 3),
                "the device's string in slot 3 is the stamp: %d %d %d" % (data[2045], data[2046], data[2048]))
    user.expect((data[2056], data[2057]) == (1, 1), "serial and distribution numbers printed")
    user.expect(data[2053] == 3, "the large text size stores 3 (stored %d)" % data[2053])
    user.expect(struct.unpack_from("<ii", data, 2116) == (345, 1),
                "the distribution number dialog stored 345 with its digits only: %s" % (
                    struct.unpack_from("<ii", data, 2116),))

# Cancel of the tab dialog takes back what its nested dialog stored.
out, data = outside("1164:check=1", "dialog=2135:check=1;2138:dialog=2109:type=777|ok;cancel", "1166:click=1", "ok")
user.expect("dialog opened by 2138:click=1 closed" in out, "the distribution number dialog opens and OK:\n" + out)
if len(data) == 10592:
    user.expect(struct.unpack_from("<i", data, 2116)[0] != 777, "Cancel of the tab dialog keeps no start number")

# Numbering (stamp, all pages, from 25) and copy protection with the
# device's string alone; OK; the sample printed on the printer with exactly
# those settings.
out, data = outside("2338:check=1", "dialog=1706:select=0;1708:select=0;1714:type=25;ok", "2339:click=1",
                    "1164:check=1", "dialog=2128:check=1;2129:select=%d;2130:check=0;2134:check=0;2135:check=0;"
                    "2139:check=0;ok" % REGISTERED, "1166:click=1", "ok")
user.expect(len(data) == 10592 and "failed" not in out, "numbering and copy protection set and OK:\n" + out)
if len(data) == 10592:
    user.expect((data[2014], data[2015], data[2018]) == (1, 0, 0) and struct.unpack_from("<h", data, 2020)[0] == 25,
                "numbering as a stamp on all pages from 25 is stored")
    user.expect((data[2044], data[2045], data[2046], data[2048]) == (1, 1, 1, 3),
                "copy protection stamps the device's string of slot 3")
    spool = os.path.join(work, "job.prn")
    # A setting on top has the stand-in seal the record with its checksum,
    # as the printing preferences do when they hand a DEVMODE on.
    user.host("job", user.printer, winpath(sample), winpath(spool), "--devmode",
              winpath(user.devmode_with(work, data)), "copies=1")
    job = open(spool, "rb").read() if os.path.exists(spool) else b""
    attrs = job_attributes(job)
    stamps = {k: v for k, v in attrs.items() if re.search(r"COPYGUARD|NUMBER|HEADERFOOTER|STAMP", k)}
    print("stamp entries: %s" % stamps)
    # The machine speaks the first version of the job header: it carries
    # numbering (a stamp on every page from 25, in the record's colour and
    # density) and copy protection with the device's string as the one item,
    # the date of the copy protection and the date stamp off; that version
    # has no composite method, background pattern, header and footer, page
    # number or page stamp entries.
    colour = {1: "RED", 2: "BLUE"}.get(data[2017], "BLACK")
    wanted = {"NUMBERING": "ALL", "NUMBERINGSTART": "25", "NUMBERINGCOLOR": colour,
              "NUMBERINGDENSITY": str(data[2016]),
              "COPYGUARD": "ON", "COPYGUARDITEMS": ",".join(["ARBITRARY"] + ["OFF"] * 7),
              "COPYGUARDSTAMP": "3,0,0,0,0,0,0,0", "COPYGUARDTEXT": "ON", "COPYGUARDDATE": "OFF",
              "DATESTAMP": "OFF"}
    user.expect(data[2049] == 0 and data[2074] == 0, "no copy-protect date and no date stamp are stored")
    for key in ("COPYGUARDPATTERN", "COPYGUARDCOLOR"):
        if key in stamps:
            wanted[key] = stamps[key]  # the pattern's look, from the record's defaults
    for key in sorted(set(wanted) | set(stamps)):
        user.expect(stamps.get(key) == wanted.get(key), "the job carries %s=%s (%r)" % (key, wanted.get(key),
                                                                                        stamps.get(key)))
    user.expect("COPYGUARDPATTERN" in stamps and "COPYGUARDCOLOR" in stamps, "the job says how the pattern looks")
    sheets = render_sheets(job, work)
    user.expect(len(sheets) >= 1, "Ghostscript renders the job (%d sheets)" % len(sheets))

# The clip test of each dialog as its opener shows it: the tab dialog with
# both its pages, and the dialogs its pages open.
# The tab dialog's run measures both its pages: the items of the print
# items page's size list (2142) and of the composite method page's
# background pattern list (2155) among them.
CLIP = [("Numbering", ["2338:check=1", "dialog=cliptest=3;cancel", "2339:click=1"], []),
        ("Copy Protect, print items and composite method pages",
         ["1164:check=1", "dialog=cliptest=3;cancel", "1166:click=1"], ["2142 --", "2155 --"]),
        ("copy-protect pattern colour (2090)",
         ["1164:check=1", "1166:dialog=[2125:select=1;2147:check=1;2158:dialog=[cliptest=3;cancel];cancel]"], []),
        ("stamp colour (2103)",
         ["1164:check=1", "1166:dialog=[2125:select=1;2148:check=1;2164:dialog=[cliptest=3;cancel];cancel]"], []),
        ("distribution number (183)",
         ["1164:check=1", "1166:dialog=[2135:check=1;2138:dialog=[cliptest=3;cancel];cancel]"], [])]


def clip_tests(rows, printer=None):
    for dpi in (96, 120):
        set_dpi(wine_run, dpi)
        try:
            for name, steps, markers in rows:
                out, _ = outside(*steps, "cancel", check=False, printer=printer)
                runs = measured(out)
                lines = next(iter(runs.values())) if len(runs) == 1 else None
                user.expect(lines is not None and len(lines) > 0 and not cut_lines(lines),
                            "%s fits at %d dpi: %s" % (name, dpi, cut_lines(lines) if lines else out))
                for marker in markers:
                    user.expect(lines is not None and any(marker in line for line in lines),
                                "%s: the run measures %s" % (name, marker))
        finally:
            set_dpi(wine_run, 96)


clip_tests(CLIP)

# The small copy-protect dialog (198) on a printer of the model's variant
# whose dialog type is 3. The printers of one driver share its files: this
# one is installed after everything on the numbering variant is done.
small = os.path.join(work, "copyprotect3")
shutil.copytree(driver_set, small)
shutil.copy(os.path.join(test_dir, "ZEPLOR_D_COPYPROTECT3.XQF"), os.path.join(small, "ZEPLOR_D.XQF"))
SMALL = "lumero M5X Copy Protect 3"
user.host("install", SMALL, "--driver-set", winpath(small))
# The fourth fixed string, and the fifth background pattern.
out, data = outside("1164:check=1", "dialog=2129:select=3;2155:select=4;ok", "1166:click=1", "ok", printer=SMALL)
user.expect("dialog pressed ok" in out and "failed" not in out,
            "the small dialog opens from the page in place of the tabs and takes OK:\n" + out)
user.expect(len(data) == 10592 and (data[2044], data[2046], data[2047], data[2062]) == (1, 0, 4, 5),
            "copy protection with the fourth fixed string on the fifth background pattern is stored: %r" % (
                (tuple(data[i] for i in (2044, 2046, 2047, 2062)) if len(data) == 10592 else "nothing"),))
out, data = outside("1164:check=1", "dialog=2129:select=5;2155:select=1;cancel", "1166:click=1", "ok", printer=SMALL)
user.expect(len(data) == 10592 and (data[2047], data[2062]) != (6, 2), "Cancel of the small dialog keeps nothing")
clip_tests([("Copy protect string (198)", ["1164:check=1", "dialog=cliptest=3;cancel", "1166:click=1"], [])], SMALL)

if user.failures:
    raise SystemExit("%d check(s) failed" % len(user.failures))
print("the numbering and copy-protect dialogs store what the user sets")
