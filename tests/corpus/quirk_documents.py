"""Small hand-written documents with the structuring-comment quirks real files
have, each as bytes: name -> (bytes, pages or None when the job must be
refused, what the refusal must say)."""

HEAD = ["%!PS-Adobe-3.0", "%%Creator: hand", "%%BoundingBox: 0 0 595 842", "%%Pages: {pages}", "%%EndComments"]
PROLOG = ["%%BeginProlog", "/box {newpath 100 exch moveto 400 0 rlineto 0 120 rlineto closepath fill} bind def",
          "/label {/Helvetica 40 selectfont 100 100 moveto show} bind def", "%%EndProlog"]
SETUP = ["%%BeginSetup", "<< /PageSize [595 842] >> setpagedevice", "%%EndSetup"]


def body(n):
    """What page `n` draws: a box higher up the page for each page, and its number."""
    return "%d box (Page %d) label" % (150 * n, n)


def page(n, label=None, setup=None, trailer=True):
    lines = ["%%%%Page: %s" % (label if label is not None else "%d %d" % (n, n))]
    if setup is not None:
        lines += ["%%BeginPageSetup", setup, "%%EndPageSetup"]
    lines += [body(n), "showpage"]
    return lines + (["%%PageTrailer"] if trailer else [])


def document(pages, head=None, pages_lines=None, trailer=("%%Trailer", "%%EOF"), end="\n"):
    head = head if head is not None else [line.format(pages=pages) for line in HEAD]
    lines = list(head) + PROLOG + SETUP
    for n in range(1, pages + 1):
        lines += pages_lines(n) if pages_lines else page(n)
    return (end.join(list(lines) + list(trailer)) + end).encode("latin-1")


EPS = ["%!PS-Adobe-3.0 EPSF-3.0", "%%BoundingBox: 0 0 200 200", "%%Pages: 1", "%%EndComments", "%%BeginProlog",
       "%%EndProlog", "%%Page: 1 1", "0.5 setgray 0 0 200 200 rectfill", "showpage", "%%Trailer", "%%EOF"]


def embedded(n):
    """A page that places an EPS figure, with its own pages and showpage, the usual way."""
    if n != 2:
        return page(n)
    return (["%%Page: 2 2", body(2), "/b4_inc_state save def /dict_count countdictstack def /op_count count 1 sub def",
             "userdict begin /showpage {} def 0 setgray 0 setlinecap 1 setlinewidth 0 setlinejoin 10 setmiterlimit",
             "[] 0 setdash newpath 200 500 translate", "%%BeginDocument: figure.eps"] + EPS +
            ["%%EndDocument", "count op_count sub {pop} repeat countdictstack dict_count sub {end} repeat",
             "b4_inc_state restore", "showpage", "%%PageTrailer"])


def binary_data():
    """Images whose samples stand in the file: raw bytes (line ends, "%%Page:" and "%%EOF" at a line start among
    them) counted in bytes, and hexadecimal counted in lines."""
    samples = (bytes(range(256)) + b"\n%%Page: 9 9\n%%Trailer\r%%EOF\n" + bytes(range(255, -1, -1)))[:512]
    raw = (b"gsave 100 300 translate 256 200 scale 32 16 8 [32 0 0 16 0 0] currentfile\n"
           b"%%%%BeginData: %d Binary Bytes\nimage\n" % (len(samples) + 6) + samples + b"\n%%EndData\ngrestore\n")
    hexed = ("gsave 100 600 translate 100 50 scale 16 3 8 [16 0 0 3 0 0] {currentfile 16 string readhexstring pop}\n"
             "%%BeginData: 4 Hex Lines\nimage\n" + "\n".join("00FF" * 8 for _ in range(3)) + "\n%%EndData\ngrestore\n")
    head, rest = document(3).split(b"%%Page: 2 2\n", 1)
    return head + b"%%Page: 2 2\n" + raw + hexed.encode() + rest


def atend():
    head = ["%!PS-Adobe-3.0", "%%BoundingBox: (atend)", "%%Pages: (atend)", "%%EndComments"]
    return document(3, head=head, trailer=("%%Trailer", "%%BoundingBox: 0 0 595 842", "%%Pages: 3", "%%EOF"))


def labels(n):
    return page(n, label={1: "", 2: "(i) 1", 3: "? ?", 4: "cover 4"}[n])


def mixed_setup(n):
    """Pages with and without their page set-up and page trailer."""
    return page(n, setup="0 0 moveto" if n % 2 else None, trailer=n != 3)


def uel_wrapped():
    return (b"\x1b%-12345X@PJL JOB NAME=\"wrapped\"\r\n@PJL ENTER LANGUAGE=POSTSCRIPT\r\n" + document(2) +
            b"\x1b%-12345X@PJL EOJ\r\n\x1b%-12345X")


def landscape():
    """Pages that ask for a page size lying across the sheet: the whole document in its set-up, a page upright again
    in its page set-up, a page turned in its own."""
    wide = "<< /PageSize [842 595] >> setpagedevice"
    head = ["%!PS-Adobe-3.0", "%%BoundingBox: 0 0 842 595", "%%Orientation: Landscape", "%%Pages: 3", "%%EndComments"]
    lines = head + PROLOG + ["%%BeginSetup", wide, "%%EndSetup"]
    lines += ["%%Page: 1 1", body(1), "620 400 200 150 rectfill showpage"]
    lines += page(2, setup="<< /PageSize [595 842] >> setpagedevice")
    lines += ["%%Page: 3 3", "%%BeginPageSetup", wide, "%%EndPageSetup", body(3), "620 400 200 150 rectfill showpage"]
    return ("\n".join(lines + ["%%Trailer", "%%EOF", ""])).encode()


