"""An overlay form made and printed as a user does it under Wine. On the
Watermarks/Forms page the user ticks Create New Overlay and presses OK; an
application prints a one-page letterhead (a dark band across the top), and
the job opens the form file dialog, where the user types the file's path and
the form's name; the form file's head records the size of what was recorded.
Back on the page the user switches the overlay on, picks the
form and presses OK; a two-page letter printed then carries the form as the
renderer writes it, and Ghostscript draws the letterhead's band behind the
letter's pages: behind every page by default, behind page 1 only once the
Overlay Information dialog sets "First Page Only". A cut form file (a copy
broken off, a full disk) is refused naming the file, and a job asked to
record a form that records none says so. In that dialog a file
that is no form is refused, a copy of the form file is imported and the
first form deleted."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, registry_values, render_sheets, winpath  # noqa: E402
from wine_program import run_wine  # noqa: E402

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
PRINTER = "lumero M5X Overlay"
user = SheetUser(wine_run, PRINTER)
host, expect = user.host, user.expect
work = tempfile.mkdtemp(prefix="overlay-", dir=test_dir)
KEY = "HKCU\\Software\\VELMORA\\VELMORA lumero M5X PS\\" + PRINTER
FILE_NAME, FORM_NAME = 1148, 1281  # the Save dialog's file name box; the driver part's form name
CREATE, OVERLAY, FORMS, INFO = 1276, 1205, 1326, 1279
PAGES, IMPORT, DELETE = 1272, 1277, 1278  # the Overlay Information dialog's pages, Import, Delete
# The letterhead's band, in points from the bottom of the page: inside both
# A4 and Letter.
BAND_BOTTOM, BAND_TOP = 640, 720


def user_values():
    return registry_values(wine_run, KEY)


def document(path, pages, band):
    """A DSC document of `pages` pages: the band (the letterhead) or a line
    of text low on the page (the letter)."""
    lines = ["%!PS-Adobe-3.0", "%%Pages: " + str(pages), "%%EndComments", "%%EndProlog"]
    for n in range(1, pages + 1):
        lines += ["%%Page: {0} {0}".format(n), "0 setgray"]
        if band:
            lines += ["0 {0} 612 {1} rectfill".format(BAND_BOTTOM, BAND_TOP - BAND_BOTTOM)]
        else:
            lines += ["/Helvetica findfont 24 scalefont setfont 72 200 moveto (Letter page {0}) show".format(n)]
        lines += ["showpage"]
    lines += ["%%EOF", ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))
    return path


def band_darkness(job, folder):
    """For each sheet Ghostscript draws from the job, the share of dark
    pixels in the band's rows (away from the side margins)."""
    os.makedirs(folder, exist_ok=True)
    shares = []
    for width, height, pixels in render_sheets(job, folder):
        dark = total = 0
        # 36 dpi: a pixel is two points; rows count from the top.
        for y in range(height - BAND_TOP // 2 + 4, height - BAND_BOTTOM // 2 - 4):
            for x in range(width // 6, width * 5 // 6, 2):
                i = 3 * (y * width + x)
                total += 1
                dark += sum(pixels[i:i + 3]) < 3 * 96
        shares.append(dark / max(total, 1))
    return shares


def page_with_form(name, *steps):
    """The page driven and OK pressed; the DEVMODE the sheet gives back is
    kept in `name`, as an application keeps the settings it prints with."""
    devmode = os.path.join(work, name + ".dm")
    out = host("drive", PRINTER, "--page", str(forms_page), "--devmode", winpath(devmode), *steps, "ok")
    return out, devmode


def print_letter(name, devmode):
    spool = os.path.join(work, name + ".prn")
    out = host("job", PRINTER, winpath(letter), winpath(spool), "--devmode", winpath(devmode))
    job = open(spool, "rb").read() if os.path.exists(spool) else b""
    return out, job


run_wine([wine_run, "reg", "delete", KEY, "/f"], capture_output=True, timeout=300)
host("install", PRINTER, "--driver-set", driver_set)
titles = user.pages()
forms_page = next(i for t, i in titles.items() if "Watermark" in t)
letterhead = document(os.path.join(work, "letterhead.ps"), 1, True)
letter = document(os.path.join(work, "letter.ps"), 2, False)

# Create New Overlay on the page; the next job records the form.
out, record_dm = page_with_form("record", "%d:check=1" % CREATE)
expect("pressed ok" in out and "failed" not in out, "the page takes Create New Overlay")
form = os.path.join(work, "letterhead.vfo")
out = host("job", PRINTER, winpath(letterhead), winpath(os.path.join(work, "record.prn")), "--devmode",
           winpath(record_dm), "--dialog",
           str(FILE_NAME), "%d:type=%s" % (FILE_NAME, winpath(form)), "%d:type=Letterhead" % FORM_NAME, "ok")
expect(os.path.exists(form), "the recording job wrote the form file the user named")
head = open(form, "rb").read(224) if os.path.exists(form) else b""
expect(head[:4] == b"VFO2" and struct.unpack_from("<H", head, 4)[0] == 2 and
       head[16:80].split(b"\0")[0] == b"Letterhead", "the form file begins with its header and the typed name")

# The overlay on with the new form, Create New Overlay off again.
out, every_dm = page_with_form("every-page", "%d:check=1" % OVERLAY, "%d:text=letterhead.vfo (Letterhead)" % FORMS)
expect("pressed ok" in out and "failed" not in out,
       "the page offers the recorded form in its list and takes the overlay")
out, job = print_letter("every-page", every_dm)
expect(job.count(b"%%Start:SoftOverlayForm") == 2, "the job lays the form under each of its two pages")
shares = band_darkness(job, os.path.join(work, "every-page"))
print("band darkness, every page:", ["%.2f" % s for s in shares])
expect(len(shares) == 2 and all(s > 0.9 for s in shares), "Ghostscript draws the letterhead behind both pages")

# The recording ended whole: its head records the size of its body.
recorded = open(form, "rb").read()
expect(struct.unpack_from("<Q", recorded, 8)[0] == len(recorded) - 224,
       "the form file's head records the size of the body its recording wrote")
# The same file as an earlier recorder left it, with no size in its head.
unsized = recorded[:8] + b"\0" * 8 + recorded[16:]


def headed(body):
    """A form file of the recorded head and `body`, its size in the head."""
    return recorded[:8] + struct.pack("<Q", len(body)) + recorded[16:224] + body


# The form file is input like a document: escapes to the printer's job
# language in it are taken out, and a job whose form is missing, is no form,
# holds only its head, is too large or is cut (a copy broken off, a full
# disk) is refused naming the file, never printed without it or with the
# cut PostScript in every page.
UEL = b"\x1b%-12345X"
hostile_forms = [
    ("escapes", headed(UEL + b"@PJL SET COPIES=99\r\n@PJL ENTER LANGUAGE=PCL\r\n% made by " + UEL +
                       b"@PJL RESET\r\n" + recorded[224:]), None),
    ("earlier recorder", unsized, None),
    ("foreign", b"not a form\n", "is no overlay form"),
    # What a recording that died before the job's pages were written leaves.
    ("only its head", recorded[:224], "holds no recorded form"),
    ("missing", None, "cannot be opened"),
    ("too large", recorded[:224] + b"% " + b"x" * (65 << 20) + b"\n", "more than the 64 MiB a form may hold"),
    ("cut", recorded[:700], "is cut: it holds 476 bytes of form where its recording wrote"),
    ("cut, of an earlier recorder", unsized[:700], "ends inside a procedure or a string"),
]


def refused_naming_form(out, job, refusal):
    said = out.replace("\\", "/").lower()
    return "failed" in out and refusal in out and "letterhead.vfo" in said and not job


for name, content, refusal in hostile_forms:
    if os.path.exists(form):
        os.remove(form)
    if content is not None:
        with open(form, "wb") as out:
            out.write(content)
    out = host("job", PRINTER, winpath(letter), winpath(os.path.join(work, name + ".prn")), "--devmode",
               winpath(every_dm), check=False)
    job = open(os.path.join(work, name + ".prn"), "rb").read() if os.path.exists(os.path.join(work, name + ".prn")) \
        else b""
    if refusal is None:
        postscript = job[job.find(b"%!PS-Adobe"):job.rfind(b"%%EOF")]
        shares = band_darkness(job, os.path.join(work, name))
        if name == "escapes":
            expect(job.count(UEL) == 3 and b"\n@PJL" not in postscript and b"COPIES=99" not in job,
                   "a form with escapes and PJL lines prints with the job's own three escapes and no PJL line of it")
        expect(len(shares) == 2 and all(s > 0.9 for s in shares),
               "Ghostscript draws the form (%s) behind both pages" % name)
    else:
        expect(refused_naming_form(out, job, refusal),
               "a job whose form file is %s is refused naming it: %s" % (name, out.strip().splitlines()[-1:]))

# The cut form, printed by the stand-in's print with the printer's settings:
# refused the same way, no spool file left.
with open(form, "wb") as out:
    out.write(recorded[:700])
spool = os.path.join(work, "cut-print.prn")
out = host("print", winpath(letter), winpath(spool), "--printer", PRINTER, "--devmode", winpath(every_dm),
           check=False)
expect(refused_naming_form(out, open(spool, "rb").read() if os.path.exists(spool) else b"", "is cut"),
       "print refuses a job whose form file is cut, naming it: %s" % out.strip().splitlines()[-1:])
with open(form, "wb") as out:
    out.write(recorded)

# A job asked to record a form that records none (print plays no document
# events, so no form file is handed to it) prints as an ordinary job and
# says so.
spool = os.path.join(work, "no-recording.prn")
out = host("print", winpath(letterhead), winpath(spool), "--printer", PRINTER, "createform=1")
job = open(spool, "rb").read() if os.path.exists(spool) else b""
expect("note: the job asks to record an overlay form" in out and "no form was recorded" in out,
       "a job asked to record a form that records none says so: %s" % out.strip().splitlines()[-2:])
shares = band_darkness(job, os.path.join(work, "no-recording"))
expect(len(shares) == 1 and shares[0] > 0.9, "and Ghostscript draws its page as an ordinary job's")
expect(user_values().get("FormCount") == "0x1", "and no form is listed for it")

# First Page Only, chosen in the Overlay Information dialog: the band stays
# behind page 1 alone.
out, first_dm = page_with_form("first-page", "%d:check=1" % OVERLAY, "%d:text=letterhead.vfo (Letterhead)" % FORMS,
                               "%d:dialog=%d:text=First Page Only;ok" % (INFO, PAGES))
expect("pressed ok" in out and "failed" not in out, "the Overlay Information dialog takes First Page Only")
out, job = print_letter("first-page", first_dm)
expect(job.count(b"%%Start:SoftOverlayForm") == 1, "the job lays the form under its first page only")
shares = band_darkness(job, os.path.join(work, "first-page"))
print("band darkness, first page only:", ["%.2f" % s for s in shares])
expect(len(shares) == 2 and shares[0] > 0.9 and shares[1] < 0.05,
       "Ghostscript draws the letterhead behind page 1 and leaves page 2 without it")

# A file that is no form file, imported: nothing is added, and the dialog
# names the file and says why in the words of the model's data.
not_form = os.path.join(work, "notes.vfo")
with open(not_form, "w") as out_file:
    out_file.write("These are notes, not an overlay form.\n" * 10)
out, _ = page_with_form("import-refused", "%d:dialog=%d:dialog=[%d:type=%s;ok];cancel"
                        % (INFO, IMPORT, FILE_NAME, winpath(not_form)))
said = out.count("message box")
expect(said == 1 and winpath(not_form).lower() in out.lower() and "The file is not an overlay form file." in out,
       "the import of a file that is no form says what and why, in the model's words (%d boxes)" % said)
expect(user_values().get("FormCount") == "0x1", "the refused file is not added to the stored list")

# Import and Delete in the Overlay Information dialog: a copy of the form
# file imported through the form file dialog (import mode), then the first
# form deleted (the question answered Yes); the list is written at once and
# Cancel still hands the changed list to the page.
copy = os.path.join(work, "letterhead-copy.vfo")
shutil.copy(form, copy)
out, _ = page_with_form("import-delete", "%d:dialog=%d:dialog=[%d:type=%s;ok];%d:select=0;%d:click=1;cancel"
                        % (INFO, IMPORT, FILE_NAME, winpath(copy), FORMS, DELETE))
print(out, end="")
expect("failed" not in out, "the dialog imports through the form file dialog and deletes as asked")
values = user_values()
expect(values.get("FormCount") == "0x1" and values.get("Form1", "").lower() == winpath(copy).lower(),
       "the stored list holds the imported copy alone (%s)" % {k: v for k, v in values.items() if k.startswith("Form")})

# The form file (the imported copy the list now holds) cut while a long job
# lays it page by page: whenever the cut
# falls, the job is refused naming the file (it fell before the job began)
# or prints whole PostScript that Ghostscript reads, the pages from the cut
# on without the form and the note naming the first of them.
PAGES = 2000
long_letter = os.path.join(work, "long-letter.ps")
with open(long_letter, "w") as out:
    out.write("%!PS-Adobe-3.0\n%%Pages: {0}\n%%EndComments\n%%EndProlog\n".format(PAGES))
    for n in range(1, PAGES + 1):
        out.write("%%Page: {0} {0}\n0 setgray 72 200 moveto 100 0 rlineto stroke\nshowpage\n".format(n))
    out.write("%%EOF\n")
race_args = ["zeplorhost.exe", "print", winpath(long_letter), winpath(os.path.join(work, "race.prn")), "--printer",
             PRINTER, "--devmode", winpath(every_dm)]


def print_long(cut_after):
    """The long job, the form file cut to 700 bytes `cut_after` seconds after
    it began (never when None): its output, its spool file and its time."""
    spool = os.path.join(work, "race.prn")
    if os.path.exists(spool):
        os.remove(spool)
    with open(copy, "wb") as out:
        out.write(recorded)
    began = time.monotonic()
    job = subprocess.Popen([wine_run] + race_args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    if cut_after is not None:
        time.sleep(cut_after)
        os.truncate(copy, 700)
    out = job.communicate(timeout=600)[0].decode("utf-8", "replace")
    return out, open(spool, "rb").read() if os.path.exists(spool) else b"", time.monotonic() - began


_, whole_job, took = print_long(None)
expect(whole_job.count(b"%%Start:SoftOverlayForm") == PAGES, "the long job lays the whole form on every page")
hit = False
for share in (0.5, 0.6, 0.7, 0.8, 0.9, 0.4, 0.3):
    out, job, _ = print_long(took * share)
    laid = job.count(b"%%Start:SoftOverlayForm")
    if not job:
        expect("failed" in out and "is cut" in out and "letterhead-copy.vfo" in out.lower(),
               "a form cut before the job began refuses it: %s" % out.strip())
        continue
    if laid == PAGES:
        continue
    hit = True
    note = "page %d and the pages after it went without the form" % (laid + 1)
    expect("changed while the job was printed" in out and note in out and "letterhead-copy.vfo" in out.lower(),
           "a form cut after %d pages: the note names the file and page %d: %s" % (laid, laid + 1, out.strip()))
    folder = os.path.join(work, "race")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    ps = os.path.join(folder, "race.ps")
    with open(ps, "wb") as out_file:
        out_file.write(job[job.find(b"%!PS-Adobe"):job.rfind(b"%%EOF") + 6])
    drawn = subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=nullpage", ps],
                           capture_output=True, timeout=600)
    expect(drawn.returncode == 0 and not drawn.stdout.strip(),
           "Ghostscript reads the whole job whose form was cut meanwhile: %s" % drawn.stdout[-300:])
    break
expect(hit, "one of the cuts fell while the job laid the form")
if user.failures:
    raise SystemExit("%d check(s) failed" % len(user.failures))
print("an overlay form recorded, chosen on the page and printed behind the letter")
