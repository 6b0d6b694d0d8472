"""The colour model printed as a person prints on it: the printing
preferences of a printer of the colour variant (ZEPLOR_D_COLOR) opened on
the user's kept preferences, the Quality page set, OK; then a colour
document printed on the printer with what the preferences kept. For each
case the job header and the PostScript must tell the device the same:
the colour mode (RENDERMODE against the page set-up's ProcessColorModel,
which Ghostscript's pdfwrite keeps and reports once the job has run, where
a raster device would quietly render in its own colours), the resolution
and bits per pixel, and for images, text and graphics the RGB source, the
intent, how grey is made and the screen.

  defaults        nothing chosen: a colour printer prints in colour;
  grayscale       Select Color Grayscale;
  two colours     Two Colors, black and blue;
  1200 dpi        the resolution of one bit a pixel;
  preset DTP      a colour-matching preset whose sources are Adobe RGB;
  custom          Custom colour matching, its Setting... dialog: images
                  in Adobe RGB (1998), Smooth, Match; text Fine."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Colour Path"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, winpath  # noqa: E402

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
work = tempfile.mkdtemp(prefix="colourpath-", dir=test_dir)

SELECT_COLOR, TWO_COLORS, MATCHING, SETTING, RESOLUTION = 1833, 1835, 1028, 1007, 1013
# The Color Setting dialog: images' RGB source, intent and screen; text's screen.
IMAGE_SOURCE, IMAGE_INTENT, IMAGE_SCREEN, TEXT_SCREEN = 1504, 1354, 1332, 1330

# Each case: the Quality page's actions, then what the job must say (header
# entries; the process colour model Ghostscript keeps).
CASES = [
    ("defaults", [], {"RENDERMODE": "COLOR", "BITSPERPIXEL": "4"}, "/DeviceCMYK"),
    ("grayscale", ["%d:text=Grayscale" % SELECT_COLOR], {"RENDERMODE": "GRAYSCALE"}, "/DeviceGray"),
    ("two colours", ["%d:text=Two Colors" % SELECT_COLOR, "%d:text=Black and Blue" % TWO_COLORS],
     {"RENDERMODE": "TWOCOLOR", "TWOCOLOR": "BLUE"}, "/DeviceCMYK"),
    ("1200 dpi", ["%d:text=1200 dpi" % RESOLUTION], {"RESOLUTION": "1200", "BITSPERPIXEL": "1"}, "/DeviceCMYK"),
    ("preset DTP", ["%d:text=DTP" % MATCHING], {"IMAGERGBSOURCE": "ADOBERGB", "IMAGERENDERINTENT": "MATCH"},
     "/DeviceCMYK"),
    ("custom", ["%d:text=Custom" % MATCHING,
                "%d:dialog=%d:text=Adobe RGB (1998);%d:text=Smooth;%d:text=Match (Absolute Colorimetric);"
                "%d:text=Fine;ok" % (SETTING, IMAGE_SOURCE, IMAGE_SCREEN, IMAGE_INTENT, TEXT_SCREEN)],
     {"IMAGERGBSOURCE": "ADOBERGB", "IMAGESCREEN": "SMOOTH", "IMAGERENDERINTENT": "MATCH", "TEXTSCREEN": "DETAIL"},
     "/DeviceCMYK"),
]

# The page set-up's words and the header's for the same choice.
SETUP_WORDS = {
    "DeviceRGB": "DEVICE", "sRGB": "SRGB", "AdobeRGB1998": "ADOBERGB", "AppleRGB": "APPLERGB",
    "ColorMatchRGB": "COLORMATCHRGB", "BlueAdjust": "BLUEADJUST", "Vivid": "VIVID", "Photographic": "PHOTO",
    "Proof": "PROOF", "Match": "MATCH", "4Color": "4COLOR", "BandG": "BLACKGRAY", "BlackOnly": "BLACKONLY",
    "UltraDetail": "ULTRADETAIL", "Detail": "DETAIL", "Smooth": "SMOOTH", "Text": "TEXT", "Image": "IMAGE"}
OBJECTS = {"Image": "IMAGE", "Text": "TEXT", "Graphics": "GRAPHICS"}
ASPECTS = {"RGBSource": "RGBSOURCE", "Intent": "RENDERINTENT", "Gray": "GRAY", "Screen": "SCREEN"}
MODES = {"COLOR": "/DeviceCMYK", "TWOCOLOR": "/DeviceCMYK", "GRAYSCALE": "/DeviceGray"}

# A document with red, green and blue, text and an RGB image.
DOCUMENT = b"""%!PS-Adobe-3.0
%%Pages: 1
%%EndComments
%%Page: 1 1
/Helvetica findfont 24 scalefont setfont
1 0 0 setrgbcolor 72 700 moveto (Red text) show
0 0.6 0 setrgbcolor 72 400 144 144 rectfill
0 0 1 setrgbcolor 300 400 144 144 rectfill
gsave 72 200 translate 144 72 scale 2 1 8 [2 0 0 1 0 0] <ff0000 0000ff> false 3 colorimage grestore
showpage
%%EOF
"""


def kept_process_colour_model(job, name):
    """The process colour model once the job has run, as Ghostscript's
    pdfwrite (which keeps the one the page set-up asks for) reports it."""
    ps = os.path.join(work, name + ".ps")
    start, end = job.find(b"%!PS-Adobe"), job.rfind(b"%%EOF")
    with open(ps, "wb") as out:
        out.write(job[start:end + 6])
    result = subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite",
                             "-sOutputFile=" + os.path.join(work, name + ".pdf"), ps,
                             "-c", "currentpagedevice /ProcessColorModel get =="],
                            capture_output=True, timeout=300)
    models = re.findall(r"/Device\w+", result.stdout.decode("latin-1"))
    return models[-1] if models else None


def colour_disagreements(header, ps):
    """Each object's colour choice the header and the page set-up do not name alike."""
    wrong = []
    for setup_object, header_object in OBJECTS.items():
        for setup_aspect, header_aspect in ASPECTS.items():
            key = header_object + header_aspect
            found = re.findall(r"/%s%s \((\w+)\)" % (setup_object, setup_aspect), ps)
            setup = SETUP_WORDS.get(found[-1], found[-1]) if found else None
            if header.get(key) != setup:
                wrong.append("%s: header %s, page set-up %s" % (key, header.get(key), found[-1] if found else None))
    return wrong


