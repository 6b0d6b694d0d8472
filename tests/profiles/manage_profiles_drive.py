"""The colour profiles of the printer as a user of the colour model meets
them under Wine, against the SNMP test agent of a fully equipped device:
the Color Setting dialog's Manage Profiles... shows the device's profiles
beside the user's empty list; Add Sel takes one, OK keeps it: the user's
stored RGB source list holds it (one 172-byte entry) and the next opening
shows it in the user's list; chosen as the images' RGB source in the Color
Setting dialog it is stored as the first list entry (256) with its copy,
and the job's page set-up names it at its place on the device. Remove gives
it back to the available list, and Cancel keeps nothing; Help asks for the
dialog's topic. Both management dialogs fit their texts at 96 and 120 dpi,
and so does the Color Setting dialog with the profile in its lists. Last a
model that reports its profiles through its open interface, against the
open-interface device: the dialog lists what the device answers."""
import glob
import json
import os
import shutil
import struct
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from clip_lines import cut_lines, measured, set_dpi  # noqa: E402
from help_topics import HELP_TRACE, asked_topics  # noqa: E402
from sheet_user import SheetUser, winpath  # noqa: E402
from wine_session import share_wine_session  # noqa: E402
from wine_program import run_wine  # noqa: E402

share_wine_session(wine_run)

PRINTER = "lumero M5X Profiles"
DRIVER = "VELMORA lumero M5X PS"
user = SheetUser(wine_run, PRINTER)
host, expect = user.host, user.expect
work = tempfile.mkdtemp(prefix="profiles-", dir=test_dir)
agents = dict(entry.split("=", 1) for entry in os.environ["ZEPLOR_AGENT_HOSTS"].split(",") if "=" in entry)

MATCH, SETTING, MANAGE, IMAGE_RGB = 1028, 1007, 1528, 1504
AVAILABLE, ADD_SEL, DRIVER_LIST = 1533, 1534, 1538
IMAGE_RGB_VALUE, IMAGE_RGB_ENTRY, COLOR_MATCH = 2622, 2800, 2179
LIST_KEY = r"HKCU\Software\VELMORA\%s\%s\Printer Resident\RGB Source Profiles" % (DRIVER, PRINTER)


def stored_list():
    """The user's stored RGB source list as `reg query` shows it: {value: data}."""
    result = run_wine([wine_run, "reg", "query", LIST_KEY], capture_output=True, timeout=120)
    values = {}
    for line in result.stdout.decode("utf-8", "replace").replace("\r", "").splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[1].startswith("REG_"):
            values[parts[0]] = (parts[1], "".join(parts[2:]))
    return values


def utf16_field(record, offset, chars):
    return record[offset:offset + 2 * chars].decode("utf-16-le").split("\0")[0]


def driver_with(data, name):
    folder = os.path.join(work, name)
    shutil.copytree(driver_set, folder)
    shutil.copy(os.path.join(test_dir, data), os.path.join(folder, "ZEPLOR_D.XQF"))
    return winpath(folder)