def carried_state():
    """State one section leaves for another, as real writers do: the set-up saves the state and leaves the save
    object, and a string, on the operand stack for the trailer, opens the document's dictionary for the pages and
    defines into it; the trailer takes the string, ends the dictionary and restores the state."""
    lines = [line.format(pages=3) for line in HEAD] + PROLOG + [
        "%%BeginSetup", "<< /PageSize [595 842] >> setpagedevice", "save", "/State 4 dict def State begin",
        "/step 150 def (left for the trailer)", "%%EndSetup"]
    for n in range(1, 4):
        lines += ["%%%%Page: %d %d" % (n, n), "%d step mul box (Page %d) label" % (n, n), "showpage", "%%PageTrailer"]
    lines += ["%%Trailer", "pop end restore", "%%EOF"]
    return ("\n".join(lines) + "\n").encode()


def saved_setup():
    """A set-up that saves the state under a name of its own and a trailer that restores it, as writers that keep
    the printer's state around the whole document do; eight pages, so that the last N-up sheets are full or half
    filled."""
    lines = [line.format(pages=8) for line in HEAD] + PROLOG + [
        "%%BeginSetup", "<< /PageSize [595 842] >> setpagedevice", "/docsave save def", "/step 90 def", "%%EndSetup"]
    for n in range(1, 9):
        lines += ["%%%%Page: %d %d" % (n, n), "%d step mul box (Page %d) label" % (n, n), "showpage", "%%PageTrailer"]
    lines += ["%%Trailer", "docsave restore", "%%EOF"]
    return ("\n".join(lines) + "\n").encode()


def kept_state(save_at, trailer, dictionary=False, pages=5):
    """State kept across the whole document as writers of charts and graph layouts keep it: a `save` whose object
    stays on the operand stack, right after the header comments ("header", before %%BeginProlog), in the prolog
    ("prolog") or in the set-up ("setup"), or none (None); with `dictionary`, a dictionary the prolog begins and
    leaves open for the pages; the trailer's own code (`trailer`: "end restore", "restore", "end") ends them."""
    head = [line.format(pages=pages) for line in HEAD]
    prolog = ["%%BeginProlog"] + (["save"] if save_at == "prolog" else []) + PROLOG[1:3] + (
        ["/DocDict 8 dict def DocDict begin", "/step 90 def"] if dictionary else []) + ["%%EndProlog"]
    setup = SETUP[:2] + (["save"] if save_at == "setup" else []) + SETUP[2:]
    lines = head + (["save"] if save_at == "header" else []) + prolog + setup
    step = "step" if dictionary else "90"
    for n in range(1, pages + 1):
        lines += ["%%%%Page: %d %d" % (n, n), "%d %s mul box (Page %d) label" % (n, step, n), "showpage", "%%PageTrailer"]
    lines += ["%%Trailer", trailer, "%%EOF"]
    return ("\n".join(lines) + "\n").encode()


def documents():
    """name -> (document bytes, pages when it prints, words of the refusal when it must not)"""
    long_line = "% " + "x" * 70000
    return {
        "atend.ps": (atend(), 3, None),
        "no-endcomments.ps": (document(2, head=["%!PS-Adobe-3.0", "%%Pages: 2"]), 2, None),
        "no-header-end.ps": (b"%!PS-Adobe-3.0\n%%Pages: 2\n/box {newpath 100 exch moveto 400 0 rlineto 0 120 rlineto"
                             b" closepath fill} bind def\n/label {/Helvetica 40 selectfont 100 100 moveto show} bind def\n"
                             + b"".join(("\n".join(page(n)) + "\n").encode() for n in (1, 2)) + b"%%EOF\n", 2, None),
        "labels.ps": (document(4, pages_lines=labels), 4, None),
        "pagesetup-mixed.ps": (document(4, pages_lines=mixed_setup), 4, None),
        "embedded-eps.ps": (document(3, pages_lines=embedded), 3, None),
        "binary-data.ps": (binary_data(), 3, None),
        "crlf.ps": (document(2, end="\r\n"), 2, None),
        "cr-only.ps": (document(3, end="\r"), 3, None),
        "ctrl-d.ps": (b"\x04" + document(2) + b"\x04", 2, None),
        "uel-pjl.ps": (uel_wrapped(), 2, None),
        "landscape.ps": (landscape(), 3, None),
        "carried-state.ps": (carried_state(), 3, None),
        "saved-setup.ps": (saved_setup(), 8, None),
        # A save before the first page that the trailer restores, wherever it stands, with or without the
        # dictionary the prolog began ended before it; and the dictionary alone.
        "kept-header-dict.ps": (kept_state("header", "end restore", dictionary=True), 5, None),
        "kept-header.ps": (kept_state("header", "restore"), 5, None),
        "kept-prolog-dict.ps": (kept_state("prolog", "end restore", dictionary=True), 5, None),
        "kept-prolog.ps": (kept_state("prolog", "restore"), 5, None),
        "kept-setup-dict.ps": (kept_state("setup", "end restore", dictionary=True), 5, None),
        "kept-dict.ps": (kept_state(None, "end", dictionary=True), 5, None),
        "adobe-2.0.ps": (document(2).replace(b"%!PS-Adobe-3.0", b"%!PS-Adobe-2.0", 1), 2, None),
        "long-lines.ps": (document(2).replace(b"%%EndProlog", (long_line + "\n%%EndProlog").encode(), 1), 2, None),
        "bare.ps": (b"%!\n/Helvetica 40 selectfont 100 100 moveto (one) show showpage\n100 200 moveto (two) show showpage\n",
                    None, "structuring"),
        "no-pages.ps": (document(0), None, "no pages"),
        # Two files put one behind the other: the pages of the second would be lost.
        "concatenated.ps": (document(2) + document(3), None, "after its %%EOF"),
    }
