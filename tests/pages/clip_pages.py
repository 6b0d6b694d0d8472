"""The clip test of the document pages and their dialogs as a translator runs
it, at 96 and at 120 dpi under Wine: with the printer's "ClipTest" set and
left Shift, Ctrl and Alt held, Help on a page (F1 in a dialog) measures every
text of its controls in their fonts and writes a line per text to the
debugger. Every page and dialog is measured, and no text may be cut."""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from clip_lines import cut_lines, measured, set_dpi  # noqa: E402
from sheet_user import page_titles  # noqa: E402
from page_dialogs import DIALOGS  # noqa: E402
from host_batch import host_each  # noqa: E402
from wine_session import share_wine_session  # noqa: E402
from wine_program import run_wine  # noqa: E402

wine_run, test_dir, driver_set = sys.argv[1:4]
share_wine_session(wine_run)
PRINTER = "lumero M5X Clip"
MODE = "3"  # every text, detailed
failures = []

# Dialogs opened from a dialog: the page, the page actions that open the
# outer dialog ("dialog=" steps, then the action that opens it) and, through
# it, the measured one ("|" parts the inner steps). Easy Set Option Setting
# opens for a preset of the user's own, saved first (kept from an earlier
# run, the save is refused as a duplicate and cancelled).
NESTED = [
    ("Basics", lambda dpi: ["dialog=1901:type=Clip %d;1904:check=0;ok" % dpi, "1133:click=1",
                            "dialog=1907:text=Clip %d;1913:dialog=1920:check=1|cliptest=%s|cancel;cancel" % (dpi, MODE),
                            "1134:click=1"], "Easy Set Option Setting"),
]
# Edit Easy Set with its Setting List open, on each of its tabs, for a
# shipped preset (its options keep the paper, copies and lists, whose rows
# say so): every caption, value and column title whole.
NESTED += [("Basics", lambda dpi, tab=tab: ["1132:text=Stapled report",
                                             "dialog=1914:click=1;1915:select=%d;cliptest=%s;cancel" % (tab, MODE),
                                             "1134:click=1"], "Edit Easy Set") for tab in range(6)]


def run(*args):
    result = run_wine([wine_run, *args], cwd=test_dir, capture_output=True, timeout=300)
    return result.returncode, result.stdout.decode("utf-8", "replace").replace("\r", "")


def host(*args):
    code, out = run("zeplorhost.exe", *args)
    if code != 0:
        raise SystemExit("zeplorhost %s failed (%d):\n%s" % (" ".join(args), code, out))
    return out


def expect(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def check(runs, name, dpi, by_title=False):
    """A page's run is found by its title; a dialog's run is the one run of
    its drive, whatever caption the model's data gives it, unless it must be
    found by its title (a dialog opened through another)."""
    lines = runs.get(name) if by_title or name in runs or len(runs) != 1 else next(iter(runs.values()))
    expect(lines is not None, "%s is measured at %d dpi" % (name, dpi))
    if lines is None:
        return
    cut = cut_lines(lines)
    expect(len(lines) > 0 and not cut,
           "%s at %d dpi: %d texts measured, %d cut" % (name, dpi, len(lines), len(cut)))


host("install", PRINTER, "--driver-set", driver_set)
titles = page_titles(host("pages", PRINTER, "--titles"))
try:
    for dpi in (96, 120):
        set_dpi(wine_run, dpi)
        # The pages in one sheet, turned to one after the other as a user does;
        # their runs come in that order.
        pages = ("Basics", "Layout", "Finish", "Cover Page", "Other", "Watermarks/Forms", "Quality")
        turns = [step for page in pages for step in ("page=%d" % titles[page], "cliptest=" + MODE)]
        sheet = ["drive", PRINTER, *turns, "cancel"]
        # The Layout page with a booklet chosen, which shows its longest hint.
        booklet = ["drive", PRINTER, "--page", str(titles["Layout"]), "1286:text=Booklet", "cliptest=" + MODE, "cancel"]
        dialogs = [["drive", PRINTER, "--page", str(titles[page]), *setup, "dialog=cliptest=%s;cancel" % MODE, opener,
                    "cancel"] for page, setup, opener, _, _ in DIALOGS]
        nested = [["drive", PRINTER, "--page", str(titles[page]), *openers(dpi), "cancel"] for page, openers, _ in NESTED]
        # Every drive of this resolution in one run of the host stand-in.
        done = host_each(wine_run, test_dir, [sheet, booklet] + dialogs + nested)
        for args, (code, out) in zip((sheet, booklet), done):
            if code != 0:
                raise SystemExit("zeplorhost %s failed (%s):\n%s" % (" ".join(args), code, out))
        runs = measured(done[0][1])
        if len(runs) == len(pages):
            runs = dict(zip(pages, runs.values()))
        for page in pages:
            check(runs, page, dpi, by_title=True)
        check(measured(done[1][1]), "Layout", dpi)
        for (_, _, _, dialog, _), (code, out) in zip(DIALOGS, done[2:]):
            if code != 0:
                print(out)
            check(measured(out), dialog, dpi)
        for (_, _, dialog), (code, out) in zip(NESTED, done[2 + len(DIALOGS):]):
            runs = measured(out)
            if dialog not in runs:
                print(out)
            check(runs, dialog, dpi, by_title=True)
finally:
    set_dpi(wine_run, 96)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("every text of the pages and their dialogs fits at 96 and 120 dpi")
