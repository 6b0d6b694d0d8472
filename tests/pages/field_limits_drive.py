"""What a person is told when an edit field takes less than is typed or
pasted into it, under Wine through the sheet's own dialogs: the Basic page's
Copies typed past its digits shows the range once, its lines broken where the
model's text breaks them; a password pasted past what its field takes is told
once (a second paste says nothing more) in the User Setting dialog, whose OK
then refuses the cut digits, in the user authentication dialog opened from the
Basic page and in the Initialize page's attestation dialog; Save Easy Set
tells a name pasted past its thirty characters once and keeps the first
thirty."""
import os
import sys

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

share_wine_session(wine_run)
PRINTER = "lumero M5X Field Limits"
user = SheetUser(wine_run, PRINTER)
host, expect = user.host, user.expect
# The Basic page's Copies, User Setting and Authentication buttons, the
# preset bar's Save button; the dialogs' fields.
COPIES, USER_SETTING, AUTHENTICATION, SAVE = "1011", "1285", "2170", "1133"
SECURE_PASSWORD, USER_PASSWORD, DEPARTMENT_PASSWORD, PRESET_NAME = "2027", "2028", "2029", "1901"


def boxes(out):
    return [line for line in out.splitlines() if line.startswith("message box")]


host("install", PRINTER, "--driver-set", driver_set)

# Copies: 120000 typed key by key into a field of four digits.
out = host("drive", PRINTER, "--page", "0", COPIES + ":keys=120000", "cancel", check=False)
told = boxes(out)
print("\n".join(told))
expect(len(told) == 1 and "Enter a number of copies from 1 to 9999" in told[0],
       "copies typed past the field's digits: the range is shown once, not at every further key (%d)" % len(told))
expect(told and "\\n" not in told[0] and "accepts.  Enter" in told[0].replace("   ", "  "),
       "the range message breaks its lines where the model's text does, no backslash shown (%s)" % told)

# User Setting: twelve digits pasted into the password of eight, twice.
out = host("drive", PRINTER, "--page", "0",
           "%s:dialog=%s:paste=123456789012;%s:paste=123456789012;ok"
           % (USER_SETTING, SECURE_PASSWORD, SECURE_PASSWORD),
           "cancel", check=False)
told = boxes(out)
print("\n".join(told))
expect(len(told) == 2 and all("Enter from 4 to 8 characters" in t for t in told) and "stayed open" in out,
       "a password pasted past eight digits is told once, and OK refuses the cut digits (%s)" % told)

# The user authentication dialog of a device that authenticates its users
# and tracks accounts: both password fields.
host("devoption", PRINTER, "DevUserAuthentication=DevUserAuthentic_GeneralSV", "DevAccountTrack=DevAccountTrack_Ena")
out = host("drive", PRINTER, "--page", "0",
           "%s:dialog=1872:check=1;%s:paste=%s;%s:paste=%s;%s:paste=1234567890;cancel"
           % (AUTHENTICATION, USER_PASSWORD, "p" * 40, USER_PASSWORD, "p" * 40, DEPARTMENT_PASSWORD), "cancel",
           check=False)
told = boxes(out)
print("\n".join(told))
expect(len(told) == 2 and "at most 32 characters" in told[0] and "at most 8 characters" in told[1],
       "the authentication dialog tells each password field's cut once (%s)" % told)
expect(all("\\n" not in t for t in told), "with its lines broken, no backslash shown")

# The Initialize page's attestation dialog, through the outside caller.
host("devoption", PRINTER, "DevUserAuthentication=DevUserAuthentic_Engin")
out = host("outside", PRINTER, "161", "Prc_DocInitializeProc", "--session", "document", "1866:check=1",
           "1867:dialog=1872:check=1;%s:paste=%s;%s:paste=%s;cancel"
           % (USER_PASSWORD, "q" * 40, USER_PASSWORD, "q" * 40),
           "cancel", check=False)
told = boxes(out)
print("\n".join(told))
expect(len(told) == 1 and "at most 32 characters" in told[0],
       "the attestation dialog tells a pasted password's cut once (%s)" % told)
host("devoption", PRINTER, "DevUserAuthentication=DevUserAuthentic_Dis", "DevAccountTrack=DevAccountTrack_Dis")

# Save Easy Set: a name longer than the thirty characters a name takes,
# pasted twice.
LONG_NAME = "Booklet stapled punched two copies"
out = host("drive", PRINTER, "--page", "0",
           "%s:dialog=%s:paste=%s;%s:paste=%s;%s:caption=report;cancel"
           % (SAVE, PRESET_NAME, LONG_NAME, PRESET_NAME, LONG_NAME, PRESET_NAME), "cancel", check=False)
told = boxes(out)
print(out)
expect(len(told) == 1 and "at most 30 characters" in told[0],
       "Save Easy Set tells a name cut to thirty characters once (%s)" % told)
expect('text %s: "Booklet stapled punched two co"' % PRESET_NAME in out, "the field keeps the first thirty")

if user.failures:
    raise SystemExit("%d check(s) failed" % len(user.failures))
print("every field limit a person reaches is told once")
