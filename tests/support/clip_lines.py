"""What the clip test scripts share under Wine: the Wine prefix's screen
resolution, the lines a drive's clip test wrote, per banner, and the texts
it found cut."""
import re
import subprocess


def set_dpi(wine_run, dpi):
    """The prefix's screen resolution; the Wine server restarts with it."""
    for key in (r"HKCU\Control Panel\Desktop", r"HKCC\Software\Fonts"):
        subprocess.run([wine_run, "reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"],
                       capture_output=True, timeout=300)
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