try:
    folder = os.path.join(work, "driver")
    shutil.copytree(driver_set, folder)
    shutil.copy(os.path.join(test_dir, "ZEPLOR_D_COLOR.XQF"), os.path.join(folder, "ZEPLOR_D.XQF"))
    host("install", PRINTER, "--driver-set", winpath(folder))
    quality = user.pages()["Quality"]
    document = os.path.join(work, "colour.ps")
    open(document, "wb").write(DOCUMENT)
    for name, actions, wanted, model in CASES:
        tag = name.replace(" ", "-")
        # The defaults first: each case starts from them, as a person who
        # pressed Default would.
        host("drive", PRINTER, "--kept", "--page", str(quality), "1032:click=1", "ok")
        out = host("drive", PRINTER, "--kept", "--page", str(quality), *actions, "ok")
        print(out, end="")
        expect("action failed" not in out and "pressed ok: sheet result 1" in out,
               "%s: the Quality page takes the choices and closes with OK" % name)
        spool = os.path.join(work, tag + ".prn")
        host("print", winpath(document), winpath(spool), "--printer", PRINTER)
        job = open(spool, "rb").read()
        header, ps = pjl(job), job[job.find(b"%!PS-Adobe"):].decode("latin-1")
        print("%s: header %s" % (name, {k: header.get(k) for k in ["RENDERMODE", "RESOLUTION", "BITSPERPIXEL",
                                                                      *sorted(wanted)]}))
        for key, value in wanted.items():
            expect(header.get(key) == value, "%s: the header says %s=%s" % (name, key, value))
        asked = re.findall(r"/ProcessColorModel (/Device\w+)", ps)
        expect(asked[-1:] == [MODES.get(header.get("RENDERMODE"))],
               "%s: the page set-up asks for %s as the header's %s (asked %s)" % (
                   name, MODES.get(header.get("RENDERMODE")), header.get("RENDERMODE"), asked))
        kept = kept_process_colour_model(job, tag)
        expect(kept == model, "%s: Ghostscript keeps %s after the set-up (kept %s)" % (name, model, kept))
        resolution = re.findall(r"/HWResolution \[(\d+) (\d+)\]", ps)
        expect(resolution[-1:] == [(header.get("RESOLUTION"),) * 2],
               "%s: header and page set-up name the same resolution (%s, %s)" % (
                   name, header.get("RESOLUTION"), resolution[-1:]))
        wrong = colour_disagreements(header, ps)
        expect(not wrong, "%s: header and page set-up name the same colour processing %s" % (name, wrong))
finally:
    shutil.rmtree(work, ignore_errors=True)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("every colour choice of the Quality page reaches the job alike in its header and its PostScript")
