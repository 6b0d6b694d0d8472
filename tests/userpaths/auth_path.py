"""Authentication values set as a person sets them, then printed: the sheet
driven under Wine (the Basic page and the dialogs its buttons open), OK, and
the sample printed on the printer by an application with the DEVMODE the
sheet gave it (zeplorhost job --devmode). The job
starts from the user's stored values, so each case fails when the sheet does
not keep what was typed for the job. The spool file's PJL is parsed; the
passwords in it are enciphered, never in the clear, and OpenSSL deciphers
them back to what was typed.

  secure print  output method Secure Print on the Basic page, the password
                typed in the User Setting dialog that opens by itself: a
                held private job with its key;
  user          a registered user and a department typed in the
                authentication dialog (device authentication and account
                track on): the job names both;
  account track the department code and password typed in the same dialog
                (account track alone on): the job carries both.

The device options are changed as an administrator changes them, through a
settings file exported from the printer and imported again."""
import os
import re
import shutil
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Auth Path"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pjl_secrets import aes_keys, openssl_decipher  # noqa: E402
from wine_session import fresh_prefix  # noqa: E402
from sheet_user import SheetUser, job_attributes, pjl, winpath  # noqa: E402

# The Basic page's output method list and its two buttons; the User Setting
# dialog's password; the authentication dialog's user type radios, user
# name and password, department name and password.
OUTPUT_METHOD, USER_SETTING, AUTHENTICATION = "1138", "1285", "2170"
JOB_PASSWORD = "2027"
PUBLIC, REGISTERED, USER_NAME, USER_PASSWORD, DEPARTMENT, DEPARTMENT_PASSWORD = (
    "1871", "1872", "1874", "2028", "1870", "2029")
# The device options of the settings file, counted from 1 in the model's order.
HARD_DISK, USER_AUTHENTICATION, ACCOUNT_TRACK = "Option3", "Option15", "Option16"

# A machine whose user never applied the printer's sheets: the prefix of
# this test is made afresh at each run, so no password is stored before the
# first case (and the dialog opens by itself when Secure Print is chosen).
fresh_prefix("wineprefix-userpath-")

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
work = tempfile.mkdtemp(prefix="authpath-", dir=test_dir)
keys = aes_keys(wine_run, os.path.join(test_dir, "pjl_secret_cases.exe"), test_dir)
expect(bool(keys), "the model's key materials are had for OpenSSL")


def devices(authentication, account_track):
    """The printer's device options: a hard disk (where held jobs and
    authenticated jobs are kept), the user authentication and account track."""
    user.change_settings(work, {("DeviceOption", HARD_DISK): 1, ("DeviceOption", USER_AUTHENTICATION): authentication,
                                ("DeviceOption", ACCOUNT_TRACK): account_track})


def set_and_print(name, *actions):
    """The Basic page driven with `actions`, OK, then the sample printed on
    the printer with the DEVMODE the sheet kept; the job's bytes."""
    devmode, spool = os.path.join(work, name + ".dm"), os.path.join(work, name + ".prn")
    out = host("drive", PRINTER, "--page", "0", "--devmode", winpath(devmode), *actions, "ok")
    print(out, end="")
    expect("dialog pressed ok" in out and "pressed ok: sheet result 1" in out,
           "%s: the dialog and the sheet close with OK" % name)
    # An application prints on the printer with the DEVMODE the sheet gave
    # it: the job reads the printer's data and the user's values of it.
    result = host("job", PRINTER, winpath(os.path.abspath(sample)), winpath(spool), "--devmode", winpath(devmode),
                  check=False)
    job = open(spool, "rb").read() if os.path.exists(spool) else b""
    expect(len(job) > 0 and "printed" in result, "%s: the job prints (%s)" % (name, result.strip()))
    return job


def deciphered(name, job, value, typed):
    """The enciphered value of the header deciphered by OpenSSL equals what was
    typed, and the typed text is nowhere in the spool file."""
    plain = openssl_decipher(value or "", keys, work)
    expect(plain == typed, "%s: OpenSSL deciphers the header's value to the one typed (%r)" % (name, plain))
    expect(typed.encode() not in job.replace((value or "").encode(), b""),
           "%s: the password is not in the spool file in the clear" % name)


try:
    host("install", PRINTER, "--driver-set", driver_set)
    devices(0, 0)

    # Secure print: choosing it on the Basic page opens the User Setting
    # dialog, where the password is typed; no password is stored before.
    job = set_and_print("secure", "dialog=%s:type=7359;ok" % JOB_PASSWORD, OUTPUT_METHOD + ":text=Secure Print")
    values = pjl(job)
    print("job header:", {k: v for k, v in values.items() if k.startswith("HOLD")})
    expect(values.get("HOLD") == "STORE" and values.get("HOLDTYPE") == "PRIVATE", "secure print: a held private job")
    expect(re.fullmatch(r"[0-9A-F]{32,}", values.get("HOLDKEY", "")) is not None,
           "secure print: its key is sent enciphered, in hexadecimal")
    deciphered("secure print", job, values.get("HOLDKEY"), "7359")

    # A registered user with a department, typed in the authentication
    # dialog, on a device that authenticates its users and tracks accounts.
    devices(1, 1)
    job = set_and_print("user", "%s:dialog=%s:check=0;%s:check=1;%s:type=carol;%s:type=Pass-9;%s:type=200;%s:type=8642;ok"
                        % (AUTHENTICATION, PUBLIC, REGISTERED, USER_NAME, USER_PASSWORD, DEPARTMENT,
                           DEPARTMENT_PASSWORD))
    values, attributes = pjl(job), job_attributes(job)
    print("job header:", {k: values.get(k) for k in ("USERAUTH", "AUTHUSER", "AUTHSERVER")},
          {k: attributes.get(k) for k in ("DEPARTMENT",)})
    expect(values.get("USERAUTH") == "ON" and values.get("AUTHUSER") == "carol", "user: the job names the user")
    deciphered("user", job, values.get("AUTHPASSWORD"), "Pass-9")
    expect(attributes.get("DEPARTMENT") == "200", "user: the job names the department")
    deciphered("user's department", job, attributes.get("DEPTPASSWORD"), "8642")

    # Account track alone: the department code and its password.
    devices(0, 1)
    job = set_and_print("account", "%s:dialog=%s:type=300;%s:type=1357;ok"
                        % (AUTHENTICATION, DEPARTMENT, DEPARTMENT_PASSWORD))
    values, attributes = pjl(job), job_attributes(job)
    print("job header:", {k: values.get(k) for k in ("USERAUTH",)}, {k: attributes.get(k) for k in ("DEPARTMENT",)})
    expect(attributes.get("DEPARTMENT") == "300", "account track: the job carries the department code")
    deciphered("account track", job, attributes.get("DEPTPASSWORD"), "1357")
finally:
    shutil.rmtree(work, ignore_errors=True)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("what a person types in the sheet's authentication dialogs reaches the job")
