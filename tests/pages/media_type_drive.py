"""The three Media Type Setting dialogs as a user meets them under Wine: the
device library's hook opens them from the larger Configure template (156)
that an application outside the driver shows (`zeplorhost outside --hook
156`). The model's media dialog kind picks the dialog: the model itself
opens the one with all six settings (155); the test-only data variants
ZEPLOR_D_MEDIATEXTS (worded its own way) and ZEPLOR_D_MEDIATYPE3 open the one
without the weight (165) and the one with size, direction and type only (166). For each: the
tray list shows the columns of its kind, each setting's text in its own
column; labels, column titles and buttons read as the data file words them; what is set for tray 2 is in the tray row the caller stores after
OK, and Cancel puts every value back; a user who may not change settings
finds the list and the settings greyed; Help asks for the dialog's topic;
its texts fit at 96 and at 120 dpi."""
import os
import shutil
import struct
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from clip_lines import cut_lines, measured, set_dpi  # noqa: E402
from help_topics import HELP_TRACE, asked_topics  # noqa: E402
from host_batch import host_each  # noqa: E402
from sheet_user import SheetUser, winpath  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
share_wine_session(wine_run)
work = tempfile.mkdtemp(prefix="mediatype-", dir=test_dir)
TRAY2 = 48  # DEVOPTION tray row 1 (Tray 2): 48 bytes each
# The settings a user changes for tray 2: combo box, the text chosen, the
# tray row's field (offset in the row, format), the value the text stands
# for, and the column the list shows it in.
SETTINGS = {
    "size": (1860, "A3", 36, "<h", 8, "Paper Size"),
    "direction": (1862, "Landscape", 38, "<h", 2, "Orientation"),
    "type": (1003, "Thick Paper 1", 40, "<h", 259, "Media Type"),
    "weight": (1086, "91-105 g/m2", 42, "<h", 3, "Weight"),
    "colour": (1091, "Yellow", 44, "<h", 2, "Color"),
    "hole": (1094, "Pre-punched", 46, "B", 1, "Pre-punched"),
}
# Each kind: its data file (None: the model's own), the settings its
# dialog holds, in the order of the list's columns after Tray, the column
# titles its data words otherwise, and texts the dialog shows from its data
# (the first variant words a label, a column and a button its own way).
KINDS = [
    ("155", None, ["size", "direction", "type", "weight", "colour", "hole"], {}, ["Media Type", "Help"]),
    ("165", "ZEPLOR_D_MEDIATEXTS.XQF", ["size", "direction", "type", "colour", "hole"], {"colour": "Paper Color"},
     ["Kind of Paper", "Help Topics"]),
    ("166", "ZEPLOR_D_MEDIATYPE3.XQF", ["size", "direction", "type"], {}, ["Media Type", "Help"]),
]
HELP_TOPIC = 7300
failures = []


def listed_trays(out):
    """The trays the tray list's report names, in its order."""
    return [line.split(": ", 1)[1].split("|")[0].strip() for line in out.splitlines()
            if line.startswith("list 1844 row ") and ": " in line]


def cells(out):
    """The tray list's report lines: the columns, and the cells of tray 2."""
    columns, tray2 = None, None
    for line in out.splitlines():
        if line.startswith("list 1844 ") and ", columns:" in line:
            columns = [c.strip() for c in line.split(", columns:", 1)[1].split("|")]
        elif line.startswith("list 1844 row ") and ": " in line:
            row = [c.strip() for c in line.split(": ", 1)[1].split("|")]
            if row[0] == "Tray 2":
                tray2 = row
    return columns, tray2


