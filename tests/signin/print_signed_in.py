"""A job on a printer that asks for the user's entries, printed as a user
would under Wine: install a printer of the model, switch on its user
authentication (or account track) in the printer's device options, print the
sample document through the host stand-in, and let the host answer the
authentication dialog that the document events open, as a user fills it.
The device is the open-interface device process (run_with_device.sh). The
spool's PJL is parsed: the user's entries are there, the passwords only
enciphered, and OpenSSL deciphers them back to what was typed. A dialog
cancelled, or entries the device refuses, spool nothing of the document."""
import glob
import json
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pjl_secrets import aes_keys, openssl_decipher  # noqa: E402
from wine_program import run_wine  # noqa: E402

wine_run, test_dir, driver_set, sample, secret_cases = sys.argv[1:6]
# The device's files (signin_out/) lie in the current folder, one of this
# test's own: the other sign-in tests run their own device beside it.
PRINTER = "lumero M5X Signin"
failures = []


def host(*args, codes=(0,)):
    result = run_wine([wine_run, os.path.join(test_dir, "zeplorhost.exe"), *args], capture_output=True,
                      timeout=300)
    out = result.stdout.decode("utf-8", "replace").replace("\r", "")
    if result.returncode not in codes:
        raise SystemExit("zeplorhost %s failed (%d):\n%s%s" % (" ".join(args), result.returncode, out,
                                                               result.stderr.decode("utf-8", "replace")))
    return result.returncode, out


def expect(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def winpath(path):
    return "Z:" + path.replace("/", "\\")


def pjl(job):
    """The PJL SET lines of the job header: name -> value, JOBATTR by its @name."""
    end = job.find(b"%!PS-Adobe")
    header = (job[:end] if end >= 0 else job).decode("ascii", "replace")
    values = {}
    for line in header.splitlines():
        m = re.match(r'@PJL SET ([A-Z0-9]+)=(.*)$', line.strip())
        if not m:
            continue
        name, value = m.group(1), m.group(2).strip().strip('"')
        if name == "JOBATTR" and value.startswith("@") and "=" in value:
            name, value = value[1:].split("=", 1)
        values[name] = value
    return values


def device(state):
    with open("signin_out/device_state.json", "w") as f:
        json.dump(state, f)


work = tempfile.mkdtemp()
keys = aes_keys(wine_run, secret_cases, test_dir)
try:
    spool = os.path.join(work, "job.prn")
    host("install", PRINTER, "--driver-set", winpath(driver_set))
    # The device's open interface beside the installed driver, as the device's maker ships it.
    folder = glob.glob(os.path.join(os.environ["WINEPREFIX"], "drive_c/windows/system32/spool/drivers/x64/3"))[0]
    shutil.copy(os.path.join(test_dir, "zeplor_o_stub", "device", "ZEPLOR_O.DLL"), folder)

    def job(*dialog):
        if os.path.exists(spool):
            os.remove(spool)
        code, out = host("job", PRINTER, winpath(sample), winpath(spool), "--dialog", *dialog, codes=(0, 4))
        data = open(spool, "rb").read() if os.path.exists(spool) else b""
        return code, out, data

    def nothing_spooled(data):
        # Wine's spooler ignores the driver's cancel and still writes the
        # host's frame of the job; nothing of the document may be in it.
        return b"printed through the lumero M5X driver" not in data and b"(Page 1 of 8)" not in data

    # User authentication by the device: the user signs in with name and password.
    host("devoption", PRINTER, "DevUserAuthentication=DevUserAuthentic_Engin", "DevAccountTrack=DevAccountTrack_Dis",
         "OpHDD=EnaOpHDD", "prompt=on", "verify=on", "host=127.0.0.1")
    device({"auth": "Device", "account": "None", "users": {"alice": "Secret-1"}})
    code, out, data = job("1874", "1871:check=0", "1872:check=1", "1874:type=alice", "2028:type=Secret-1", "ok")
    values = pjl(data)
    print(out.strip())
    expect(code == 0 and "printed" in out, "signed in right, the job prints")
    expect(not nothing_spooled(data), "the document is in the spool")
    expect(values.get("USERAUTH") == "ON" and values.get("AUTHUSER") == "alice", "the PJL names the user")
    expect(b"Secret-1" not in data, "the password is not in the spool in the clear")
    plain = openssl_decipher(values.get("AUTHPASSWORD", ""), keys, work)
    expect(plain == "Secret-1", "OpenSSL deciphers the PJL password to the one typed (%r)" % plain)
    print("PJL: USERAUTH=%s AUTHUSER=%s AUTHPASSWORD=%s..." % (values.get("USERAUTH"), values.get("AUTHUSER"),
                                                            values.get("AUTHPASSWORD", "")[:16]))

    code, out, data = job("1874", "1871:check=0", "1872:check=1", "1874:type=alice", "2028:type=wrong", "ok")
    print(out.strip())
    expect(code == 4 and "The password is not correct." in out, "a refused password cancels the job with its text")
    expect(nothing_spooled(data), "a refused password spools nothing of the document")

    code, out, data = job("1874", "cancel")
    print(out.strip())
    expect(code == 4, "Cancel in the dialog cancels the job")
    expect(nothing_spooled(data), "Cancel spools nothing of the document (%d bytes)" % len(data))

    # Account track: the department code and its password.
    host("devoption", PRINTER, "DevUserAuthentication=DevUserAuthentic_Dis", "DevAccountTrack=DevAccountTrack_Ena",
         "OpHDD=EnaOpHDD", "prompt=on", "verify=on", "host=127.0.0.1")
    device({"auth": "None", "account": "Password", "departments": {"100": "4711"}})
    code, out, data = job("1870", "1870:type=100", "2029:type=4711", "ok")
    values = pjl(data)
    print(out.strip())
    expect(code == 0 and not nothing_spooled(data), "with the right department code the job prints")
    expect(values.get("DEPARTMENT") == "100", "the PJL carries the department code")
    plain = openssl_decipher(values.get("DEPTPASSWORD", ""), keys, work)
    expect(plain == "4711", "OpenSSL deciphers the department password (%r)" % plain)

    code, out, data = job("1870", "1870:type=100", "2029:type=0000", "ok")
    print(out.strip())
    expect(code == 4 and nothing_spooled(data), "a wrong department password cancels the job, nothing spooled")
    code, out, data = job("1870", "cancel")
    expect(code == 4 and nothing_spooled(data), "Cancel at the department code spools nothing")
finally:
    shutil.rmtree(work, ignore_errors=True)

if failures:
    sys.exit("%d checks failed" % len(failures))
