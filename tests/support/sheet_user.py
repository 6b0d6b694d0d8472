"""A user of printing preferences under Wine, through the host stand-in's
sheet harness: the host's commands, the checks a test reports, the pages by
title, the printer's settings changed as an administrator does, and the job
header and sheets of a printed job (parsed PJL, Ghostscript)."""
import os
import re
import subprocess
from wine_program import run_wine


class SheetUser:
    def __init__(self, wine_run, printer):
        self.wine_run, self.printer = wine_run, printer
        self.failures = []

    def host(self, *args, check=True):
        return self.host_traced(*args, check=check)[0]

    def host_traced(self, *args, check=True, env=None):
        """The host's output and its standard error, where Wine writes the
        trace channels `env` asks for (WINEDEBUG)."""
        result = run_wine([self.wine_run, "zeplorhost.exe", *args], capture_output=True, timeout=300,
                          env=dict(os.environ, **env) if env else None)
        out = result.stdout.decode("utf-8", "replace").replace("\r", "")
        err = result.stderr.decode("utf-8", "replace").replace("\r", "")
        if check and result.returncode != 0:
            raise SystemExit("zeplorhost %s failed (%d):\n%s%s" % (" ".join(args), result.returncode, out, err))
        return out, err

    def expect(self, condition, what):
        print(("ok    " if condition else "FAIL  ") + what)
        if not condition:
            self.failures.append(what)

    def pages(self):
        """Sheet page indexes by title, from one opening of the sheet."""
        return page_titles(self.host("pages", self.printer, "--titles"))

    def kept(self, folder, *actions, page, answer="yes"):
        """Drives the sheet from a page as a person does (message boxes
        answered `answer`) and presses OK; the output and the private
        settings record the sheet kept. The DEVMODE it kept is the file
        "stored.dm" of `folder`, which print_kept() prints."""
        oemdev = os.path.join(folder, "stored.oem")
        out = self.host("drive", self.printer, "--page", str(page), "--oemdev", winpath(oemdev), "--devmode",
                        winpath(os.path.join(folder, "stored.dm")), "--answer", answer, *actions, "ok")
        print(out, end="")
        return out, open(oemdev, "rb").read()

    def print_kept(self, folder, document, spool):
        """Prints the document with the DEVMODE the last kept() left in
        `folder` into the spool file, on the printer it was made for (whose
        stored options the job goes by); the job's bytes."""
        self.host("print", winpath(os.path.abspath(document)), winpath(spool), "--printer", self.printer, "--devmode",
                  winpath(os.path.join(folder, "stored.dm")))
        return open(spool, "rb").read()

    def device_options(self, folder):
        """The printer's stored device options as its settings file carries
        them ({"Option1": value, ...}), read back as an administrator exports
        them (the file is written in `folder`)."""
        settings = os.path.join(folder, "export.vsf")
        self.host("settings", "export", self.printer, winpath(settings))
        text = open(settings, encoding="utf-8-sig", newline="").read()
        section = re.search(r"\[DeviceOption\]\r\n((?:[^\[\r][^\r]*\r\n)*)", text)
        return dict(re.findall(r"^(Option\d+)=(-?\d+)", section.group(1), re.M)) if section else {}

    def change_settings(self, folder, values):
        """Sets keys of the printer's settings ({(section, key): value})
        through a settings file exported from the printer and imported
        again, as an administrator does."""
        settings = os.path.join(folder, "printer-settings.vsf")
        self.host("settings", "export", self.printer, winpath(settings))
        text = open(settings, encoding="utf-8-sig", newline="").read()
        for (section, key), value in values.items():
            text, changed = re.subn(r"(\[%s\](?:\r\n[^\[][^\r]*)*?\r\n%s=)[^\r]*" % (section, key),
                                    r"\g<1>%d" % value, text, count=1)
            self.expect(changed == 1, "the settings file has %s of [%s]" % (key, section))
        open(settings, "w", encoding="utf-8-sig", newline="").write(text)
        self.host("settings", "import", self.printer, winpath(settings))

    def devmode_with(self, folder, oem, printer=None):
        """A file of `folder` holding the printer's stored DEVMODE with the
        private record `oem` in place of its own, as the printing preferences
        hand it to an application; the file's path."""
        printer = printer or self.printer
        # A settings export has the printer store its default DEVMODE first.
        self.host("settings", "export", printer, winpath(os.path.join(folder, "printer-settings.vsf")))
        path = os.path.join(folder, "printer.dm")
        self.host("devmode", printer, winpath(path))
        data = bytearray(open(path, "rb").read())
        start = int.from_bytes(data[68:70], "little") + 256  # dmSize, then the host driver's own part
        self.expect(len(data) >= start + len(oem), "the printer's DEVMODE holds the private record")
        data[start:start + len(oem)] = oem
        open(path, "wb").write(bytes(data))
        return path


