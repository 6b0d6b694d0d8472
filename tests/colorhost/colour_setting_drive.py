"""The Color Setting dialog as a user of the colour model meets it under
Wine: the Quality page with the custom colour matching, its Setting...
button opening the dialog whose controls the device library fills; an RGB
intent for images with graphics following the images, and a brightness
from the Color Adjustment dialog, stored and printed: the page set-up of
the job carries them and Ghostscript draws the brighter job lighter. Help
asks for the dialog's topic, Cancel keeps nothing. Then every template of
the family (one per colour-setting type, with and without a session, on
test-only variants of the colour model) as the outside caller's colour
Quality page opens it with a document session (the dialog filled, every
text fits at 96 and 120 dpi) and, on the caller's own settings, without
one (every text fits there too)."""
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
from sheet_user import SheetUser, render_sheets, winpath  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

share_wine_session(wine_run)

PRINTER = "lumero M5X Colour Setting"
user = SheetUser(wine_run, PRINTER)
host, expect = user.host, user.expect
work = tempfile.mkdtemp(prefix="colour-setting-", dir=test_dir)

# OEMDEV offsets: colour matching, the image and graphics intents, which
# object graphics follow, the brightness.
COLOR_MATCH, IMAGE_INTENT, GRAPHICS_INTENT, GRAPHICS_FOLLOW, BRIGHTNESS = 2179, 2252, 2260, 2264, 2222
MATCH, SETTING, COLOUR_ADJUST, BRIGHTNESS_EDIT = 1028, 1007, 1295, 1453


def driver_with(data, name):
    """The driver set with a description of the colour model in place of the model's."""
    folder = os.path.join(work, name)
    shutil.copytree(driver_set, folder)
    shutil.copy(os.path.join(test_dir, data), os.path.join(folder, "ZEPLOR_D.XQF"))
    return winpath(folder)


def printed(dm, name):
    spool = os.path.join(work, name + ".prn")
    host("print", winpath(os.path.abspath(sample)), winpath(spool), "--devmode", winpath(dm))
    return open(spool, "rb").read()


def lightness(job, name):
    folder = os.path.join(work, name + "-sheets")
    os.mkdir(folder)
    sheets = render_sheets(job, folder)
    total = sum(sum(pixels) for _, _, pixels in sheets)
    return total / sum(len(pixels) for _, _, pixels in sheets)


