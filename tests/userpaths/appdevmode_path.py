"""An application that prints with its own DEVMODE: the printing preferences
give it the printer's DEVMODE (zeplorhost drive ... ok), the application sets
the public fields it knows (paper, user size in 0.1 mm, orientation, copies,
collate) with their dmFields bits, and prints it through an application's job
on the printer (zeplorhost job --devmode) and through print --devmode. The
host merges the application's DEVMODE into the printer's through the plug-in,
which holds the values to the model's rules: the job header, the PostScript
and the sheets Ghostscript draws show what the application asked for, and a
value the model does not take is printed as its rules give it, with a note:
a paper the printer does not offer prints the settings' paper, and a private
part that is not this model's (another driver's, a byte changed) gives the
model's defaults with the application's public fields, both noted.

Collate: the header's copy count and the PostScript agree, whether collated
copies are asked in the public DEVMODE only (an application's print dialog)
or kept in the printing preferences (3 copies, Collate on) and printed by an
application's job and by print --printer."""
import os
import shutil
import struct
import sys
import tempfile

wine_run, test_dir, driver_set, sample = sys.argv[1:5]
os.chdir(test_dir)
PRINTER = "lumero M5X Application DEVMODE"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, pjl, points, render_sheets, winpath  # noqa: E402

# The public DEVMODE's fields: byte offset and the dmFields bit.
FIELDS_AT = 72
PUBLIC = {
    "orientation": (76, 0x1),
    "paper": (78, 0x2),
    "length": (80, 0x4),
    "width": (82, 0x8),
    "copies": (86, 0x100),
    "source": (88, 0x200),
    "collate": (100, 0x8000),
}
COLLATE_AT = 600  # the private record's collate byte
COPIES, COLLATE = "1011", "1014"  # the Basic page's copies field and Collate box

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures
work = tempfile.mkdtemp(prefix="appdevmode-", dir=test_dir)
document = winpath(os.path.abspath(sample))


def application_devmode(name, values, without=(), private_collate=None, private_edit=None):
    """The printer's DEVMODE as its sheet gave it, with the public `values`
    set and their bits on (`without`: bits left off), written to a file.
    `private_edit` changes the private record's bytes (from its start) and
    leaves its checksum as it was."""
    data = bytearray(base)
    fields = struct.unpack_from("<I", data, FIELDS_AT)[0]
    for field, value in values.items():
        at, bit = PUBLIC[field]
        struct.pack_into("<h", data, at, value)
        fields |= bit
    for field in without:
        fields &= ~PUBLIC[field][1]
    struct.pack_into("<I", data, FIELDS_AT, fields)
    if private_collate is not None:
        start = struct.unpack_from("<H", data, 68)[0] + 256
        data[start + COLLATE_AT] = private_collate
    if private_edit is not None:
        private_edit(data, struct.unpack_from("<H", data, 68)[0] + 256)
    path = os.path.join(work, name + ".dm")
    open(path, "wb").write(bytes(data))
    return path


def print_both(name, devmode):
    """The document printed with the DEVMODE as an application's job and by
    print --devmode: [(verb, output, job bytes)]."""
    done = []
    for verb in ("job", "print"):
        spool = os.path.join(work, "%s-%s.prn" % (name, verb))
        if verb == "job":
            out = host("job", PRINTER, document, winpath(spool), "--devmode", winpath(devmode))
        else:
            out = host("print", document, winpath(spool), "--printer", PRINTER, "--devmode", winpath(devmode))
        print(out, end="")
        done.append((verb, out, open(spool, "rb").read()))
    return done


def sheet_points(job, name):
    folder = os.path.join(work, "gs-" + name)
    os.makedirs(folder)
    sheets = render_sheets(job, folder)
    return [points(s) for s in sheets]


def header_has(got, expected):
    """Whether the job header holds the values expected; a user size given
    in 0.1 mm is also right in the device's thousandths of an inch."""
    for key, value in expected.items():
        have = got.get(key, "")
        if key in ("CUSTWIDTH", "CUSTLENGTH") and got.get("CUSTUNIT") == "MILLIINCH":
            value = str(round(int(value) * 1000 / 254))
        if have.upper() != value.upper():
            return False
    return True


def near(size, expected):
    return abs(size[0] - expected[0]) <= 3 and abs(size[1] - expected[1]) <= 3