try:
    for template, data_file, held, titles, texts in KINDS:
        user = SheetUser(wine_run, "lumero M5X Media %s" % template)
        expect = user.expect
        folder = driver_set
        if data_file is not None:
            folder = os.path.join(work, template)
            shutil.copytree(driver_set, folder)
            shutil.copy(os.path.join(test_dir, data_file), os.path.join(folder, "ZEPLOR_D.XQF"))
            folder = winpath(folder)
        user.host("install", user.printer, "--driver-set", folder)
        # Tray 2 installed, trays 3 and 4 not (as delivered): the dialog
        # offers the trays the printer has.
        user.host("devoption", user.printer, "OpInTray2=EnaOpInTray2")
        stored = os.path.join(work, "devoption-%s.bin" % template)

        def page(*steps, record=stored):
            return ["outside", user.printer, "156", "Prc_PrnDeviceOptionProc", "--session", "printer", "--hook", "156",
                    "--devoption", winpath(record), *steps, "ok"]

        def stored_record(record=stored):
            return open(record, "rb").read() if os.path.exists(record) else b""

        def configure(*steps, env=None):
            if os.path.exists(stored):
                os.remove(stored)
            out, err = user.host_traced(*page(*steps), check=False, env=env)
            return out, err, stored_record()

        def configure_each(*drives):
            """The drives in one run of the host stand-in, in their order:
            (report, stored DEVOPTION) each."""
            records = [os.path.join(work, "devoption-%s-%d.bin" % (template, i)) for i in range(len(drives))]
            for record in records:
                if os.path.exists(record):
                    os.remove(record)
            done = host_each(wine_run, test_dir, [page(*steps, record=record) for steps, record in zip(drives, records)])
            return [(out, stored_record(record)) for (_, out), record in zip(done, records)]

        def tray2(data, name):
            _, _, offset, form, _, _ = SETTINGS[name]
            return struct.unpack_from(form, data, TRAY2 + offset)[0] if len(data) == 968 else None

        # Tray 2 first gets the first entry of every setting, each unlike the
        # values chosen below (OK saves the printer's tray rows, so a run
        # starts from what the last one left). Then the settings chosen and
        # cancelled, chosen and accepted; the settings the kind lacks looked
        # for; and the dialog of a user who may not change document
        # settings: one run of the host stand-in, the drives in this order.
        reset = ";".join(["1844:row=Tray 2"] + ["%d:select=0" % SETTINGS[n][0] for n in held] + ["ok"])
        choose = ["%d:text=%s" % (SETTINGS[n][0], SETTINGS[n][1]) for n in held]
        presses = ("cancel", "ok")
        lacking = sorted(set(SETTINGS) - set(held))
        drives = ([["1847:dialog=" + reset]] +
                  [["1847:dialog=" + ";".join(["1844:row=Tray 2"] + choose + ["1844:cells=report", press])]
                   for press in presses] +
                  [["1847:dialog=1844:row=Tray 1;%d:select=0;cancel" % SETTINGS[name][0]] for name in lacking] +
                  [["--read-only", "1847:dialog=1844:cells=report;%d:select=0;cancel" % SETTINGS[held[-1]][0]]])
        done = configure_each(*drives)
        _, before = done[0]
        expect(all(tray2(before, n) not in (None, SETTINGS[n][4]) for n in held),
               "dialog %s: tray 2 starts unlike what is chosen (%s)" % (template, [tray2(before, n) for n in held]))
        for press, (out, after) in zip(presses, done[1:]):
            expect("dialog opened by 1847:click=1 closed" in out and "failed" not in out and "no control" not in out,
                   "dialog %s opens from the Configure page, takes every setting and closes with %s" %
                   (template, press))
            trays = listed_trays(out)
            expect("Tray 2" in trays and "Tray 3" not in trays and "Tray 4" not in trays,
                   "dialog %s offers the installed trays only (%s)" % (template, trays))
            columns, row = cells(out)
            expect(columns == ["Tray"] + [titles.get(n, SETTINGS[n][5]) for n in held],
                   "dialog %s lists the columns of its kind (%s)" % (template, columns))
            expect(row == ["Tray 2"] + [SETTINGS[n][1] for n in held],
                   "dialog %s shows each setting of tray 2 in its own column (%s)" % (template, row))
            expect("list 1844 columns past its width" not in out,
                   "dialog %s: with tray 2's settings chosen every column stands within the list" % template)
            for name in held:
                want = SETTINGS[name][4] if press == "ok" else tray2(before, name)
                expect(tray2(after, name) == want, "dialog %s, %s: tray 2's %s is %s (stored: %s)" %
                       (template, press, name, want, tray2(after, name)))
        # The settings the kind lacks are not in its dialog.
        for name, (out, _) in zip(lacking, done[1 + len(presses):]):
            expect("no control %d" % SETTINGS[name][0] in out,
                   "dialog %s holds no %s setting" % (template, name))
        # A user who may not change document settings sees the trays' paper
        # but cannot change it.
        out, _ = done[-1]
        expect("list 1844 disabled" in out and "control %d cannot be used" % SETTINGS[held[-1]][0] in out,
               "dialog %s without the right to change settings: its list and settings are greyed" % template)
        out, trace, _ = configure("1847:dialog=9:click=1;cancel", env=HELP_TRACE)
        expect(asked_topics(trace) == [HELP_TOPIC],
               "Help in dialog %s asks for topic %d (asked: %s)" % (template, HELP_TOPIC, asked_topics(trace)))
        for dpi in (96, 120):
            set_dpi(wine_run, dpi)
            out, _, _ = configure("1847:dialog=cliptest=3;cancel")
            runs = measured(out)
            lines = next(iter(runs.values()), None) if len(runs) == 1 else None
            expect(lines is not None and len(lines) > 0 and not cut_lines(lines),
                   "dialog %s at %d dpi: every text measured fits (%s)" % (template, dpi, len(lines or [])))
            shown = [t for t in texts if any('"%s"' % t in line for line in lines or [])]
            expect(shown == texts, "dialog %s shows the texts of its data file %s (found %s)" % (template, texts, shown))
        set_dpi(wine_run, 96)
        failures += user.failures
finally:
    set_dpi(wine_run, 96)
    shutil.rmtree(work, ignore_errors=True)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("the three Media Type Setting dialogs keep what a user sets, put it back on Cancel, answer Help and fit")
