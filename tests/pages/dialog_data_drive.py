"""Dialogs show what the device data says, under Wine, on a printer of the
model's test variants: the buttons every dialog shares take their texts from
the data (the variant rewords Cancel and Restore Defaults, and each dialog
the pages open shows the variant's word on its Cancel button, each page of
the Copy Protect dialog on its Default button), and a combo's unavailable item tells its reason while
the list is dropped (the variant's rules keep the circle frame from bold
italic watermark text, bitmap fonts from the download format, and one item
from each list that holds a dialog's own rows or plain values)."""
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from host_batch import host_each  # noqa: E402
from page_dialogs import DIALOGS  # noqa: E402
from sheet_user import SheetUser, page_titles, winpath  # noqa: E402

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
WORD = "Go Back"
DEFAULT_WORD = "Start Over"
user = SheetUser(wine_run, "lumero M5X Dialog Data")
work = tempfile.mkdtemp(prefix="dialogdata-", dir=test_dir)
folder = os.path.join(work, "driver")
shutil.copytree(driver_set, folder)
shutil.copy(os.path.join(test_dir, "ZEPLOR_D_DIALOGTEXTS.XQF"), os.path.join(folder, "ZEPLOR_D.XQF"))
shutil.copy(os.path.join(test_dir, "ZEPLOR_C_DIALOGTIPS.XQF"), os.path.join(folder, "ZEPLOR_C.XQF"))
user.host("install", user.printer, "--driver-set", winpath(folder))
# The dialogs whose lists hold their own rows or plain values open on a
# printer of the variant that has them all: numbering, the full copy-protect
# dialog, forms held in the device and the colour profiles.
TIPS_PRINTER = "lumero M5X Dialog Tips"
tips_folder = os.path.join(work, "tipsdriver")
shutil.copytree(folder, tips_folder)
shutil.copy(os.path.join(test_dir, "ZEPLOR_D_DIALOGTIPS.XQF"), os.path.join(tips_folder, "ZEPLOR_D.XQF"))
user.host("install", TIPS_PRINTER, "--driver-set", winpath(tips_folder))
# With the memory card installed the form location can be chosen.
user.host("devoption", TIPS_PRINTER, "OpMemoryCard1=EnaOpMemoryCard1COK")
titles = user.pages()

REPORT = "2:caption=report;cancel"
# The sheet's dialogs (the Version dialog has only its Close button), and
# those of the stamps that the full Watermarks/Forms page (104) opens as an
# application outside the driver shows it.
STAMPS = "outside", user.printer, "104", "Prc_DocWOProc", "--session", "document"
TIPS_STAMPS = ["outside", TIPS_PRINTER, "104", "Prc_DocWOProc", "--session", "document"]
runs = [(dialog, ["drive", user.printer, "--page", str(titles[page]), *setup, "dialog=" + REPORT, opener, "cancel"])
        for page, setup, opener, dialog, topic in DIALOGS if topic is not None]
runs += [("Header and Footer", [*STAMPS, "1202:check=1", "1162:dialog=" + REPORT, "cancel"]),
         ("Date/Time/Page", [*STAMPS, "2113:check=1", "2115:dialog=" + REPORT, "cancel"]),
         ("Date/Time Format", [*STAMPS, "2113:check=1", "2115:dialog=[2060:dialog=[%s];cancel]" % REPORT, "cancel"]),
         ("Copy Protect", [*STAMPS, "1164:check=1", "1166:dialog=[%s]" % REPORT, "cancel"]),
         ("Distribution Number of the header and footer",
          [*STAMPS, "1202:check=1", "1162:dialog=[2251:dialog=[%s];cancel]" % REPORT, "cancel"]),
         ("Overlay Information", ["drive", user.printer, "--page", str(titles["Watermarks/Forms"]),
                                  "1279:dialog=" + REPORT, "cancel"])]
# The other dialogs of the quality, watermark, overlay and stamp pages open on
# the second printer, the variant that has them all (with the same words).
tips_titles = page_titles(user.host("pages", TIPS_PRINTER, "--titles"))
TIPS_QUALITY = ["drive", TIPS_PRINTER, "--page", str(tips_titles["Quality"])]
runs += [("Color Adjustment", TIPS_QUALITY + ["1295:dialog=" + REPORT, "cancel"]),
         ("Color Setting", TIPS_QUALITY + ["1028:text=Custom", "1007:dialog=" + REPORT, "cancel"]),
         ("Color Profile Management", ["coladjust", TIPS_PRINTER, "--session", "document", "1528:dialog=[%s]" % REPORT,
                                       "cancel"]),
         ("Numbering", TIPS_STAMPS + ["2338:check=1", "2339:dialog=" + REPORT, "cancel"]),
         ("Overlay Information of forms in the device", TIPS_STAMPS + ["1279:dialog=" + REPORT, "cancel"]),
         ("Overlay Form Management", TIPS_STAMPS + ["1279:dialog=1143:dialog=[%s];cancel]" % REPORT, "cancel"]),
         ("Copy Protect pattern colour",
          TIPS_STAMPS + ["1164:check=1", "1166:dialog=[2125:select=1;2158:dialog=[%s];cancel]" % REPORT, "cancel"]),
         ("Copy Protect stamp colour", TIPS_STAMPS + ["1164:check=1", "1166:dialog=[2125:select=1;2148:click=1;"
                                                      "2164:dialog=[%s];cancel]" % REPORT, "cancel"]),
         ("Distribution Number of the copy protection",
          TIPS_STAMPS + ["1164:check=1", "1166:dialog=[2135:check=1;2138:dialog=[%s];cancel]" % REPORT, "cancel"])]
