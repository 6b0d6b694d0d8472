"""The sign-in dialogs of the Basic page as a user and a translator meet them
under Wine: the User Setting dialog (131), the user authentication dialog
(2171) and its authentication server dialog (2178) open from the page's
buttons; with the printer's "ClipTest" set and left Shift, Ctrl and Alt held,
F1 measures every text the dialog lists in its font, at 96 and at 120 dpi,
and no text may be cut; the middle-server dialog the same button opens on a
printer with an intervening authentication server likewise. Help pressed in each dialog reaches Wine's own help
viewer with the dialog's topic: the viewer's trace channel records the call."""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from clip_lines import cut_lines, measured, set_dpi  # noqa: E402
from help_topics import HELP_TRACE, asked_topics  # noqa: E402
from sheet_user import stored_passwords  # noqa: E402
from wine_program import run_wine  # noqa: E402

wine_run, test_dir, driver_set, signin_tests, with_device = sys.argv[1:6]
PRINTER = "lumero M5X Signin Dialogs"
MODE = "3"  # every text, detailed
USER_SETTING, AUTHENTICATION = "1285", "2170"
failures = []


def run(*args, env=None):
    result = run_wine([wine_run, *args], cwd=test_dir, capture_output=True, timeout=300, env=env)
    return (result.returncode, result.stdout.decode("utf-8", "replace").replace("\r", ""),
            result.stderr.decode("utf-8", "replace").replace("\r", ""))


def host(*args, env=None):
    code, out, err = run("zeplorhost.exe", *args, env=env)
    if code != 0:
        raise SystemExit("zeplorhost %s failed (%d):\n%s" % (" ".join(args), code, out))
    return out, err


def expect(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def check(runs, name, least, dpi):
    lines = runs.get(name)
    expect(lines is not None, "%s is measured at %d dpi" % (name, dpi))
    if lines is None:
        return
    cut = cut_lines(lines)
    expect(len(lines) >= least and not cut,
           "%s at %d dpi: %d texts measured (at least %d), %d cut" % (name, dpi, len(lines), least, len(cut)))


host("install", PRINTER, "--driver-set", driver_set)
# The device signs its users in at an authentication server, so that every
# control of both authentication dialogs is on.
host("devoption", PRINTER, "DevUserAuthentication=DevUserAuthentic_GeneralSV", "DevAccountTrack=DevAccountTrack_Ena",
     "OpHDD=EnaOpHDD")
try:
    for dpi in (96, 120):
        set_dpi(wine_run, dpi)
        out, _ = host("drive", PRINTER, "--page", "0", "dialog=cliptest=%s;cancel" % MODE, USER_SETTING + ":click=1",
                      "cancel")
        runs = measured(out)
        # The sub-dialog frame measures every text of the dialog under its caption.
        check(runs, next(iter(runs), "User Setting"), 8, dpi)
        out, _ = host("drive", PRINTER, "--page", "0",
                      "dialog=cliptest=%s;2174:dialog=2180:select=0|cliptest=%s|cancel;cancel" % (MODE, MODE),
                      AUTHENTICATION + ":click=1", "cancel")
        runs = measured(out)
        check(runs, "User Authentication/Account Track Dialog", 13, dpi)
        check(runs, "User Authentication Server Settings Dialog", 7, dpi)
        server = runs.get("User Authentication Server Settings Dialog", [])
        expect(any("ServerSetting Combo --" in line for line in server),
               "the server list's items are measured at %d dpi" % dpi)
        # The middle-server dialog, opened by the same button on a printer
        # whose device signs its users in through an intervening server.
        result = subprocess.run(["bash", with_device, wine_run, signin_tests,
                                 "--gtest_filter=MiddleServerPage.NoTextOfItsFieldsIsCut"],
                                cwd=test_dir, capture_output=True, timeout=600)
        out = result.stdout.decode("utf-8", "replace").replace("\r", "")
        summary = re.search(r"middle-server dialog: .*", out)
        expect(result.returncode == 0, "the middle-server dialog's texts fit at %d dpi (%s)"
               % (dpi, summary.group(0) if summary else out[-2000:]))
finally:
    set_dpi(wine_run, 96)

# Page mode: the Basic page's Authentication button opens the dialog on the
# session's settings; OK keeps the entries, the passwords only enciphered.
work = tempfile.mkdtemp()
try:
    oemdev = os.path.join(work, "page.oemdev")
    out, _ = host("drive", PRINTER, "--page", "0", "--oemdev", "Z:" + oemdev.replace("/", "\\"),
                  AUTHENTICATION + ":dialog=1871:check=0;1872:check=1;1874:type=carol;2028:type=Pass-9;"
                  "1870:type=200;2029:type=8642;ok", "ok")
    data = open(oemdev, "rb").read() if os.path.exists(oemdev) else b""
    expect("dialog pressed ok" in out and len(data) == 10592, "the page's dialog takes the entries and OK")
    if len(data) == 10592:
        name = data[5682:5682 + 162].decode("utf-16-le").split("\0")[0]
        expect(data[5681] == 1 and name == "carol", "the registered user and its name are kept (%r)" % name)
        expect(data[5928:5937].split(b"\0")[0] == b"200", "the department name is kept")
        # The passwords are kept in the user's store, enciphered; the settings
        # the sheet hands back carry none (a host may keep them where other
        # users read them).
        stored = stored_passwords(wine_run, PRINTER)
        lengths = struct.unpack_from("<h", data, 5926)[0], struct.unpack_from("<h", data, 6010)[0]
        expect({"UserPass", "DepartmentPass"} <= set(stored) and
               not any(b"Pass-9" in v or b"8642" in v for v in stored.values()),
               "both passwords are kept enciphered in the user's store, never in the clear (%s)"
               % ", ".join(sorted(stored)))
        expect(lengths == (0, 0) and b"Pass-9" not in data and b"8642" not in data and
               not any(v[:8] in data for v in stored.values()),
               "the settings the sheet hands back hold no password (lengths %d, %d)" % lengths)
finally:
    shutil.rmtree(work, ignore_errors=True)

# Help: Wine's help viewer traces every call it gets.
env = dict(os.environ, **HELP_TRACE)
for name, steps, opener, topic in (
        ("User Setting", "9:click=1;cancel", USER_SETTING, 1290),
        ("Authentication / Department Setting", "9:click=1;cancel", AUTHENTICATION, 13002),
        ("Authentication Server Setting", "2174:dialog=2180:select=0|9:click=1|cancel;cancel", AUTHENTICATION, 13200)):
    out, err = host("drive", PRINTER, "--page", "0", "dialog=" + steps, opener + ":click=1", "cancel", env=env)
    topics = asked_topics(err)
    expect(topic in topics, "Help in %s asks the help viewer for topic %d (asked: %s)" % (name, topic, topics))

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("the sign-in dialogs' texts fit at 96 and 120 dpi, and Help asks for each dialog's topic")
