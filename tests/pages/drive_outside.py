"""Pages that only an application outside the driver shows, driven under Wine
through the host stand-in's outside caller (`zeplorhost outside`): it puts a
template of ZEPLOR_S with an exported page procedure of ZEPLOR_U into a sheet
of its own, on the session it builds, sets controls, presses OK and reports
the session's records, which are read back here at their offsets."""
import os
import re
import struct
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, stored_passwords, winpath  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
share_wine_session(wine_run)
PRINTER = "lumero M5X Outside"
user = SheetUser(wine_run, PRINTER)
host, expect = user.host, user.expect
work = tempfile.mkdtemp(prefix="outside-", dir=test_dir)
# OEMDEV: bUserAuthentication, bEmailNotify, szEmailAddress (char[129]),
# nUserAuthType, szRecipientUserName (WCHAR[81]), nRecipientPasswordLen.
ATTESTATION, NOTIFY, EMAIL, USER_TYPE, USER_NAME, PASSWORD_LEN = 5549, 5551, 5552, 5681, 5682, 5926
DISPLAY_CONST_MSG = 954   # DEVOPTION DisplayConstMsg, int16

host("install", PRINTER, "--driver-set", driver_set)


def outside(template, procedure, *steps, session="document", check=False):
    oem, opt = os.path.join(work, "oemdev.bin"), os.path.join(work, "devoption.bin")
    for path in (oem, opt):
        if os.path.exists(path):
            os.remove(path)
    args = ["outside", PRINTER, str(template), procedure, "--session", session]
    if session != "empty":
        args += ["--oemdev", winpath(oem), "--devoption", winpath(opt)]
    out = host(*args, *steps, check=check)
    read = lambda path: open(path, "rb").read() if os.path.exists(path) else b""  # noqa: E731
    return out, read(oem), read(opt)


# The Initialize page on a document session of the caller: e-mail
# notification on with an address its dialog accepts; an address it refuses
# keeps the dialog open (the harness then cancels it) and nothing is stored,
# and the page, as the Other page does, refuses OK while notification is on
# without an address.
for address, good in (("user@example.org", True), ("@example.org", False), ("user@", False),
                      ("a@b@example.org", False), ("", False)):
    out, oem, _ = outside(161, "Prc_DocInitializeProc", "1218:check=1",
                          "1233:dialog=1880:type=%s;ok" % address, "ok")
    expect("outside caller: template 161, Prc_DocInitializeProc, session document" in out,
           "the outside caller shows template 161 with Prc_DocInitializeProc")
    expect(("stayed open" in out) == (not good), "address %r: the e-mail dialog %s it" %
           (address, "takes" if good else "refuses"))
    expect(("message box" in out) == (not good), "address %r: a message only when refused" % address)
    expect(("pressed ok: accepted" in out) == good and (good or "not complete" in out),
           "address %r: the page %s" % (address, "is left with OK" if good else "says the entry is not complete"))
    expect(len(oem) > EMAIL and oem[NOTIFY] == 1, "address %r: notification is on in the settings" % address)
    expect(oem[EMAIL:EMAIL + 129].split(b"\0")[0] == (address.encode() if good else b""),
           "address %r: the session keeps %s" % (address, "it" if good else "no address"))

# On a printer whose device does not authenticate its users the model's
# rules keep the public user: the Attestation Setting dialog offers neither
# choice (a click on the registered user is refused), OK closes it with the
# public user, and the page then shows attestation off.
out, oem, _ = outside(161, "Prc_DocInitializeProc", "1866:check=1", "1867:dialog=1872:check=1;ok", "ok")
expect("control 1872 cannot be used" in out, "the registered user is not offered without the device's attestation")
expect("dialog pressed ok" in out and "pressed ok: accepted" in out, "OK closes the dialog and the page")
expect(len(oem) > USER_TYPE and oem[USER_TYPE] == 0 and oem[ATTESTATION] == 0,
       "the public user without attestation is kept")

# The attestation dialog on a printer whose device authenticates its users
# (the model's rules then keep attestation on): a registered user (the radio
# button ticked as a user clicks it, the public user's going off) with a
# name and a password.
host("devoption", PRINTER, "DevUserAuthentication=DevUserAuthentic_Engin")
out, oem, _ = outside(161, "Prc_DocInitializeProc",
                      "1867:dialog=1872:check=1;1874:type=alice;2028:type=secret;ok", "ok")
