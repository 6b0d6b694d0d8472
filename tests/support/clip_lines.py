"""What the clip test scripts share under Wine: the Wine prefix's screen
resolution, the lines a drive's clip test wrote, per banner, and the texts
it found cut."""
import os
import re
import subprocess
import tempfile
from wine_program import run_wine


def set_dpi(wine_run, dpi):
    """The prefix's screen resolution, for the programs started after it:
    both keys written by one run of Wine's registry tool. Under the null
    graphics driver each program reads the resolution as it starts; with a
    display, whose desktop process may keep the one it started with, the
    Wine server (and every program of the prefix) is ended."""
    with tempfile.NamedTemporaryFile("w", suffix=".reg", delete=False, encoding="utf-16") as reg:
        reg.write("Windows Registry Editor Version 5.00\r\n")
        for key in (r"HKEY_CURRENT_USER\Control Panel\Desktop", r"HKEY_CURRENT_CONFIG\Software\Fonts"):
            reg.write('\r\n[%s]\r\n"LogPixels"=dword:%08x\r\n' % (key, dpi))
    try:
        run_wine([wine_run, "reg", "import", "Z:" + reg.name.replace("/", "\\")], capture_output=True,
                 timeout=300, check=True)
    finally:
        os.remove(reg.name)
    if os.environ.get("ZEPLOR_WINE_DISPLAY"):
        subprocess.run(["wineserver", "-k"], check=False)


def measured(out):
    """Per banner name, the report lines of its run."""
    runs, current = {}, None
    for line in out.splitlines():
        if not line.startswith("clip: "):
            continue
        text = line[6:]
        banner = re.match(r"\*+ (.*?) (Start|Finish) +\*+$", text)
        if banner:
            current = banner.group(1) if banner.group(2) == "Start" else None
            if current:
                runs[current] = []
        elif current:
            runs[current].append(text)
    return runs


def cut_lines(lines):
    """The report lines of texts that do not fit, each printed as it is found."""
    cut = [line for line in lines if line.startswith("Check!!")]
    for line in cut:
        print("      cut: " + line)
    return cut
