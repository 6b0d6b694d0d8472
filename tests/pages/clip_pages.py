"""The clip test of the document pages and their dialogs as a translator runs
it, at 96 and at 120 dpi under Wine: with the printer's "ClipTest" set and
left Shift, Ctrl and Alt held, Help on a page (F1 in a dialog) measures every
text of its controls in their fonts and writes a line per text to the
debugger. Every page and dialog is measured, and no text may be cut."""
import re
import subprocess
import sys

wine_run, test_dir, driver_set = sys.argv[1:4]
PRINTER = "lumero M5X Clip"
MODE = "3"  # every text, detailed
failures = []

# Where each dialog opens: the page, what a user sets first so that the
# button is enabled, and the action that opens it.
DIALOGS = [
    ("Basics", [], "1287:click=1", "Paper Setting"),
    ("Basics", [], "1898:click=1", "Paper Settings - auto tray"),
    ("Basics", [], "1000:text=User Defined Size", "User Defined Paper"),
    ("Layout", ["1779:check=1", "1025:text=4 Pages per Sheet"], "1124:click=1", "Style Setting"),
]


def run(*args):
    result = subprocess.run([wine_run, *args], cwd=test_dir, capture_output=True, timeout=300)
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


def set_dpi(dpi):
    """The prefix's screen resolution; the Wine server restarts with it."""
    for key in (r"HKCU\Control Panel\Desktop", r"HKCC\Software\Fonts"):
        run("reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")
    subprocess.run(["wineserver", "-k"], check=False)


def measured(out):
    """Per banner name, the report lines of its run."""
    runs, current = {}, None
    for line in out.splitlines():
        if not line.startswith("clip: "):
            continue
        text = line[6:]
        banner = re.match(r"\*+ (.*?) (Start|Finish) +\*+$", text)
        if banner:
            current = banner.group(1) if banner.group(2) == "Start" else None
            if current:
                runs[current] = []
        elif current:
            runs[current].append(text)
    return runs


def check(runs, name, dpi):
    lines = runs.get(name)
    expect(lines is not None, "%s is measured at %d dpi" % (name, dpi))
    if lines is None:
        return
    cut = [line for line in lines if line.startswith("Check!!")]
    for line in cut:
        print("      cut: " + line)
    expect(len(lines) > 0 and not cut,
           "%s at %d dpi: %d texts measured, %d cut" % (name, dpi, len(lines), len(cut)))


host("install", PRINTER, "--driver-set", driver_set)
count = int(host("pages", PRINTER).strip().splitlines()[-1])
titles = {}
for index in range(count):
    out = host("drive", PRINTER, "--page", str(index), "cancel")
    titles[re.search(r"^page: (.*)$", out, re.M).group(1)] = index
try:
    for dpi in (96, 120):
        set_dpi(dpi)
        for page in ("Basics", "Layout", "Finish"):
            actions = ["cliptest=" + MODE]
            for where, setup, opener, _ in DIALOGS:
                if where == page:
                    actions += setup + ["dialog=cliptest=%s;cancel" % MODE, opener]
            out = host("drive", PRINTER, "--page", str(titles[page]), *actions, "cancel")
            runs = measured(out)
            check(runs, page, dpi)
            for where, _, _, dialog in DIALOGS:
                if where == page:
                    check(runs, dialog, dpi)
finally:
    set_dpi(96)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("every text of the pages and their dialogs fits at 96 and 120 dpi")
