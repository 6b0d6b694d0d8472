"""A user's passwords stay the user's: they are taken into the printer's
settings through the sheet (the secure-print password typed in the User
Setting dialog, OK pressed by the administrator this test runs as) and
through a personal-information import. The DEVMODE the sheet's OK hands to
the host (which a host may keep as every user's default), the DEVMODE the
printer keeps as its default and a settings export of the printer hold none
of the enciphered passwords the user's store holds, while a job of the user
on the printer with the sheet's DEVMODE still carries each of them,
enciphered, as the user typed it (OpenSSL deciphers the job's values)."""
import os
import shutil
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Credentials Path"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pjl_secrets import aes_keys, openssl_decipher  # noqa: E402
from wine_session import fresh_prefix  # noqa: E402
from sheet_user import SheetUser, job_attributes, pjl, stored_passwords, winpath  # noqa: E402

# The Basic page's output method list and the User Setting dialog's password.
OUTPUT_METHOD, JOB_PASSWORD = "1138", "2027"
HARD_DISK, USER_AUTHENTICATION, ACCOUNT_TRACK = "Option3", "Option15", "Option16"

fresh_prefix("wineprefix-userpath-")

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
work = tempfile.mkdtemp(prefix="credpath-", dir=test_dir)
keys = aes_keys(wine_run, os.path.join(test_dir, "pjl_secret_cases.exe"), test_dir)
expect(bool(keys), "the model's key materials are had for OpenSSL")


def holds_none(what, data, secrets):
    """No stored password is in `data`, nor any 8 bytes of one."""
    leaked = [name for name, secret in secrets.items()
              if any(secret[i:i + 8] in data for i in range(0, max(1, len(secret) - 7)))]
    expect(not leaked, "%s holds no stored password (found: %s)" % (what, ", ".join(leaked) or "none"))


def shared_state(label, secrets):
    """The printer's kept DEVMODE and a settings export, read as another
    user of the printer reads them."""
    devmode = os.path.join(work, label + ".dm")
    host("devmode", PRINTER, winpath(devmode))
    holds_none("%s: the printer's default DEVMODE" % label, open(devmode, "rb").read(), secrets)
    exported = os.path.join(work, label + ".vsf")
    host("settings", "export", PRINTER, winpath(exported))
    holds_none("%s: a settings export of the printer" % label, open(exported, "rb").read(), secrets)


try:
    host("install", PRINTER, "--driver-set", driver_set)
    user.change_settings(work, {("DeviceOption", HARD_DISK): 1, ("DeviceOption", USER_AUTHENTICATION): 0,
                                ("DeviceOption", ACCOUNT_TRACK): 0})

    # The administrator's OK on the printing preferences, with secure print
    # and its password typed in the User Setting dialog: the DEVMODE the
    # sheet hands to the host, which a host may keep as every user's
    # default, holds no password.
    sheet_devmode = os.path.join(work, "sheet.dm")
    out = host("drive", PRINTER, "--page", "0", "--devmode", winpath(sheet_devmode),
               "dialog=%s:type=7359;ok" % JOB_PASSWORD, OUTPUT_METHOD + ":text=Secure Print", "ok")
    print(out, end="")
    expect("pressed ok: sheet result 1" in out, "the sheet closes with OK")
    secrets = stored_passwords(wine_run, PRINTER)
    expect("Pass" in secrets, "the sheet stores the secure-print password (%s)" % ", ".join(sorted(secrets)))
    holds_none("the DEVMODE the sheet's OK gives the host", open(sheet_devmode, "rb").read(), secrets)

    # The device authenticates its users and tracks accounts (an
    # administrator's settings import), and the user's and department's
    # entries come from a personal-information file.
    user.change_settings(work, {("DeviceOption", USER_AUTHENTICATION): 1, ("DeviceOption", ACCOUNT_TRACK): 1})
    personal = os.path.join(work, "personal.ini")
    with open(personal, "w", newline="") as f:
        f.write("[PersonalInfo]\r\nQVUserName=dave\r\nQVUserKey=Pass-7\r\nQVSectionName=400\r\n"
                "QVSectionKey=2468\r\n")
    out = host("settings", "personal", PRINTER, winpath(personal))
    print(out, end="")
    secrets = stored_passwords(wine_run, PRINTER)
    expect(set(secrets) >= {"Pass", "UserPass", "DepartmentPass"}, "the import stores the user's passwords (%s)"
           % ", ".join(sorted(secrets)))
    shared_state("after the import", secrets)

    # The user's own job on the printer carries each password as typed.
    spool = os.path.join(work, "job.prn")
    result = host("job", PRINTER, winpath(os.path.abspath(sample)), winpath(spool), "--devmode",
                  winpath(sheet_devmode), check=False)
    job = open(spool, "rb").read() if os.path.exists(spool) else b""
    expect(len(job) > 0 and "printed" in result, "the user's job prints (%s)" % result.strip())
    values, attributes = pjl(job), job_attributes(job)
    expect(values.get("AUTHUSER") == "dave", "the job names the user")
    for name, value, typed in (("the user's password", values.get("AUTHPASSWORD"), "Pass-7"),
                               ("the department's password", attributes.get("DEPTPASSWORD"), "2468"),
                               ("the secure-print key", values.get("HOLDKEY"), "7359")):
        plain = openssl_decipher(value or "", keys, work)
        expect(plain == typed, "the job carries %s (%r)" % (name, plain))
finally:
    shutil.rmtree(work, ignore_errors=True)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("the user's passwords reach the user's jobs and no shared settings")
