"""The passwords of a job header deciphered by OpenSSL, not by our code: the
AES key materials of the model's machines come from the renderer's
cross-check program (pjl_secret_cases), each tried in turn."""
import os
import subprocess
from wine_program import run_wine


def aes_keys(wine_run, secret_cases, cwd):
    """The AES key materials of the model's machines (hex), as the cross-check prints them."""
    out = run_wine([wine_run, secret_cases], capture_output=True, timeout=300, cwd=cwd).stdout.decode()
    return sorted({line.split()[1] for line in out.replace("\r", "").splitlines() if line.startswith("aes ")})


def openssl_decipher(secret_hex, keys, work):
    """The PJL secret deciphered by OpenSSL with each key material (`keys`,
    from aes_keys); the first plain text with sound padding, else None."""
    try:
        secret = bytes.fromhex(secret_hex)
    except ValueError:
        return None
    cipher = os.path.join(work, "cipher")
    with open(cipher, "wb") as f:
        f.write(secret)
    for material in keys:
        key = subprocess.run(["openssl", "dgst", "-sha256", "-r"], input=bytes.fromhex(material[:20]),
                             capture_output=True).stdout.split()[0].decode()
        iv = subprocess.run(["openssl", "dgst", "-sha256", "-r"], input=bytes.fromhex(material[20:40]),
                            capture_output=True).stdout.split()[0].decode()[:32]
        plain = subprocess.run(["openssl", "enc", "-d", "-aes-256-cbc", "-nopad", "-K", key, "-iv", iv, "-in", cipher],
                               capture_output=True).stdout
        if not plain:
            continue
        pad = plain[-1] + 1  # our padding: P - n bytes of value P - n - 1
        if pad <= len(plain) and all(b == plain[-1] for b in plain[-pad:]):
            return plain[:-pad].decode("latin-1")
    return None
