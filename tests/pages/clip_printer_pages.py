"""The clip test of the printer's own pages and their dialogs as a translator
runs it, at 96 and at 120 dpi under Wine: the Configure and Settings pages
of printer properties, and the Acquisition Setting and Consumables dialogs
the Configure page opens; and, through the host stand-in's outside caller,
the pages only an application outside the driver shows (the Initialize page
with its attestation and e-mail dialogs, the Settings page of the caller's
own sheet with its Custom Paper Setting dialog, the larger Configure and
Settings templates, the Media Type Setting dialog that the device library's
hook opens from the larger Configure template, the full Watermarks/Forms
template with its Header / Footer Detail, date/time/page, Copy Protect (both
its pages) and overlay dialogs,
those of forms held in the device on the model's test-only variants), and,
through the stand-in's view host (zeplorhost coladjust), the colour-adjust
view with each of its pages in sight, on the colour model's test-only
variant whose view offers the profiles. No text may be cut."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from clip_lines import cut_lines, measured, set_dpi  # noqa: E402
from host_batch import host_each  # noqa: E402
from sheet_user import SheetUser, page_titles, winpath  # noqa: E402
from wine_session import share_wine_session  # noqa: E402
from wine_program import run_wine  # noqa: E402

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
share_wine_session(wine_run)
PRINTER = "lumero M5X Printer Clip"
user = SheetUser(wine_run, PRINTER)
host, expect = user.host, user.expect
MODE = "3"  # every text, detailed
# The Configure page's dialogs: the button that opens each.
DIALOGS = [("1858:click=1", "Acquisition Setting"), ("1101:click=1", "Consumables")]
# The outside caller's pages (template, procedure, session) and the dialogs
# each opens: the steps that make the opener usable, the opener.
OUTSIDE = [
    (("161", "Prc_DocInitializeProc", "document"), "Initialize",
     [(["1866:check=1"], "1867:click=1", "Attestation Setting"), (["1218:check=1"], "1233:click=1", "Email Setting")]),
    (("107", "Prc_PrnSettingsProc", "outside"), "Settings of an outside caller",
     [([], "1232:click=1", "Custom Paper Setting")]),
    (("157", "Prc_PrnSettingsProc", "outside"), "Settings with attestation", []),
    (("156", "Prc_PrnDeviceOptionProc", "printer", "--hook", "156"), "Configure with trays",
     [([], "1847:click=1", "Media Type Setting")]),
    (("177", "Prc_PrnDeviceOptionProc", "printer"), "Configure with the encryption key", []),
    (("104", "Prc_DocWOProc", "document"), "Watermarks/Forms in full",
     [(["1202:check=1"], "1162:click=1", "Header / Footer Detail"),
      (["2113:check=1"], "2115:click=1", "Date/Time and Page Number Setting"),
      ([], "1279:click=1", "Overlay Information"),
      (["1164:check=1"], "1166:click=1", "Copy Protect with its print items and reduced composite method pages")]),
    (("106", "Prc_DocVersionProc", "document"), "Version", []),
]


# The colour-adjust view's pages (session, the steps that bring the page in
# sight, the page, a text the page must show): each run measures the view
# and the page. The profile page offers a profile the user keeps, added
# through Manage Profiles....
COLADJUST_PRINTER = "lumero M5X Clip colorprof"
COLADJUST_LISTS = r"HKCU\Software\VELMORA\VELMORA lumero M5X PS\%s\Printer Resident" % COLADJUST_PRINTER
KEEP_PROFILE = "1528:dialog=[1540:click=1;1543:type=sRGB-Office;1545:type=Office RGB;ok]"
COLADJUST = [
    ("outside", [], "Color Matching (147)", None),
    ("outside", ["page=1"], "Color Balance (148)", None),
    ("outside", ["page=2"], "Gray and Screen (149)", None),
    ("document", [KEEP_PROFILE, "page=1"], "Profiles (189)", '"sRGB-Office (Office RGB) Hard Disk"'),
    ("document", ["1741:check=1", "1739:select=2", "page=1"], "Graphics (162)", None),
]


def check(lines, name, dpi):
    expect(lines is not None, "%s is measured at %d dpi" % (name, dpi))
    if lines is None:
        return
    cut = cut_lines(lines)
    expect(len(lines) > 0 and not cut, "%s at %d dpi: %d texts measured, %d cut" % (name, dpi, len(lines), len(cut)))


host("install", PRINTER, "--driver-set", driver_set)
# The variants' driver sets: the model's files with the variant's data. The
# printers of one driver share its files, so each is installed right before
# it is measured, and the model's own set again after.
VARIANT_SETS = {}
for variant in ("PRINTEROVERLAY", "PRINTEROVERLAY2", "COLORPROF"):
    folder = os.path.join(test_dir, "clip-" + variant.lower())
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(driver_set, folder)
    shutil.copy(os.path.join(test_dir, "ZEPLOR_D_%s.XQF" % variant), os.path.join(folder, "ZEPLOR_D.XQF"))
    VARIANT_SETS[variant] = winpath(folder)
titles = page_titles(host("pages", PRINTER, "--printer-sheet", "--titles"))
try:
    for dpi in (96, 120):
        set_dpi(wine_run, dpi)
        pages = ("Configure", "Settings")
        turns = [step for page in pages for step in ("page=%d" % titles[page], "cliptest=" + MODE)]
        sheet = ["drive", PRINTER, "--printer-sheet", *turns, "cancel"]
        # Each measured run after the sheet's: its name, its drive, and
        # whether its report is printed when it holds no single run.
        measures = [(dialog, ["drive", PRINTER, "--printer-sheet", "--page", str(titles["Configure"]),
                              "dialog=cliptest=%s;cancel" % MODE, opener, "cancel"], True) for opener, dialog in DIALOGS]
        for (template, procedure, session, *more), name, dialogs in OUTSIDE:
            page = ["outside", PRINTER, template, procedure, "--session", session, *more]
            measures.append((name, page + ["cliptest=" + MODE, "cancel"], False))
            measures += [(dialog, page + [*steps, "dialog=cliptest=%s;cancel" % MODE, opener, "cancel"], True)
                         for steps, opener, dialog in dialogs]
        # Every drive of this resolution in one run of the host stand-in.
        done = host_each(wine_run, test_dir, [sheet] + [drive for _, drive, _ in measures])
        if done[0][0] != 0:
            raise SystemExit("zeplorhost %s failed (%s):\n%s" % (" ".join(sheet), done[0][0], done[0][1]))
        runs = measured(done[0][1])
        if len(runs) == len(pages):
            runs = dict(zip(pages, runs.values()))
        for page in pages:
            check(runs.get(page), page, dpi)
        for (name, _, shown), (_, out) in zip(measures, done[1:]):
            runs = measured(out)
            if shown and len(runs) != 1:
                print(out)
            check(next(iter(runs.values())) if len(runs) == 1 else None, name, dpi)
        # The overlay dialogs of forms held in the device, on printers of the
        # model's test-only variants: Overlay Information (195) and the form
        # management dialog with the device's list (127) or without it (194).
        for variant, management in (("PRINTEROVERLAY", "Overlay Form Management"),
                                    ("PRINTEROVERLAY2", "Overlay Form Management, driver's list")):
            printer = "lumero M5X Clip " + variant.lower()
            host("install", printer, "--driver-set", VARIANT_SETS[variant])
            page = ["outside", printer, "104", "Prc_DocWOProc", "--session", "document"]
            for steps, dialog in ((["dialog=cliptest=%s;cancel" % MODE, "1279:click=1"], "Overlay Information (195)"),
                                  (["1279:dialog=1143:dialog=[cliptest=%s;cancel];cancel" % MODE], management)):
                out = host(*page, *steps, "cancel", check=False)
                runs = measured(out)
                if len(runs) != 1:
                    print(out)
                check(next(iter(runs.values())) if len(runs) == 1 else None, dialog, dpi)
        host("install", COLADJUST_PRINTER, "--driver-set", VARIANT_SETS["COLORPROF"])
        run_wine([wine_run, "reg", "delete", COLADJUST_LISTS, "/f"], capture_output=True, timeout=120)
        for session, steps, name, shown in COLADJUST:
            out = host("coladjust", COLADJUST_PRINTER, "--session", session, *steps, "cliptest=" + MODE, "cancel",
                       check=False)
            runs = measured(out)
            if len(runs) != 2:
                print(out)
            expect(len(runs) == 2, "the view and its page %s are measured at %d dpi" % (name, dpi))
            for banner, lines in runs.items():
                check(lines, "%s: %s" % (name, banner), dpi)
            if shown:
                expect(any(shown in line for lines in runs.values() for line in lines),
                       "%s measures %s at %d dpi" % (name, shown, dpi))
        host("install", PRINTER, "--driver-set", driver_set)
finally:
    set_dpi(wine_run, 96)

if user.failures:
    raise SystemExit("%d check(s) failed" % len(user.failures))
print("every text of the printer's pages and their dialogs fits at 96 and 120 dpi")
