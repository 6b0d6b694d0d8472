"""What a person gives the host stand-in on its command line, and the printer
a print is a job of.

  settings       a setting given twice (copies=1 copies=2) is refused, by
                 print and by an application's job, and nothing is written;
                 copies typed as 1e3, 3x or 3.5 are refused as abc is;
                 wmdraft=1 prints the printer's DRAFT watermark, and a
                 watermark the sheet replaces is noted with that cause;
  spool paths    a device's name (NUL, CON, COM1, nul.prn, a folder's
                 NUL.prn) and a path longer than 259 characters are refused
                 with that cause, by print and by job; copies and a
                 password typed beyond what their fields hold are told so;
  settings files the same names refused by settings export and import with
                 that cause; a name the system's code page cannot carry
                 (an omega, Japanese) is refused with that cause and no
                 look-alike file is written or read;
  printer        print --printer P is a job of P: the secure-print password
                 typed in P's User Setting is the one its jobs send, by print
                 as by an application's job, and a password given on the
                 command line for another printer stays with that printer."""
import os
import shutil
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Command Line"
OTHER = "lumero M5X Command Line Other"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, render_sheets, winpath  # noqa: E402

# The Basic page's output method and User Setting button, the dialog's password.
OUTPUT_METHOD, USER_SETTING, PASSWORD = "1138", "1285", "2027"
WATERMARKS_PAGE, WATERMARK, WATERMARK_LIST = 4, "1208", "1280"  # the Watermarks page, its box and list
DEVICE = "the name is a device's, not a file's"
TOO_LONG = "the path is longer than 259 characters"
CODE_PAGE = "the file name holds a character the system's code page cannot carry"

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
work = tempfile.mkdtemp(prefix="commandline-", dir=test_dir)
document = winpath(os.path.abspath(sample))


def sheets(spool, name):
    folder = os.path.join(work, "gs-" + name)
    os.makedirs(folder)
    return render_sheets(open(spool, "rb").read(), folder)


def refused(args, cause, what):
    out = host(*args, check=False)
    print(out, end="")
    expect(cause in out and "printed" not in out.replace("printed as", ""), "%s: refused, '%s'" % (what, cause))


