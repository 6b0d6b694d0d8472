"""The document pages as a user drives them under Wine: install a printer of
the model, open printing preferences, make choices on the pages by the texts
they show, press OK, print the sample document with the stored settings
through the host stand-in and check the job header (parsed PJL) and the
sheets Ghostscript renders from it. A choice a rule of the model refuses is
refused."""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Pages"
failures = []


def host(*args, check=True):
    result = subprocess.run([wine_run, "zeplorhost.exe", *args], capture_output=True, timeout=300)
    out = result.stdout.decode("utf-8", "replace").replace("\r", "")
    if check and result.returncode != 0:
        raise SystemExit("zeplorhost %s failed (%d):\n%s%s" % (" ".join(args), result.returncode, out,
                                                               result.stderr.decode("utf-8", "replace")))
    return out


def expect(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def winpath(path):
    return "Z:" + path.replace("/", "\\")


def pages():
    """Sheet page titles by index."""
    count = int(host("pages", PRINTER).strip().splitlines()[-1])
    titles = {}
    for index in range(count):
        out = host("drive", PRINTER, "--page", str(index), "cancel")
        titles[re.search(r"^page: (.*)$", out, re.M).group(1)] = index
    return titles


def pjl(job):
    """The PJL SET lines of the job header as a dictionary."""
    header = job[:job.find(b"%!PS-Adobe")].decode("ascii", "replace")
    values = {}
    for line in header.splitlines():
        m = re.match(r'@PJL SET ([A-Z0-9]+)=(.*)$', line.strip())
        if m:
            values[m.group(1)] = m.group(2).strip('"')
    return values


def render(job, folder):
    """The sheets Ghostscript draws from the PostScript of the job: their
    sizes in points."""
    start, end = job.find(b"%!PS-Adobe"), job.rfind(b"%%EOF")
    ps = os.path.join(folder, "job.ps")
    with open(ps, "wb") as out:
        out.write(job[start:end + 6])
    subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pngmono", "-r36",
                    "-sOutputFile=" + os.path.join(folder, "sheet-%02d.png"), ps], check=True, timeout=300)
    sizes = []
    for name in sorted(n for n in os.listdir(folder) if n.startswith("sheet-")):
        with open(os.path.join(folder, name), "rb") as png:
            width, height = struct.unpack(">II", png.read(24)[16:24])
        sizes.append((round(width * 2), round(height * 2)))  # 36 dpi: two points a pixel
    return sizes


work = tempfile.mkdtemp(prefix="pages-", dir=test_dir)
host("install", PRINTER, "--driver-set", driver_set)
titles = pages()
print("pages:", titles)
basic = titles["Basics"]

# The choices, made as a user makes them, and OK.
devmode = os.path.join(work, "choices.dm")
oemdev = os.path.join(work, "choices.oem")
out = host("drive", PRINTER, "--page", str(basic), "--devmode", winpath(devmode), "--oemdev", winpath(oemdev),
           "1000:text=A3", "1011:type=2", "ok")
print(out, end="")
expect("pressed ok: sheet result 1" in out, "the sheet closes with OK")
record = open(oemdev, "rb").read()
expect(struct.unpack_from("<h", record, 66)[0] == 8, "the stored original size is A3 (8)")
expect(struct.unpack_from("<H", record, 598)[0] == 2, "two copies are stored")

# The job printed with the stored settings.
spool = os.path.join(work, "job.prn")
host("print", winpath(os.path.abspath(sample)), winpath(spool), "--devmode", winpath(devmode))
job = open(spool, "rb").read()
values = pjl(job)
expect(values.get("PAPER") == "A3", "the job header asks for A3 paper (PAPER=%s)" % values.get("PAPER"))
expect(values.get("COPIES") == "2", "the job header asks for two copies (COPIES=%s)" % values.get("COPIES"))
sizes = render(job, work)
print("sheets:", sizes)
expect(len(sizes) > 0 and all(abs(w - 842) <= 2 and abs(h - 1191) <= 2 for w, h in sizes),
       "every rendered sheet is A3 (842 x 1191 points)")

# A choice the model's rules refuse: envelopes come from the bypass tray only.
out = host("drive", PRINTER, "--page", str(basic), "--oemdev", winpath(oemdev), "1000:text=Envelope #10",
           "1006:text=Tray 1", "ok")
print(out, end="")
record = open(oemdev, "rb").read()
expect("message box" in out and "bypass tray" in out, "the refusal is shown to the user")
expect(struct.unpack_from("<h", record, 120)[0] != 257, "tray 1 is refused for an envelope")

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("pages driven as a user would")
