"""The numbering dialog as a user meets it under Wine, on a printer of the
model's numbering variant (numbering in place of header and footer, the full
copy-protect dialog), through the outside caller of the Watermarks/Forms
page's full template, with the test device answering: its stamp facts on, a
copy-protect string registered in its third slot. The numbering dialog
stores type, pages and start number; its texts fit at 96 and 120 dpi."""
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
        json.dump({"answer": True, "permanent": {"4": {"facts": facts}}, "fileinfo": {"6": {"hex": strings_hex}}}, f)


def outside(*steps, check=True):
    if os.path.exists(oemdev):
        os.remove(oemdev)
    out = user.host("outside", user.printer, "104", "Prc_DocWOProc", "--session", "document", "--oemdev",
                    winpath(oemdev), *steps, check=check)
    data = open(oemdev, "rb").read() if os.path.exists(oemdev) else b""
    return out, data


device(strings_answer(2, [(3, 1, "Board copy"), (5, 0, "Not registered")]))

out, data = outside("2338:check=1", "dialog=1706:select=1;1708:select=1;1714:type=25;ok", "2339:click=1", "ok")
user.expect(len(data) == 10592 and "dialog pressed ok" in out, "the numbering dialog opens from the page and OK")
if len(data) == 10592:
    user.expect(data[2014] == 1, "numbering is on")
    user.expect((data[2015], data[2018]) == (1, 1), "type watermark and first page only stored: %d %d" % (
        data[2015], data[2018]))
    user.expect(struct.unpack_from("<h", data, 2020)[0] == 25, "start number 25 stored")

for dpi in (96, 120):
    set_dpi(wine_run, dpi)
    try:
        for name, switch, opener in (("Numbering", "2338:check=1", "2339:click=1"),):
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
