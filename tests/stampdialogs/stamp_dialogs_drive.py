"""The numbering and copy-protect dialogs as a user meets them under Wine,
on a printer of the model's numbering variant (numbering in place of header
and footer, the full copy-protect dialog), through the outside caller of the
Watermarks/Forms page's full template, with the test device answering: its
stamp facts on, a copy-protect string registered in its third slot.

The numbering dialog stores type, pages and start number; the Copy Protect
dialog lists the device's string as "*name", stores it as the stamp, the
items checked on its print items page and the start number its nested
distribution number dialog sets. Cancel of the tab dialog after the nested
dialog's OK keeps nothing. The dialogs' texts fit at 96 and 120 dpi."""
import glob
import json
import os
import shutil
import struct
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from clip_lines import cut_lines, measured, set_dpi  # noqa: E402
from sheet_user import SheetUser, winpath  # noqa: E402

wine_run, test_dir, driver_set = sys.argv[1:4]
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


def outside(*steps, check=True):
    if os.path.exists(oemdev):
        os.remove(oemdev)
    out = user.host("outside", user.printer, "104", "Prc_DocWOProc", "--session", "document", "--oemdev",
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

for dpi in (96, 120):
    set_dpi(wine_run, dpi)
    try:
        for name, switch, opener in (("Numbering", "2338:check=1", "2339:click=1"),
                                     ("Copy Protect", "1164:check=1", "1166:click=1")):
            out, _ = outside(switch, "dialog=cliptest=3;cancel", opener, "cancel", check=False)
            runs = measured(out)
            lines = next(iter(runs.values())) if len(runs) == 1 else None
            user.expect(lines is not None and len(lines) > 0 and not cut_lines(lines),
                        "%s fits at %d dpi: %s" % (name, dpi, cut_lines(lines) if lines else out))
    finally:
        set_dpi(wine_run, 96)

if user.failures:
    raise SystemExit("%d check(s) failed" % len(user.failures))
print("the numbering and copy-protect dialogs store what the user sets")