def foreign_signature(data, start):
    """Another driver's record of the same size: its signature differs."""
    struct.pack_into("<I", data, start + 4, 0x12345678)


def changed_byte(data, start):
    """This model's record with a byte changed outside: the checksum is off."""
    data[start + COLLATE_AT] ^= 1


FOREIGN = "the application's private settings are not this model's"
ASKED = {"paper": 9, "orientation": 2, "copies": 5}
ASKED_HEADER = {"PAPER": "A4", "ORIENTATION": "LANDSCAPE", "COPIES": "5"}

# name, public values, bits left off, PJL expected, sheet in points, note
# expected (a text in the output, or None for no note), private change.
CASES = [
    ("a4", {"paper": 9}, (), {"PAPER": "A4"}, (595, 842), None),
    ("user size", {"paper": 256, "width": 1000, "length": 1500}, (),
     {"PAPER": "CUSTOM", "CUSTWIDTH": "1000", "CUSTLENGTH": "1500"}, (283, 425), None),
    ("smallest", {"paper": 256, "width": 762, "length": 1270}, (),
     {"PAPER": "CUSTOM", "CUSTWIDTH": "762", "CUSTLENGTH": "1270"}, (216, 360), None),
    ("too small", {"paper": 256, "width": 500, "length": 800}, (),
     {"PAPER": "CUSTOM", "CUSTWIDTH": "762", "CUSTLENGTH": "1270"}, (216, 360),
     "dmPaperWidth 500 is printed as 762"),
    ("too large", {"paper": 256, "width": 5000, "length": 6000}, (),
     {"PAPER": "CUSTOM", "CUSTWIDTH": "2970", "CUSTLENGTH": "4318"}, (842, 1224),
     "dmPaperLength 6000 is printed as 4318"),
    ("no size bits", {"paper": 256, "width": 1000, "length": 1500}, ("width", "length"),
     {"PAPER": "CUSTOM"}, None, "comes without DM_PAPERWIDTH and DM_PAPERLENGTH"),
    ("zero size", {"paper": 256, "width": 0, "length": -5}, (), {"PAPER": "CUSTOM"}, None,
     "dmPaperWidth 0 is printed as"),
    ("landscape", {"orientation": 2}, (), {"ORIENTATION": "LANDSCAPE"}, None, None),
    ("five copies", {"copies": 5}, (), {"COPIES": "5"}, None, None),
    ("too many copies", {"copies": 20000}, (), {"COPIES": "9999"}, None, "dmCopies 20000 is printed as 9999"),
    ("all at once", {"paper": 9, "orientation": 2, "copies": 5}, (),
     {"PAPER": "A4", "ORIENTATION": "LANDSCAPE", "COPIES": "5"}, None, None),
    ("unknown paper", {"paper": 999}, (), {"PAPER": "LETTER"}, (612, 792),
     "dmPaperSize 999 is printed as 1: the printer offers no such paper"),
    ("negative paper", {"paper": -1}, (), {"PAPER": "LETTER"}, None, "dmPaperSize -1 is printed as 1"),
    ("paper zero", {"paper": 0}, (), {"PAPER": "LETTER"}, (612, 792),
     "dmPaperSize 0 is printed as 1: the printer offers no such paper"),
    ("a tray id the model has no tray for", {"source": 261}, (), {"AUTOTRAYCHANGE": "ON"}, None,
     "the job's tray, bin 261, is none of the printer's trays: the paper comes from Auto Select"),
    ("an unknown tray id", {"source": 999}, (), {"AUTOTRAYCHANGE": "ON"}, None,
     "dmDefaultSource 999 is printed as 7: the printer has no such tray"),
    ("tray id zero", {"source": 0}, (), {"AUTOTRAYCHANGE": "ON"}, None,
     "dmDefaultSource 0 is printed as 7: the printer has no such tray"),
    ("another driver's private part", ASKED, (), ASKED_HEADER, (595, 842), FOREIGN, foreign_signature),
    ("a private byte changed", ASKED, (), ASKED_HEADER, None,
     FOREIGN + " (another driver's, or changed outside): the model's defaults are printed, with the "
     "application's public fields dmPaperSize 9, dmOrientation 2, dmCopies 5", changed_byte),
]

