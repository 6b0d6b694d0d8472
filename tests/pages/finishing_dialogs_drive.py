"""The Perfect Binding Setting (2308) and TAB image shift (2322) dialogs as a
user meets them under Wine, on a printer of the model with a perfect binder
and tab paper (the test-only data variant ZEPLOR_D_BINDERY: the model itself
has neither, so none of its pages opens them). Opened from the Finish page,
their controls set and OK pressed, the stored record holds the choices in both
units; their texts fit at 96 and at 120 dpi; Help asks for each one's topic."""
import os
import shutil
import struct
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from clip_lines import cut_lines, measured, set_dpi  # noqa: E402
from help_topics import HELP_TRACE, asked_topics  # noqa: E402
from sheet_user import SheetUser, winpath  # noqa: E402

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
user = SheetUser(wine_run, "lumero M5X Bindery")
work = tempfile.mkdtemp(prefix="bindery-", dir=test_dir)
# The driver set with the variant's description in place of the model's.
folder = os.path.join(work, "driver")
shutil.copytree(driver_set, folder)
shutil.copy(os.path.join(test_dir, "ZEPLOR_D_BINDERY.XQF"), os.path.join(folder, "ZEPLOR_D.XQF"))
user.host("install", user.printer, "--driver-set", winpath(folder))
finish = str(user.pages()["Finish"])
oemdev = os.path.join(work, "oemdev.bin")

# Each dialog: the Finish page's switch and button that open it, the steps a
# user takes in it, the record's bytes it stores (offset, format, name) with
# the values they must hold after OK, and its help topic.
DIALOGS = [
    ("Perfect Binding Setting", "2304:check=1", "2305:click=1",
     # Covers printed front and back (row 3) from tray 3, two-sided and
     # trimmed, a spine 0.500 inch wide: 12.7 mm.
     "2311:select=2;2313:select=2;2314:check=1;2315:check=1;1240:check=0;1241:check=1;2319:type=0.500",
     [(1529, "B", "cover mode", 3), (1530, "B", "cover tray", 3), (1531, "B", "cover two-sided", 1),
      (1532, "B", "cover trimmed", 1), (1533, "B", "unit", 1), (1534, "<h", "spine (0.1 mm)", 127),
      (1536, "<h", "spine (0.001 inch)", 500)], 22300),
    ("TAB ImageShift Setting", "2306:check=1", "2307:click=1",
     # 25.0 mm lies beyond the 20.0 mm the model's range allows: it is not
     # taken, and switching to inches brings the width to the limit, 0.787
     # inch (20.0 mm).
     "2325:type=25.0;1240:check=0;1241:check=1",
     [(1538, "B", "unit", 1), (1540, "<h", "width (0.1 mm)", 200), (1542, "<h", "width (0.001 inch)", 787)], 22400),
]
try:
    for name, switch, opener, steps, fields, topic in DIALOGS:
        out = user.host("drive", user.printer, "--page", finish, "--oemdev", winpath(oemdev), switch,
                        "dialog=%s;ok" % steps, opener, "ok")
        data = open(oemdev, "rb").read() if os.path.exists(oemdev) else b""
        user.expect("dialog pressed ok" in out and "failed" not in out and len(data) == 10592,
                    "%s opens from the Finish page, takes the steps and OK" % name)
        for offset, form, what, value in fields:
            got = struct.unpack_from(form, data, offset)[0] if len(data) == 10592 else None
            user.expect(got == value, "%s stores the %s as %s (stored: %s)" % (name, what, value, got))
        os.remove(oemdev)
        _, trace = user.host_traced("drive", user.printer, "--page", finish, switch, "dialog=9:click=1;cancel",
                                    opener, "cancel", env=HELP_TRACE)
        user.expect(asked_topics(trace) == [topic],
                    "Help in %s asks for topic %d (asked: %s)" % (name, topic, asked_topics(trace)))
    for dpi in (96, 120):
        set_dpi(wine_run, dpi)
        for name, switch, opener, _, _, _ in DIALOGS:
            runs = measured(user.host("drive", user.printer, "--page", finish, switch, "dialog=cliptest=3;cancel",
                                      opener, "cancel"))
            lines = next(iter(runs.values()), None) if len(runs) == 1 else None
            user.expect(lines is not None and len(lines) > 0 and not cut_lines(lines),
                        "%s at %d dpi: every text measured fits (%s)" % (name, dpi, len(lines or [])))
finally:
    set_dpi(wine_run, 96)
    shutil.rmtree(work, ignore_errors=True)

if user.failures:
    raise SystemExit("%d check(s) failed" % len(user.failures))
print("the Perfect Binding and TAB image shift dialogs store what a user sets, fit at 96 and 120 dpi and answer Help")