try:
    for name in (PRINTER, OTHER):
        host("install", name, "--driver-set", driver_set)
    # Normal print, as a run before may have left secure print kept.
    host("drive", PRINTER, "--kept", "--page", "0", "%s:text=Normal Print" % OUTPUT_METHOD, "ok")

    # Settings.
    spool = os.path.join(work, "twice.prn")
    for verb in (["print", document, winpath(spool), "--printer", PRINTER], ["job", PRINTER, document, winpath(spool)]):
        refused(verb + ["copies=1", "copies=2"], "the setting copies is given a second time (first as copies=1)",
                "%s with copies given twice" % verb[0])
        expect(not os.path.exists(spool), "%s with copies given twice: nothing written" % verb[0])
    for typed in ("1e3", "3x", "3.5", "abc"):
        refused(["print", document, winpath(spool), "--printer", PRINTER, "copies=" + typed], "bad value in copies=",
                "copies=%s on the command line" % typed)
        out = host("drive", PRINTER, "--page", "0", "--devmode", winpath(os.path.join(work, "typed.dm")),
                   "1011:type=" + typed, "ok", check=False)
        expect("Enter a number of copies" in out and "pressed ok: sheet result 1" not in out,
               "copies typed as %s in the Basic page: refused with the range" % typed)
    # Typed key by key beyond what the field holds: the field keeps 1200 of
    # 12000, and the range is shown as the fifth digit is refused.
    out = host("drive", PRINTER, "--page", "0", "--devmode", winpath(os.path.join(work, "keys.dm")),
               "1011:keys=12000", "ok", check=False)
    expect("Enter a number of copies" in out, "copies typed key by key as 12000: the range is shown")
    # Nine digits typed into the secure-print password, which takes eight:
    # the rule is shown as the ninth is refused.
    out = host("drive", PRINTER, "--page", "0", "%s:dialog=%s:keys=123456789;cancel" % (USER_SETTING, PASSWORD),
               "cancel", check=False)
    expect("Enter from 4 to 8 characters" in out, "a password typed key by key beyond 8 digits: the rule is shown")

    # wmdraft=1 on a printer is the DRAFT of its watermark list, as a person
    # chooses it on the Watermarks page: no note, and the sheets are those of
    # that choice kept in the printing preferences.
    spool = os.path.join(work, "wmdraft.prn")
    out = host("print", document, winpath(spool), "--printer", PRINTER, "wmdraft=1")
    print(out, end="")
    expect("wmdraft=1:" not in out, "wmdraft=1 prints without a note")
    drafted = sheets(spool, "wmdraft")
    out = host("print", document, winpath(spool), "--printer", PRINTER, "wmdraft=1", "wmsize=100")
    expect("wmsize=100: the watermark asked for is none of this printer's watermark list" in out,
           "a watermark changed from the list's is noted with that cause")
    for title, same in (("CONFIDENTIAL", False), ("DRAFT", True)):
        host("drive", PRINTER, "--kept", "--page", str(WATERMARKS_PAGE), WATERMARK + ":check=1",
             "%s:text=%s" % (WATERMARK_LIST, title), "ok")
        host("print", document, winpath(spool), "--printer", PRINTER)
        chosen = sheets(spool, title)
        expect((chosen[:1] == drafted[:1]) == same,
               "wmdraft=1 prints %s the watermark %s chosen in the sheet" % ("as" if same else "not as", title))
    host("drive", PRINTER, "--kept", "--page", str(WATERMARKS_PAGE), WATERMARK + ":check=0", "ok")

    # Spool paths.
    long_path = os.path.join(work, "P" * 250 + ".prn")
    for target, cause in (("NUL", DEVICE), ("CON", DEVICE), ("COM1", DEVICE), ("nul.prn", DEVICE),
                          ("C:\\windows\\NUL.prn", DEVICE), (winpath(long_path), TOO_LONG)):
        refused(["print", document, target, "--printer", PRINTER], cause, "print into %s" % target[-20:])
        refused(["job", PRINTER, document, target], cause, "job into %s" % target[-20:])

    # Settings files.
    long_file = winpath(os.path.join(work, "S" * 250 + ".vsf"))
    for target, cause in (("NUL", DEVICE), ("COM1.vsf", DEVICE), (long_file, TOO_LONG)):
        for operation in ("export", "import"):
            refused(["settings", operation, PRINTER, target], cause, "settings %s %s" % (operation, target[-20:]))
    # A name the system's code page cannot carry reaches the driver with "?"
    # in its place: refused with that cause, and no look-alike file is
    # written or read in its place (O.vsf for the omega).
    look_alike = os.path.join(work, "O.vsf")
    for name in ("\u03a9.vsf", "\u65e5\u672c.vsf"):
        target = winpath(os.path.join(work, name))
        refused(["settings", "export", PRINTER, target], CODE_PAGE, "settings export %s" % ascii(name))
        expect(not os.path.exists(look_alike) and not os.path.exists(os.path.join(work, name)),
               "settings export %s: no file written" % ascii(name))
    host("settings", "export", PRINTER, winpath(look_alike))
    refused(["settings", "import", PRINTER, winpath(os.path.join(work, "\u03a9.vsf"))], CODE_PAGE,
            "settings import of an absent \u03a9.vsf beside O.vsf")

    # The printer a print is a job of: the password typed in its User Setting.
    out = host("drive", PRINTER, "--kept", "--page", "0", "%s:dialog=%s:type=4711;ok" % (USER_SETTING, PASSWORD),
               "%s:text=Secure Print" % OUTPUT_METHOD, "ok")
    print(out, end="")
    expect("pressed ok: sheet result 1" in out, "secure print with 4711 kept in the printer's preferences")
    keys = {}
    for verb in ("job", "print"):
        spool = os.path.join(work, "secure-%s.prn" % verb)
        args = ["job", PRINTER, document, winpath(spool)] if verb == "job" else \
               ["print", document, winpath(spool), "--printer", PRINTER]
        out = host(*args, check=False)
        print(out, end="")
        values = pjl(open(spool, "rb").read()) if os.path.exists(spool) else {}
        keys[verb] = values.get("HOLDKEY")
        expect(values.get("HOLD") == "STORE" and keys[verb], "%s on the printer: a held job with its key" % verb)
    expect(keys["job"] == keys["print"], "print --printer sends the key of the password typed in the printer's sheet")
    # A password given for another printer stays there.
    other = os.path.join(work, "other.prn")
    host("print", document, winpath(other), "--printer", OTHER, "output=3", "password=1234")
    other_key = pjl(open(other, "rb").read()).get("HOLDKEY")
    again = os.path.join(work, "again.prn")
    host("print", document, winpath(again), "--printer", PRINTER)
    expect(other_key and other_key != keys["job"], "the other printer's job sends its own password's key")
    expect(pjl(open(again, "rb").read()).get("HOLDKEY") == keys["job"],
           "the first printer's job still sends the key of the password typed there")
finally:
    shutil.rmtree(work, ignore_errors=True)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("the command line's settings, paths and printer are taken as a person means them")