try:
    host("install", PRINTER, "--driver-set", driver_set)
    # The printer's DEVMODE as its sheet hands it to an application: Letter,
    # portrait, one copy.
    given = os.path.join(work, "printer.dm")
    out = host("drive", PRINTER, "--page", "0", "--devmode", winpath(given), "ok")
    expect("pressed ok: sheet result 1" in out, "the printing preferences give the printer's DEVMODE")
    base = open(given, "rb").read()
    plain = print_both("plain", given)
    expect(all(header_has(pjl(job), {"PAPER": "LETTER", "ORIENTATION": "PORTRAIT"}) for _, _, job in plain),
           "the printer's own DEVMODE prints Letter portrait")

    for name, values, without, header, sheet, note, *edit in CASES:
        devmode = application_devmode(name.replace(" ", "-").replace("'", ""), values, without,
                                      private_edit=edit[0] if edit else None)
        for verb, out, job in print_both(name.replace(" ", "-").replace("'", ""), devmode):
            got = pjl(job)
            expect(header_has(got, header),
                   "%s by %s: the header says %s (has %s)" % (name, verb, header,
                                                              {k: got.get(k) for k in header}))
            if note is None:
                expect("is printed as" not in out and "comes without" not in out and FOREIGN not in out and
                       "none of the printer's trays" not in out,
                       "%s by %s: no note" % (name, verb))
            else:
                expect(note in out, "%s by %s: the note says '%s'" % (name, verb, note))
            if sheet is not None:
                sizes = sheet_points(job, "%s-%s" % (name.replace(" ", "-").replace("'", ""), verb))
                expect(len(sizes) > 0 and all(near(s, sheet) for s in sizes),
                       "%s by %s: Ghostscript draws sheets of %s points (%s)" % (name, verb, sheet, sizes[:1]))

    # Landscape pages on A4 sheets: the device is told the orientation.
    devmode = application_devmode("landscape-a4", {"paper": 9, "orientation": 2})
    for verb, _, job in print_both("landscape-a4", devmode):
        sizes = sheet_points(job, "landscape-a4-" + verb)
        expect(b"/PCLOrientation (Landscape)" in job and b"/PCLOrientation (Portrait)" not in job,
               "A4 landscape by %s: the PostScript turns the pages" % verb)
        expect(len(sizes) > 0 and all(near(s, (595, 842)) for s in sizes),
               "A4 landscape by %s: Ghostscript draws A4 sheets (%s)" % (verb, sizes[:1]))

    # Collate asked in the public DEVMODE only, the private collate off.
    devmode = application_devmode("public-collate", {"copies": 3, "collate": 1}, private_collate=0)
    for verb, _, job in print_both("public-collate", devmode):
        values = pjl(job)
        ps = job[job.find(b"%!PS-Adobe"):]
        expect(values.get("QTY") == "3" and "COPIES" not in values,
               "public collate by %s: the header asks for 3 sets (%s)" % (verb, values.get("QTY") or values.get("COPIES")))
        expect(b"<</Collate true>> setpagedevice" in ps and b"<</Collate false>>" not in ps,
               "public collate by %s: the PostScript asks for collated sets" % verb)

    # 3 collated copies kept in the printing preferences.
    out = host("drive", PRINTER, "--kept", "--page", "0", "%s:type=3" % COPIES, "%s:check=1" % COLLATE, "ok")
    expect("pressed ok: sheet result 1" in out, "the kept preferences hold 3 collated copies")
    for verb in ("job", "print"):
        spool = os.path.join(work, "kept-%s.prn" % verb)
        if verb == "job":
            host("job", PRINTER, document, winpath(spool))
        else:
            host("print", document, winpath(spool), "--printer", PRINTER)
        job = open(spool, "rb").read()
        values = pjl(job)
        ps = job[job.find(b"%!PS-Adobe"):]
        expect(values.get("QTY") == "3" and "COPIES" not in values,
               "kept collate by %s: the header asks for 3 sets (%s)" % (verb, values.get("QTY") or values.get("COPIES")))
        expect(b"<</Collate true>> setpagedevice" in ps and b"<</Collate false>>" not in ps,
               "kept collate by %s: the PostScript asks for collated sets" % verb)
finally:
    shutil.rmtree(work, ignore_errors=True)

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
print("an application's own DEVMODE prints as it asks, held to the model's rules, and collate agrees")