# The Copy Protect dialog's two pages and the colour-adjust view's pages have
# no Cancel of their own: their Default button takes the common word (which
# the variant leaves to the Copy Protect pages).
PAGE_REPORT = "1032:caption=report"
page_runs = [("Copy Protect, print items page", [*STAMPS, "1164:check=1", "1166:dialog=[%s;cancel]" % PAGE_REPORT,
                                                 "cancel"]),
             ("Copy Protect, composite method page (reduced)",
              [*STAMPS, "1164:check=1", "1166:dialog=[2125:select=1;%s;cancel]" % PAGE_REPORT, "cancel"]),
             ("Copy Protect, composite method page",
              TIPS_STAMPS + ["1164:check=1", "1166:dialog=[2125:select=1;%s;cancel]" % PAGE_REPORT, "cancel"])]
# The colour-adjust view's pages, each tab in turn (the view's frame and its
# Cancel are the application's own).
page_runs += [("Colour-adjust view, tab %d" % tab,
               ["coladjust", TIPS_PRINTER, "--session", "document", "page=%d" % tab, PAGE_REPORT, "cancel"])
              for tab in range(3)]
# A combo's unavailable item tells its reason while its list is dropped on
# it: the model's test rules keep the Edit Watermark dialog's circle frame
# from bold italic text (with regular text it has no tip), and bitmap fonts
# out of the Font Setting dialog's download list; on the second printer one
# item of each list that holds the dialog's own rows (Numbering, the Copy
# Protect dialog's two pages) or plain location codes (the form and profile
# management dialogs, where a new entry makes the location choosable), and
# the Copy Protect dialog's stamp string list (fixed and device strings of
# the same values in one list: the fixed DRAFT string). Each
# row: the drive that opens the dialog and drops the list (at %s), the
# list, the item and its reason (None: no tip).
WATERMARK = ["drive", user.printer, "--page", str(titles["Watermarks/Forms"]), "1208:check=1"]
TIPS = [
    ("Edit Watermark", WATERMARK + ["1255:dialog=1352:text=Bold Italic;%s;cancel"], 1692, "Circle",
     "A circle does not frame bold italic text on this model."),
    ("Edit Watermark, regular text", WATERMARK + ["1255:dialog=1352:text=Regular;%s;cancel"], 1692, "Circle", None),
    ("Font Setting", ["drive", user.printer, "--page", str(titles["Quality"]), "1301:dialog=%s;cancel"], 1491,
     "Bitmap", "Bitmap fonts are not sent to this model."),
    ("Numbering", TIPS_STAMPS + ["2338:check=1", "2339:dialog=%s;cancel"], 1708, "First Page Only",
     "Numbering prints on every page on this model."),
    ("Copy Protect, print items", TIPS_STAMPS + ["1164:check=1", "1166:dialog=%s;cancel"], 2142, "Large",
     "Large text is not printed by this model's copy protection."),
    ("Copy Protect, stamp string", TIPS_STAMPS + ["1164:check=1", "1166:dialog=2128:check=1;%s;cancel"], 2129,
     "DRAFT", "The DRAFT stamp is not printed by this model."),
    ("Copy Protect, composite method", TIPS_STAMPS + ["1164:check=1", "1166:dialog=2125:select=1;%s;cancel"], 2151,
     "Raised Background", "A raised background is not printed by this model."),
    ("Overlay Form Management",
     TIPS_STAMPS + ["1279:dialog=1143:dialog=[1569:click=1;1572:type=FORM1;%s;cancel];cancel"], 1619,
     "Memory Card", "Forms are not kept on the memory card of this model."),
    ("Color Profile Management",
     ["coladjust", TIPS_PRINTER, "--session", "document", "1528:dialog=[1540:click=1;1543:type=a.icc;%s;cancel]"],
     1624, "Memory Card", "Profiles are not kept on the memory card of this model."),
]
tip_drives = [drive[:-1] + [drive[-1] % ("%d:droptip=%s" % (combo, item)), "cancel"]
              for _, drive, combo, item, _ in TIPS]
done = host_each(wine_run, test_dir, [args for _, args in runs] + [args for _, args in page_runs] + tip_drives)
for (dialog, _), (_, out) in zip(runs, done):
    shown = re.findall(r'^text 2: "(.*)"$', out, re.M)
    if shown[-1:] != [WORD]:
        print(out, end="")
    user.expect(shown[-1:] == [WORD], "%s shows \"%s\" on its Cancel button (%s)" % (dialog, WORD, shown))
for (dialog, _), (_, out) in zip(page_runs, done[len(runs):]):
    shown = re.findall(r'^text 1032: "(.*)"$', out, re.M)
    if shown != [DEFAULT_WORD]:
        print(out, end="")
    user.expect(shown == [DEFAULT_WORD], "%s shows \"%s\" on its Default button (%s)" % (dialog, DEFAULT_WORD, shown))
for (dialog, _, combo, item, reason), (_, out) in zip(TIPS, done[len(runs) + len(page_runs):]):
    told = re.findall(r"^tip: (.*)$", out, re.M)
    dropped = "dropped %d" % combo in out
    if not dropped or told != ([reason] if reason else []):
        print(out, end="")
    user.expect(dropped and told == ([reason] if reason else []),
                "%s: the list %d dropped on \"%s\" tells %s (told %s)" % (dialog, combo, item, reason, told))

if user.failures:
    raise SystemExit("%d check(s) failed" % len(user.failures))