host("devoption", PRINTER, "DevUserAuthentication=DevUserAuthentic_Dis")
expect("pressed ok: accepted" in out and "failed" not in out, "the attestation dialog and the page accept OK")
expect(len(oem) > USER_NAME and oem[ATTESTATION] == 1 and oem[USER_TYPE] == 1,
       "user attestation is on for a registered user")
expect(oem[USER_NAME:USER_NAME + 162].decode("utf-16-le").split("\0")[0] == "alice", "the user name is kept")
# The password is kept in the user's store, enciphered; the settings the
# page hands back carry none.
stored = stored_passwords(wine_run, PRINTER)
expect("UserPass" in stored and b"secret" not in stored["UserPass"], "a password is kept in the user's store")
expect(struct.unpack_from("<h", oem, PASSWORD_LEN)[0] == 0 and
       not any(v[:8] in oem for v in stored.values()), "the settings the page hands back hold no password")

# The Settings page on the caller's own printer sheet (kind 0) offers the
# Custom Paper Setting button, which the plug-in's printer sheet (kind 2)
# hides; the switch ticked is stored in the printer's DEVOPTION on OK.
for session, custom_paper in (("outside", True), ("printer", False)):
    out, _, opt = outside(107, "Prc_PrnSettingsProc", "1232:icon=report", "1106:check=1", "ok", session=session)
    expect(("icon 1232: shown" in out) == custom_paper,
           "the Custom Paper Setting button is %s on a %s session" % ("shown" if custom_paper else "hidden", session))
    expect("pressed ok: accepted" in out, "the Settings page accepts OK on a %s session" % session)
    expect(len(opt) == 968 and struct.unpack_from("<h", opt, DISPLAY_CONST_MSG)[0] == 1,
           "the constraint-message switch is in the %s session's DEVOPTION" % session)

# The Configure page's larger template on a printer sheet of the caller: the
# InTray Information list shows the model's trays (the automatic one left
# out) and names the tray rows of the DEVOPTION the caller stores on OK.
out, _, opt = outside(156, "Prc_PrnDeviceOptionProc", "1844:row=Tray 1", "1844:row=Tray 2", "ok", session="printer")
expect("action failed" not in out, "the InTray Information list holds a row for each tray")
expect("pressed ok: accepted" in out, "the Configure page with the tray list accepts OK")
trays = [(opt[48 * n:48 * n + 32].split(b"\0")[0], struct.unpack_from("<i", opt, 48 * n + 32)[0]) for n in range(2)] \
    if len(opt) == 968 else []
expect(trays == [(b"InTray1", 257), (b"InTray2", 258)], "the tray rows are named by the list: %r" % trays)

# The Media Type Setting dialog, which ZEPLOR_D's hook opens from the larger
# Configure template (the caller offers the page's messages to the hook
# under the template's id): a media type chosen for tray 2 is in the tray row
# the caller stores after OK; Cancel puts it back.
TYPE = 48 + 40  # DEVOPTION tray row 1's media type, int16
host("devoption", PRINTER, "OpInTray2=EnaOpInTray2")  # the dialog offers the trays the printer has
_, _, before = outside(156, "Prc_PrnDeviceOptionProc", "ok", session="printer")
runs = {}
for press in ("cancel", "ok"):
    out, _, opt = outside(156, "Prc_PrnDeviceOptionProc", "--hook", "156",
                          "1847:dialog=1844:row=Tray 2;1003:select=1;%s" % press, "ok", session="printer")
    expect("dialog opened by 1847:click=1 closed" in out and "failed" not in out,
           "the Media Type Setting dialog opens from the Configure page and closes with %s" % press)
    runs[press] = struct.unpack_from("<h", opt, TYPE)[0] if len(opt) == 968 else None
baseline = struct.unpack_from("<h", before, TYPE)[0] if len(before) == 968 else None
expect(runs["ok"] is not None and runs["ok"] != baseline, "OK keeps the media type chosen for tray 2 (%r)" % runs)
expect(runs["cancel"] == baseline, "Cancel puts tray 2's media type back (%r)" % runs)

# A custom paper added in the Custom Paper Setting dialog of the caller's
# own sheet (in millimetres, whatever the user's locale; a name of this run's
# own) is stored with the printer: its settings file, exported as an
# administrator does, holds it. Deleting the first paper afterwards keeps
# the printer's list from filling up over runs.
paper = "Card %d" % (int(time.time()) % 100000)
out, _, _ = outside(107, "Prc_PrnSettingsProc", "1232:dialog=1549:click=1;1240:check=1;1553:type=%s;"
                    "1555:type=127;1559:type=203;ok" % paper, "ok", session="outside")