try:
    host("install", PRINTER, "--driver-set", driver_with("ZEPLOR_D_COLOR.XQF", "colour"))
    quality = str(user.pages()["Quality"])

    # The defaults, printed as they are.
    plain_dm = os.path.join(work, "plain.dm")
    host("drive", PRINTER, "--page", quality, "--devmode", winpath(plain_dm), "ok")

    # The custom colour matching, its dialog: images in "Match", graphics
    # following the images; then the brightness at its lightest.
    dm, oem = os.path.join(work, "custom.dm"), os.path.join(work, "custom.oem")
    out = host("drive", PRINTER, "--page", quality, "--devmode", winpath(dm), "--oemdev", winpath(oem),
               "%d:text=Custom" % MATCH,
               "%d:dialog=1354:text=Match (Absolute Colorimetric);1477:check=1;ok" % SETTING,
               "%d:dialog=%d:type=15;ok" % (COLOUR_ADJUST, BRIGHTNESS_EDIT), "ok")
    print(out, end="")
    expect("dialog action failed" not in out and out.count("dialog pressed ok") == 2,
           "the Color Setting dialog shows the data file's intents and takes the choices; OK closes it")
    record = open(oem, "rb").read()
    print("stored: matching", record[COLOR_MATCH], "image intent", record[IMAGE_INTENT], "graphics intent",
          record[GRAPHICS_INTENT], "graphics follow", record[GRAPHICS_FOLLOW], "brightness",
          struct.unpack_from("b", record, BRIGHTNESS)[0])
    expect(record[COLOR_MATCH] == 8, "the custom colour matching is stored")
    expect(record[IMAGE_INTENT] == 3, "the images' intent Match is stored")
    expect(record[GRAPHICS_FOLLOW] == 1 and record[GRAPHICS_INTENT] == 3,
           "graphics follow the images: their intent is the images'")
    expect(struct.unpack_from("b", record, BRIGHTNESS)[0] == 15, "the brightness +15 is stored")

    job, plain = printed(dm, "custom"), printed(plain_dm, "plain")
    ps = job[job.find(b"%!PS-Adobe"):].decode("latin-1")
    for snippet, what in (("/ImageIntent (Match)", "the images' intent"),
                          ("/GraphicsIntent (Match)", "the graphics' intent"),
                          ("/GraphicsFollow (Image)", "graphics following the images"),
                          ("{0.15 add dup 1 gt {pop 1} if} bind settransfer", "the brightness +15")):
        expect(snippet in ps, "the job's page set-up carries %s" % what)
    plain_ps = plain[plain.find(b"%!PS-Adobe"):].decode("latin-1")
    expect("/ImageIntent (Match)" not in plain_ps and "0.15 add" not in plain_ps,
           "the default job carries neither")
    bright, normal = lightness(job, "custom"), lightness(plain, "plain")
    print("mean sheet value: brightness +15 %.2f, default %.2f" % (bright, normal))
    expect(bright > normal + 1, "Ghostscript draws the brighter job lighter")

    # Help asks for the dialog's topic; Cancel keeps nothing of what was set.
    _, trace = user.host_traced("drive", PRINTER, "--page", quality, "%d:text=Custom" % MATCH,
                                "%d:dialog=9:click=1;cancel" % SETTING, "cancel", env=HELP_TRACE)
    expect(asked_topics(trace) == [6610], "Help asks for topic 6610 (asked: %s)" % asked_topics(trace))
    cancelled = os.path.join(work, "cancel.oem")
    host("drive", PRINTER, "--page", quality, "--oemdev", winpath(cancelled), "%d:text=Custom" % MATCH,
         "%d:dialog=1354:text=Match (Absolute Colorimetric);cancel" % SETTING, "ok")
    expect(open(cancelled, "rb").read()[IMAGE_INTENT] != 3, "Cancel puts the images' intent back")

    # Every template of the family, as the colour Quality page of an outside
    # caller opens it, per colour-setting type (a variant of the colour
    # model). Printers of one driver share its files: each type's printer is
    # installed right before its rows. With the document session the dialog
    # is filled and every text fits at 96 and 120 dpi. Without a session (an
    # application that shows the page with no property sheet behind it, on
    # settings of its own kept with the custom colour matching) the dialog
    # opens on them, every setting read-only, and its texts fit too: F1 there
    # asks the printer the caller names for the clip test.
    TYPES = [("ZEPLOR_D_COLOR.XQF", 1, (122, 123)), ("ZEPLOR_D_COLOR2.XQF", 2, (124, 125)),
             ("ZEPLOR_D_COLOR3.XQF", 3, (128, 123)), ("ZEPLOR_D_COLOR4.XQF", 4, (2505, 2506)),
             ("ZEPLOR_D_COLOR5.XQF", 5, (2507, 2508)), ("ZEPLOR_D_COLOR6.XQF", 6, (2529, 2530))]
    for data, kind, templates in TYPES:
        printer = "%s %d" % (PRINTER, kind)
        host("install", printer, "--driver-set", driver_with(data, "type%d" % kind))
        custom = os.path.join(work, "custom-%d.oem" % kind)
        host("outside", printer, "105", "Prc_DocQualityProc", "--session", "document", "%d:text=Custom" % MATCH,
             "--oemdev", winpath(custom), "ok")
        out = host("outside", printer, "105", "Prc_DocQualityProc", "--session", "empty", "--record",
                   winpath(custom), "%d:dialog=ok" % SETTING, "cancel", check=False)
        expect("dialog opened by %d:click=1 closed" % SETTING in out and "dialog action failed" not in out,
               "template %d (type %d) opens without a session on the caller's settings" % (templates[1], kind))
        for dpi in (96, 120):
            set_dpi(wine_run, dpi)
            sessions = (("document", templates[0], ["%d:text=Custom" % MATCH]),
                        ("empty", templates[1], ["--record", winpath(custom)]))
            for session, template, opening in sessions:
                out = host("outside", printer, "105", "Prc_DocQualityProc", "--session", session, *opening,
                           "%d:dialog=cliptest=3;cancel" % SETTING, "cancel", check=False)
                runs = measured(out)
                lines = next(iter(runs.values()), None) if len(runs) == 1 else None
                if lines is None:
                    print(out)
                # Its combos are filled: their items are measured beside the labels.
                items = [line for line in lines or [] if " -- " in line]
                expect(lines is not None and len(items) > 0 and not cut_lines(lines),
                       "template %d (type %d, %s session) at %d dpi: every text fits (%d measured, %d items)" %
                       (template, kind, session, dpi, len(lines or []), len(items)))
                if session == "empty":
                    # The template without a session has no profile buttons.
                    expect(not any(button in line for line in lines or []
                                   for button in ('"Manage Profiles..."', '"Download Manager"')),
                           "template %d (type %d) is the one without the profile buttons" % (template, kind))
        set_dpi(wine_run, 96)
finally:
    set_dpi(wine_run, 96)
    shutil.rmtree(work, ignore_errors=True)

if user.failures:
    raise SystemExit("%d check(s) failed" % len(user.failures))
print("the Color Setting dialogs store and print what a user sets and fit at 96 and 120 dpi")