def job_attributes(job):
    """The job header's JOBATTR entries, @NAME -> value."""
    header = job[:job.find(b"%!PS-Adobe")].decode("ascii", "replace")
    return {m.group(1): m.group(2) for m in re.finditer(r'@PJL SET JOBATTR="@([A-Z0-9]+)=([^"\r\n]*)"', header)}


def page_titles(out):
    """The page indexes by title that `zeplorhost pages --titles` printed."""
    titles = {m.group(2): int(m.group(1)) for m in re.finditer(r"^page (\d+): (.*)$", out, re.M)}
    if len(titles) != int(out.strip().splitlines()[-1]):
        raise SystemExit("the sheet's page titles are not all there:\n" + out)
    return titles


def registry_values(wine_run, key):
    """The values of a registry key as `reg query` lists them ({name: text})."""
    out = run_wine([wine_run, "reg", "query", key], capture_output=True, timeout=300).stdout.decode(
        "utf-8", "replace")
    values = {}
    for line in out.replace("\r", "").splitlines():
        parts = line.split(None, 2)
        if len(parts) == 3 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2]
    return values


def stored_passwords(wine_run, printer, driver="VELMORA lumero M5X PS"):
    """The user's stored enciphered passwords for the printer ({value name:
    bytes}, trailing zeros cut), from the three keys of the per-user store."""
    key = "HKCU\\Software\\VELMORA\\%s\\%s" % (driver, printer)
    out = run_wine([wine_run, "reg", "query", key, "/s"], capture_output=True, timeout=300).stdout.decode(
        "utf-8", "replace")
    found = {}
    for line in out.replace("\r", "").splitlines():
        parts = line.split(None, 2)
        if len(parts) == 3 and parts[1] == "REG_BINARY" and parts[0].endswith("Pass"):
            data = bytes.fromhex(parts[2].strip()).rstrip(b"\0")
            if data:
                found[parts[0]] = data
    return found


def winpath(path):
    return "Z:" + path.replace("/", "\\")


def pjl(job):
    """The PJL SET lines of the job header as a dictionary."""
    header = job[:job.find(b"%!PS-Adobe")].decode("ascii", "replace")
    values = {}
    for line in header.splitlines():
        m = re.match(r'@PJL SET ([A-Z0-9]+)=(.*)$', line.strip())
        if m:
            values[m.group(1)] = m.group(2).strip('"')
    return values


def colour(pixel):
    r, g, b = pixel
    if max(r, g, b) - min(r, g, b) < 60:
        return None
    if r > 180 and g > 120 and b < 90:
        return "orange"
    if r > g and r > b:
        return "red"
    if g > r and g > b:
        return "green"
    return "blue"


def read_ppm(path):
    """Width, height and RGB bytes of a binary PPM, comments skipped."""
    data = open(path, "rb").read()
    tokens, pos = [], 0
    while len(tokens) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        tokens.append(data[pos:end])
        pos = end
    return int(tokens[1]), int(tokens[2]), data[pos + 1:]


def render_sheets(job, folder):
    """The sheets Ghostscript draws at 36 dpi from the PostScript of the job:
    (width, height, RGB bytes) each."""
    start, end = job.find(b"%!PS-Adobe"), job.rfind(b"%%EOF")
    ps = os.path.join(folder, "job.ps")
    with open(ps, "wb") as out:
        out.write(job[start:end + 6])
    subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=ppmraw", "-r36",
                    "-sOutputFile=" + os.path.join(folder, "sheet-%02d.ppm"), ps], check=True, timeout=300)
    return [read_ppm(os.path.join(folder, n)) for n in sorted(n for n in os.listdir(folder) if n.startswith("sheet-"))]


def points(sheet):
    """A sheet's size in points (36 dpi: two points a pixel)."""
    return round(sheet[0] * 2), round(sheet[1] * 2)


def region_colour(sheet, left, top, width, height):
    """The header colour found most in a region of a sheet, or None."""
    sheet_width, _, pixels = sheet
    counts = {}
    for y in range(top, top + height, 2):
        for x in range(left, left + width, 2):
            i = 3 * (y * sheet_width + x)
            c = colour(pixels[i:i + 3])
            if c:
                counts[c] = counts.get(c, 0) + 1
    return max(counts, key=counts.get) if counts else None