expect("dialog opened by 1232:click=1 closed" in out and "failed" not in out,
       "the Custom Paper Setting dialog adds a paper and closes with OK")
settings = os.path.join(work, "printer.vsf")
host("settings", "export", PRINTER, winpath(settings))
text = open(settings, encoding="utf-8-sig", errors="replace").read()
expect(paper in text, "the printer's settings hold the custom paper")
outside(107, "Prc_PrnSettingsProc", "1232:dialog=1547:select=0;1550:click=1;ok", "ok", session="outside")

# Typing a custom paper's name key by key takes out at once what the model's
# definition of the field ("Paper_Name") does not allow; the range beside the
# width is the definition's, in the paper's millimetres. Cancel keeps nothing.
out, _, _ = outside(107, "Prc_PrnSettingsProc", "1232:dialog=1549:click=1;1240:check=1;1553:keys=Sl\"ip\\X;"
                    "1553:caption=report;1557:caption=report;cancel", "ok", session="outside")
expect(re.search(r'^text 1553: "SlipX"$', out, re.M) is not None, "the quote and the backslash typed go at once")
expect('text 1557: "mm [76.2...297.0]"' in out,
       "the width's range is the field definition's")

# The Watermarks/Forms page in full (template 104, whose copy-protect and stamp
# controls the plug-in's own reduced page leaves out): the watermark switched
# on and DRAFT chosen from the printer's watermarks are in the record the
# caller keeps after OK; a different choice cancelled is not accepted.
# OEMDEV: bWaterMark at 1561, the chosen WMKINFO at 1564 (its title after the
# 32-byte key).
out, oem, _ = outside(104, "Prc_DocWOProc", "1208:check=1", "1280:text=DRAFT", "ok")
expect("pressed ok: accepted" in out, "OK on the full Watermarks/Forms page is accepted")
expect(len(oem) > 1640 and oem[1561] == 1, "the full page stores the watermark switched on")
expect(oem[1564 + 32:1564 + 42].decode("utf-16-le", "replace") == "DRAFT", "the full page stores DRAFT")
out, _, _ = outside(104, "Prc_DocWOProc", "1208:check=1", "1280:text=FINAL", "cancel")
expect("pressed cancel: not accepted" in out, "Cancel on the full Watermarks/Forms page keeps nothing")

# The caller's own printer sheet (kind 0, no document session behind it)
# has no default record. The Basics page shown with a paper its lists lack
# takes the list's first size; its Default button, and each other document
# page's, changes nothing and the host goes on.
PAPER_SIZE = 66  # OEMDEV nPaperSize, int16
_, kept, _ = outside(100, "Prc_DocPaper1Proc", "ok", session="outside", check=True)
expect(len(kept) > PAPER_SIZE + 2, "the Basics page on the caller's own sheet keeps a record")
if len(kept) > PAPER_SIZE + 2:
    unknown = os.path.join(work, "unknown-paper.bin")
    with open(unknown, "wb") as f:
        f.write(kept[:PAPER_SIZE] + struct.pack("<h", 4321) + kept[PAPER_SIZE + 2:])
    out, oem, _ = outside(100, "Prc_DocPaper1Proc", "--record", winpath(unknown), "1032:click=1", "ok",
                          session="outside", check=True)
    expect("pressed ok: accepted" in out, "the Basics page with an unknown paper accepts OK")
    paper = struct.unpack_from("<h", oem, PAPER_SIZE)[0] if len(oem) > PAPER_SIZE + 2 else None
    expect(paper not in (None, 4321), "the unknown paper gives way to one of the list (%r)" % paper)
for template, procedure in ((100, "Prc_DocPaper1Proc"), (101, "Prc_DocPaper2Proc"), (110, "Prc_DocFinishingProc_T2"),
                            (112, "Prc_DocCoverPageProc"), (104, "Prc_DocWOProc"), (105, "Prc_DocQualityProc"),
                            (187, "Prc_DocOtherProc")):
    out, _, _ = outside(template, procedure, "1032:click=1", "ok", session="outside", check=True)
    expect("pressed ok: accepted" in out, "Default on %s of the caller's own sheet, then OK" % procedure)

# The empty session gives the page nothing to edit: it opens, and OK stores nothing.
out, _, _ = outside(107, "Prc_PrnSettingsProc", "ok", session="empty", check=False)
expect("session empty" in out, "a page opens on the empty session")

if user.failures:
    raise SystemExit("%d check(s) failed" % len(user.failures))
print("the outside caller's pages keep what was set in them")