try:
    host("install", PRINTER, "--driver-set", driver_with("ZEPLOR_D_COLOR.XQF", "colour"))
    # The user's lists of an earlier run of the prefix are gone.
    run_wine([wine_run, "reg", "delete", LIST_KEY.rsplit("\\", 1)[0], "/f"], capture_output=True, timeout=120)
    titles = user.pages()
    quality = str(titles["Quality"])
    configure = str(__import__("sheet_user").page_titles(host("pages", PRINTER, "--printer-sheet", "--titles"))
                    ["Configure"])
    # The device is the agent on loopback: the acquisition setting names it by its address.
    host("drive", PRINTER, "--printer-sheet", "--page", configure,
         "1858:dialog=1851:check=0;1852:check=0;1855:check=1;1857:type=%s;ok" % agents["full"], "ok")

    # Manage Profiles...: the device's RGB profiles beside the empty list;
    # the office profile moved over, OK.
    # The Color Setting dialog offers the kept profile at once (its combos
    # refilled), though nothing of it is chosen yet: Cancel there.
    shown = "sRGB-Office (Office RGB) Hard Disk"
    out = host("drive", PRINTER, "--page", quality, "%d:text=Custom" % MATCH,
               "%d:dialog=[%d:dialog=[%d:cells=report;%d:cells=report;%d:row=sRGB-Office;%d:click=1;%d:cells=report;ok];"
               "%d:text=%s;cancel]" % (SETTING, MANAGE, AVAILABLE, DRIVER_LIST, AVAILABLE, ADD_SEL, DRIVER_LIST,
                                      IMAGE_RGB, shown), "ok")
    print(out, end="")
    expect("dialog action failed" not in out,
           "every step in the management dialog was taken, and back in the Color Setting dialog it offers the profile")
    lines = out.splitlines()
    first = lines.index("list %d enabled, columns: File Name | Profile Name | Location" % AVAILABLE)
    expect(lines[first + 1] == "list %d row 0: sRGB-Office | Office RGB | Hard Disk" % AVAILABLE,
           "the device's RGB profile on its hard disk is offered with its place")
    expect("Photo-RGB" not in out, "a profile the device keeps in its memory, which no job can name, is not")
    expect(lines[first + 2] == "list %d enabled, columns: File Name | Profile Name | Location" % DRIVER_LIST and
           not lines[first + 3].startswith("list %d row" % DRIVER_LIST), "the user's list starts empty")
    expect("list %d row 0: sRGB-Office | Office RGB | Hard Disk" % DRIVER_LIST in out, "Add Sel moves it over")
    values = stored_list()
    print("stored RGB source list:", {k: (t, d[:40] + "...") for k, (t, d) in values.items()})
    expect(values.get("RGBScNum", ("", ""))[1] in ("0x1", "1"), "the stored list counts one profile")
    entry = bytes.fromhex(values.get("RGBSc0", ("", ""))[1]) if "RGBSc0" in values else b""
    expect(len(entry) == 172, "its entry is one 172-byte record (%d bytes)" % len(entry))
    if len(entry) == 172:
        expect(utf16_field(entry, 82, 41) == "sRGB-Office" and utf16_field(entry, 0, 41) == "Office RGB",
               "the record holds the profile's file name and display name")
        expect(struct.unpack_from("<i", entry, 164)[0] == 0, "and its place, the hard disk (0)")

    # Reopening shows it in the user's list, no longer among the available ones.
    out = host("drive", PRINTER, "--page", quality, "%d:text=Custom" % MATCH,
               "%d:dialog=[%d:dialog=[%d:cells=report;%d:cells=report;cancel];cancel]"
               % (SETTING, MANAGE, DRIVER_LIST, AVAILABLE), "cancel")
    print(out, end="")
    driver_part = out.split("%d" % AVAILABLE)[0] if ("%d" % AVAILABLE) in out else out
    expect("sRGB-Office" in driver_part, "the next opening shows it in the user's list")

    # Chosen as the images' RGB source, printed.
    dm, oem = os.path.join(work, "profile.dm"), os.path.join(work, "profile.oem")
    out = host("drive", PRINTER, "--page", quality, "--devmode", winpath(dm), "--oemdev", winpath(oem),
               "%d:text=Custom" % MATCH, "%d:dialog=%d:text=%s;ok" % (SETTING, IMAGE_RGB, shown), "ok")
    print(out, end="")
    expect("dialog action failed" not in out, "the Color Setting dialog offers \"%s\"" % shown)
    record = open(oem, "rb").read()
    expect(record[COLOR_MATCH] == 8, "the custom colour matching is stored")
    expect(struct.unpack_from("<h", record, IMAGE_RGB_VALUE)[0] == 256, "the images' RGB source is list entry 0 (256)")
    expect(utf16_field(record, IMAGE_RGB_ENTRY + 82, 41) == "sRGB-Office", "with a copy of the profile")
    spool = os.path.join(work, "profile.prn")
    host("print", winpath(os.path.abspath(sample)), winpath(spool), "--devmode", winpath(dm))
    job = open(spool, "rb").read()
    ps = job[job.find(b"%!PS-Adobe"):].decode("latin-1")
    wanted = "/ImageRGBSourceProfile (/ata1a/data/USfiles/Profiles/sRGB-Office)"
    expect(wanted in ps, "the job's page set-up names the profile at its place: %s" % wanted)

    # Cancel after Remove keeps the stored list; Help asks for topic 6900.
    out = host("drive", PRINTER, "--page", quality, "%d:text=Custom" % MATCH,
               "%d:dialog=[%d:dialog=[%d:row=sRGB-Office;1536:click=1;%d:cells=report;%d:cells=report;cancel];cancel]"
               % (SETTING, MANAGE, DRIVER_LIST, DRIVER_LIST, AVAILABLE), "cancel")
    print(out, end="")
    expect("list %d row 0: sRGB-Office" % AVAILABLE in out, "Remove gives the device's profile back to the available list")
    expect(stored_list().get("RGBScNum", ("", ""))[1] in ("0x1", "1"), "Cancel keeps the stored list as it was")
    _, trace = user.host_traced("drive", PRINTER, "--page", quality, "%d:text=Custom" % MATCH,
                                "%d:dialog=[%d:dialog=[9:click=1;cancel];cancel]" % (SETTING, MANAGE), "cancel",
                                env=HELP_TRACE)
    expect(asked_topics(trace) == [6900], "Help asks for topic 6900 (asked: %s)" % asked_topics(trace))

    # Every text of both dialogs fits at 96 and 120 dpi: 126 with the profile
    # in its list, 2524 from the Color Setting dialog of colour-setting type 2
    # (a test-only variant of the colour model).
    # Printers of one driver share its files in a prefix: dialog 126 is
    # measured before the printer of the type-2 variant is installed.
    def fits(printer, page, template):
        for dpi in (96, 120):
            set_dpi(wine_run, dpi)
            out = host("drive", printer, "--page", page, "%d:text=Custom" % MATCH,
                       "%d:dialog=[%d:dialog=[cliptest=3;cancel];cancel]" % (SETTING, MANAGE), "cancel", check=False)
            runs = measured(out)
            lines = next(iter(runs.values()), None) if len(runs) == 1 else None
            if lines is None:
                print(out)
            expect(lines is not None and len(lines) > 0 and not cut_lines(lines),
                   "dialog %d at %d dpi: every text fits (%d measured)" % (template, dpi, len(lines or [])))

    fits(PRINTER, quality, 126)
    # The Color Setting dialog with the kept profile offered in its RGB
    # source combos: its name, profile name and place fit there too.
    for dpi in (96, 120):
        set_dpi(wine_run, dpi)
        out = host("drive", PRINTER, "--page", quality, "%d:text=Custom" % MATCH,
                   "%d:dialog=%d:text=%s;cliptest=3;cancel" % (SETTING, IMAGE_RGB, shown), "cancel", check=False)
        runs = measured(out)
        lines = next(iter(runs.values()), None) if len(runs) == 1 else None
        if lines is None:
            print(out)
        listed = [line for line in lines or [] if shown in line]
        expect(len(listed) == 2, "the profile is measured in the images' and the text's RGB source combos at %d dpi (%d)" %
               (dpi, len(listed)))
        expect(lines is not None and not cut_lines(lines),
               "dialog 122 with the profile listed at %d dpi: every text fits (%d measured)" % (dpi, len(lines or [])))
    reduced = PRINTER + " 2"
    host("install", reduced, "--driver-set", driver_with("ZEPLOR_D_COLOR2.XQF", "type2"))
    fits(reduced, str(SheetUser(wine_run, reduced).pages()["Quality"]), 2524)

    # A model that reports its profiles through its open interface (a
    # test-only variant): the open-interface device beside the driver, as
    # the device's maker ships it, holding an RGB and a CMYK profile on its
    # hard disk and one it does not offer ("Off").
    set_dpi(wine_run, 96)
    reporting = PRINTER + " Open Interface"
    host("install", reporting, "--driver-set", driver_with("ZEPLOR_D_COLOROI.XQF", "openiface"))
    driver_folder = glob.glob(os.path.join(os.environ["WINEPREFIX"], "drive_c/windows/system32/spool/drivers/x64/3"))[0]
    shutil.copy(os.path.join(test_dir, "zeplor_o_stub", "device", "ZEPLOR_O.DLL"), driver_folder)
    host("devoption", reporting, "host=127.0.0.1")
    device_dir = os.environ.get("ZEPLOR_DEVICE_DIR", "signin_out")
    profiles = [{"state": "On", "text": "Office RGB", "file": "sRGB-Office", "location": "DownloadHdd",
                 "class": "Scnr", "space": "RGB"},
                {"state": "On", "text": "Coated press", "file": "Coated-CMYK", "location": "DownloadHdd",
                 "class": "Prtr", "space": "CMYK"},
                {"state": "Off", "text": "Old", "file": "Old-RGB", "location": "DownloadHdd",
                 "class": "Scnr", "space": "RGB"}]
    with open(os.path.join(device_dir, "device_state.json"), "w") as f:
        json.dump({"auth": "None", "account": "None", "fileinfo": {"8": {"profiles": profiles}}}, f)
    reporting_quality = str(SheetUser(wine_run, reporting).pages()["Quality"])
    out = host("drive", reporting, "--page", reporting_quality, "%d:text=Custom" % MATCH,
               "%d:dialog=[%d:dialog=[%d:cells=report;cancel];cancel]" % (SETTING, MANAGE, AVAILABLE), "cancel")
    print(out, end="")
    listed = [line for line in out.splitlines() if line.startswith("list %d row" % AVAILABLE)]
    expect(listed == ["list %d row 0: sRGB-Office | Office RGB | Hard Disk" % AVAILABLE],
           "the device's RGB profile comes through its open interface, the one it does not offer not: %s" % listed)
    asked = [json.loads(line) for line in open(os.path.join(device_dir, "device_log.jsonl"))]
    expect([e.get("kind") for e in asked if e.get("op") == "fileinfo"] == [8],
           "the dialog asked the device once for its profiles")
finally:
    set_dpi(wine_run, 96)
    shutil.rmtree(work, ignore_errors=True)

if user.failures:
    raise SystemExit("%d check(s) failed" % len(user.failures))
print("the printer's colour profiles are managed, kept, chosen and printed as a user sets them")
