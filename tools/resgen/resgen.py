#!/usr/bin/env python3
"""Draws the bitmaps, icons and cursors of the image library from readable
picture descriptions and writes them as BMP, ICO and CUR files together with
the resource script that binds each file to its id.

Usage: resgen.py OUTPUT_DIR DESCRIPTION...

A description file holds picture blocks. Each block starts with a header
line and ends with "end"; "#" followed by a blank or the line's end starts
a comment.

  bitmap ID size WxH depth D [mask MASK_ID [maskdepth D]] [background COLOR]
  icon ID size WxH depth D          (one block per image size of the icon)
  cursor ID size WxH hotspot X Y    (monochrome)

A bitmap with a mask is a masked pair: the mask is drawn with SRCAND, then
the image with SRCINVERT, so every "none" pixel becomes white in the mask
and black in the image, every drawn pixel black in the mask. Icons and
cursors carry their transparency in their own AND mask.

Drawing commands (pixel coordinates, origin top-left; a pixel is covered
when its centre lies inside the shape):
  fill COLOR
  rect X Y W H COLOR          filled rectangle
  frame X Y W H COLOR         one-pixel outline of the rectangle
  line X0 Y0 X1 Y1 COLOR      one-pixel line between two pixels
  dashes X0 Y0 X1 Y1 COLOR ON OFF
                              the same line drawn ON pixels, left out OFF pixels
  disc CX CY R COLOR          filled circle
  polygon COLOR X,Y X,Y ...   filled polygon
  pixels X Y                  rows of characters follow, up to "endpixels";
                              each character is mapped by "key" lines
  key C=COLOR ...             character mapping for later "pixels" rows
  text X Y TEXT COLOR [S]     TEXT in the 3x5 letters (digits, A-Z, - + . / x),
                              each letter S pixels a dot (default 1)
  sheet X Y W H [COLOR]       a sheet of paper: white (or COLOR) with a black
                              edge and a grey shadow one pixel right and below
  textlines X Y W H COLOR     lines of text filling the rectangle, every third row
  pages X Y W H COLS ROWS COLOR
                              a grid of small printed pages in the rectangle,
                              each a sheet with lines of text in COLOR
  photo X Y W H SKY HILL SUN  a small picture: sky, a hill and a sun

A series line (outside blocks) gives every id of a range a simple picture
of its own, unless a block draws that id:
  series bitmap FIRST-LAST size WxH depth D
  series icon FIRST-LAST size WxH [size WxH ...] depth D
A 1-bit bitmap is a mask (a black sheet on white); a picture at least 40
pixels each way a sheet with lines of text, a short strip (under 6 pixels
across) a grey bar, anything else a framed tile. Each carries its id in
small digits where they fit, so a misplaced picture is easy to tell. Icons
are a filled disc with the id.

Colours: the sixteen VGA names (black maroon green olive navy purple teal
silver gray red lime yellow blue fuchsia aqua white), "#rrggbb", and "none"
(in masked bitmaps, icons and cursors). 1- and 4-bit pictures take only the
colours of their palette (black and white, the sixteen); 8-bit pictures take
the nearest entry of theirs.
"""

import os
import re
import struct
import sys

VGA = [
    ("black", (0, 0, 0)), ("maroon", (128, 0, 0)), ("green", (0, 128, 0)),
    ("olive", (128, 128, 0)), ("navy", (0, 0, 128)), ("purple", (128, 0, 128)),
    ("teal", (0, 128, 128)), ("silver", (192, 192, 192)), ("gray", (128, 128, 128)),
    ("red", (255, 0, 0)), ("lime", (0, 255, 0)), ("yellow", (255, 255, 0)),
    ("blue", (0, 0, 255)), ("fuchsia", (255, 0, 255)), ("aqua", (0, 255, 255)),
    ("white", (255, 255, 255)),
]
NAMED = dict(VGA)
NONE = None
COMMENT = re.compile(r"(^|\s)#(\s.*)?$")


# 3x5 letters for "text": rows top first, "1" a dot.
LETTERS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001001001001",
    "8": "111101111101111", "9": "111101111001111", "A": "010101111101101", "B": "110101110101110",
    "C": "011100100100011", "D": "110101101101110", "E": "111100110100111", "F": "111100110100100",
    "G": "011100101101011", "H": "101101111101101", "I": "111010010010111", "J": "001001001101010",
    "K": "101101110101101", "L": "100100100100111", "M": "101111111101101", "N": "110101101101101",
    "O": "010101101101010", "P": "110101110100100", "Q": "010101101110011", "R": "110101110101101",
    "S": "011100010001110", "T": "111010010010010", "U": "101101101101111", "V": "101101101101010",
    "W": "101101111111101", "X": "101101010101101", "Y": "101101010010010", "Z": "111001010100111",
    "-": "000000111000000", "+": "000010111010000", ".": "000000000000010", "/": "001001010100100",
    "x": "000101010101000", " ": "000000000000000",
}


def text_width(text, scale=1):
    return (4 * len(text) - 1) * scale


class DescriptionError(Exception):
    pass


class LocatedError(DescriptionError):
    """A description fault whose text names its file and line."""


def palette_for(depth):
    if depth == 1:
        return [(0, 0, 0), (255, 255, 255)]
    if depth == 4:
        return [rgb for _, rgb in VGA]
    if depth == 8:
        cube = [(r, g, b) for r in range(0, 256, 51) for g in range(0, 256, 51) for b in range(0, 256, 51)]
        greys = [(v, v, v) for v in range(8, 248, 10)]
        return [rgb for _, rgb in VGA] + cube + greys
    raise DescriptionError("depth must be 1, 4 or 8")


def palette_index(palette, rgb, exact):
    for i, entry in enumerate(palette):
        if entry == rgb:
            return i
    if exact:
        raise DescriptionError("colour #%02x%02x%02x is not in the %d-colour palette" % (rgb + (len(palette),)))
    return min(range(len(palette)), key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], rgb)))


def parse_colour(word):
    word = word.lower()
    if word == "none":
        return NONE
    if word in NAMED:
        return NAMED[word]
    if word.startswith("#") and len(word) == 7:
        try:
            return tuple(int(word[i:i + 2], 16) for i in (1, 3, 5))
        except ValueError:
            pass
    raise DescriptionError("unknown colour '%s'" % word)


class Picture:
    def __init__(self, kind, where):
        self.kind = kind
        self.where = where
        self.id = None
        self.width = self.height = 0
        self.depth = 1 if kind == "cursor" else None
        self.mask_id = None
        self.mask_depth = None
        self.background = None
        self.hotspot = (0, 0)
        self.commands = []


def parse_size(word):
    try:
        w, h = (int(v) for v in word.lower().split("x"))
    except ValueError:
        raise DescriptionError("size must be WxH, not '%s'" % word)
    if not (0 < w <= 4096 and 0 < h <= 4096):
        raise DescriptionError("size %s out of range" % word)
    return w, h


def parse_header(words, where):
    kind = words[0]
    pic = Picture(kind, where)
    if len(words) < 2:
        raise DescriptionError("%s needs an id" % kind)
    pic.id = int(words[1])
    if not 0 < pic.id < 65536:
        raise DescriptionError("id %d out of range" % pic.id)
    rest = words[2:]
    while rest:
        word = rest.pop(0)
        if word == "size":
            pic.width, pic.height = parse_size(rest.pop(0))
        elif word == "depth" and kind != "cursor":
            pic.depth = int(rest.pop(0))
        elif word == "mask" and kind == "bitmap":
            pic.mask_id = int(rest.pop(0))
        elif word == "maskdepth" and kind == "bitmap":
            pic.mask_depth = int(rest.pop(0))
        elif word == "background" and kind == "bitmap":
            pic.background = parse_colour(rest.pop(0))
        elif word == "hotspot" and kind == "cursor":
            pic.hotspot = (int(rest.pop(0)), int(rest.pop(0)))
        else:
            raise DescriptionError("unexpected '%s' in %s header" % (word, kind))
    if not pic.width or pic.depth is None:
        raise DescriptionError("%s %d needs size and depth" % (kind, pic.id))
    palette_for(pic.depth)
    if pic.mask_depth is None:
        pic.mask_depth = pic.depth
    palette_for(pic.mask_depth)
    if kind == "bitmap" and pic.background is None:
        pic.background = NONE if pic.mask_id is not None else NAMED["white"]
    if kind == "bitmap" and pic.background is NONE and pic.mask_id is None:
        raise DescriptionError("a background of 'none' needs a mask")
    if kind != "bitmap":
        pic.background = NONE
    hx, hy = pic.hotspot
    if not (0 <= hx < pic.width and 0 <= hy < pic.height):
        raise DescriptionError("hotspot outside the cursor")
    return pic


class Series:
    def __init__(self, kind, first, last, sizes, depth, where):
        self.kind, self.first, self.last, self.sizes, self.depth, self.where = kind, first, last, sizes, depth, where


def parse_series(words, where):
    if len(words) < 3 or words[1] not in ("bitmap", "icon"):
        raise DescriptionError("series needs 'bitmap' or 'icon' and a range")
    try:
        first, last = (int(v) for v in words[2].split("-")) if "-" in words[2] else (int(words[2]),) * 2
    except ValueError:
        raise DescriptionError("range must be FIRST-LAST, not '%s'" % words[2])
    if not 0 < first <= last < 65536:
        raise DescriptionError("range %s out of order or out of range" % words[2])
    sizes, depth, rest = [], None, words[3:]
    while rest:
        word = rest.pop(0)
        if word == "size":
            sizes.append(parse_size(rest.pop(0)))
        elif word == "depth":
            depth = int(rest.pop(0))
        else:
            raise DescriptionError("unexpected '%s' in series" % word)
    if not sizes or depth is None:
        raise DescriptionError("series needs size and depth")
    if words[1] == "bitmap" and len(sizes) != 1:
        raise DescriptionError("a bitmap series has one size")
    palette_for(depth)
    return Series(words[1], first, last, sizes, depth, where)


def parse_files(paths):
    pictures = []
    series = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        pic = None
        rows = None
        for number, raw in enumerate(lines, 1):
            where = "%s:%d" % (path, number)
            line = COMMENT.sub("", raw).rstrip() if rows is None else raw.rstrip()
            try:
                if rows is not None:
                    if line.strip() == "endpixels":
                        pic.commands.append(rows)
                        rows = None
                    else:
                        rows[3].append(line.strip())
                    continue
                words = line.split()
                if not words:
                    continue
                if pic is None and words[0] == "series":
                    series.append(parse_series(words, where))
                    continue
                if pic is None:
                    if words[0] not in ("bitmap", "icon", "cursor"):
                        raise DescriptionError("expected bitmap, icon or cursor, not '%s'" % words[0])
                    pic = parse_header(words, where)
                elif words[0] == "end":
                    pictures.append(pic)
                    pic = None
                elif words[0] == "pixels":
                    rows = ("pixels", int(words[1]), int(words[2]), [], where)
                else:
                    pic.commands.append((words[0], words[1:], where))
            except (DescriptionError, ValueError, IndexError) as e:
                raise LocatedError("%s: %s" % (where, e))
        if pic is not None or rows is not None:
            raise LocatedError("%s: the last block has no end" % path)
    return pictures, series


def covered(cx, cy, shape):
    return shape(cx + 0.5, cy + 0.5)


def draw(pic):
    canvas = [[pic.background] * pic.width for _ in range(pic.height)]
    keys = {}
    palette = palette_for(pic.depth)
    if pic.background is not NONE and pic.depth != 8:
        palette_index(palette, pic.background, True)

    def colour(word):
        """A colour this picture can hold."""
        rgb = parse_colour(word)
        if rgb is NONE and pic.kind == "bitmap" and pic.mask_id is None:
            raise DescriptionError("'none' needs a mask")
        if rgb is not NONE and pic.depth != 8:
            palette_index(palette, rgb, True)
        return rgb

    def put(x, y, rgb):
        if 0 <= x < pic.width and 0 <= y < pic.height:
            canvas[y][x] = rgb

    def shape_fill(shape, rgb):
        for y in range(pic.height):
            for x in range(pic.width):
                if covered(x, y, shape):
                    canvas[y][x] = rgb

    for command in pic.commands:
        if command[0] == "pixels":
            _, x0, y0, rows, where = command
            try:
                for dy, row in enumerate(rows):
                    for dx, ch in enumerate(row):
                        if ch not in keys:
                            raise DescriptionError("character '%s' has no key" % ch)
                        put(x0 + dx, y0 + dy, keys[ch])
            except DescriptionError as e:
                raise LocatedError("%s: %s" % (where, e))
            continue
        name, args, where = command
        try:
            if name == "key":
                for pair in args:
                    ch, word = pair.split("=", 1)
                    if len(ch) != 1:
                        raise DescriptionError("a key is one character, not '%s'" % ch)
                    keys[ch] = colour(word)
            elif name == "fill":
                shape_fill(lambda px, py: True, colour(args[0]))
            elif name in ("rect", "frame"):
                x, y, w, h = (float(v) for v in args[:4])
                rgb = colour(args[4])
                if name == "rect":
                    shape_fill(lambda px, py: x <= px < x + w and y <= py < y + h, rgb)
                else:
                    inner = lambda px, py: x + 1 <= px < x + w - 1 and y + 1 <= py < y + h - 1
                    shape_fill(lambda px, py: x <= px < x + w and y <= py < y + h and not inner(px, py), rgb)
            elif name == "disc":
                cx, cy, r = (float(v) for v in args[:3])
                shape_fill(lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r, colour(args[3]))
            elif name in ("line", "dashes"):
                x0, y0, x1, y1 = (int(v) for v in args[:4])
                rgb = colour(args[4])
                on, off = (int(args[5]), int(args[6])) if name == "dashes" else (1, 0)
                if on < 1 or off < 0:
                    raise DescriptionError("dashes need at least one pixel on")
                steps = max(abs(x1 - x0), abs(y1 - y0), 1)
                for i in range(steps + 1):
                    if i % (on + off) < on:
                        put(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), rgb)
            elif name == "polygon":
                rgb = colour(args[0])
                points = [tuple(float(v) for v in p.split(",")) for p in args[1:]]
                if len(points) < 3:
                    raise DescriptionError("a polygon needs three points")
                shape_fill(lambda px, py: inside_polygon(points, px, py), rgb)
            elif name == "text":
                x0, y0 = int(args[0]), int(args[1])
                word, rgb = args[2], colour(args[3])
                scale = int(args[4]) if len(args) > 4 else 1
                for n, ch in enumerate(word):
                    if ch not in LETTERS:
                        raise DescriptionError("no letter '%s' in the 3x5 letters" % ch)
                    for i, bit in enumerate(LETTERS[ch]):
                        if bit == "1":
                            for dy in range(scale):
                                for dx in range(scale):
                                    put(x0 + (4 * n + i % 3) * scale + dx, y0 + (i // 3) * scale + dy, rgb)
            elif name == "sheet":
                x, y, w, h = (int(v) for v in args[:4])
                paper = colour(args[4]) if len(args) > 4 else NAMED["white"]
                shadow = NAMED["gray"]
                for yy in range(y + 1, y + h + 1):
                    put(x + w, yy, shadow)
                for xx in range(x + 1, x + w + 1):
                    put(xx, y + h, shadow)
                for yy in range(y, y + h):
                    for xx in range(x, x + w):
                        edge = xx in (x, x + w - 1) or yy in (y, y + h - 1)
                        put(xx, yy, NAMED["black"] if edge else paper)
            elif name == "textlines":
                x, y, w, h = (int(v) for v in args[:4])
                text_lines(put, x, y, w, h, colour(args[4]))
            elif name == "pages":
                x, y, w, h, cols, rows = (int(v) for v in args[:6])
                rgb = colour(args[6])
                if cols < 1 or rows < 1:
                    raise DescriptionError("a grid needs a column and a row")
                for r in range(rows):
                    for c in range(cols):
                        x0 = x + (w * c) // cols
                        x1 = x + (w * (c + 1)) // cols - 1
                        y0 = y + (h * r) // rows
                        y1 = y + (h * (r + 1)) // rows - 1
                        cw, ch = x1 - x0, y1 - y0
                        if cw < 3 or ch < 3:
                            continue
                        for yy in range(y0, y1):
                            for xx in range(x0, x1):
                                edge = xx in (x0, x1 - 1) or yy in (y0, y1 - 1)
                                put(xx, yy, NAMED["gray"] if edge else NAMED["white"])
                        text_lines(put, x0 + 1, y0 + 1, cw - 2, ch - 2, rgb)
            elif name == "photo":
                x, y, w, h = (int(v) for v in args[:4])
                sky, hill, sun = colour(args[4]), colour(args[5]), colour(args[6])
                for yy in range(y, y + h):
                    for xx in range(x, x + w):
                        u, v = (xx - x + 0.5) / w, (yy - y + 0.5) / h
                        ground = v > 0.55 + 0.25 * ((u - 0.35) ** 2) * 4 - 0.2 * (1 - abs(u - 0.35) * 2)
                        if ground:
                            put(xx, yy, hill)
                        elif (u - 0.75) ** 2 * w * w + (v - 0.3) ** 2 * h * h <= (min(w, h) * 0.14) ** 2:
                            put(xx, yy, sun)
                        else:
                            put(xx, yy, sky)
            else:
                raise DescriptionError("unknown command '%s'" % name)
        except (DescriptionError, ValueError, IndexError) as e:
            raise LocatedError("%s: %s" % (where, e))
    return canvas


def text_lines(put, x, y, w, h, rgb):
    """Lines of text in a rectangle: a heading, then every other row, ragged."""
    if w < 3 or h < 2:
        return
    step = 2 if h < 24 else 3
    row = 0
    for yy in range(y + 1, y + h - 1, step):
        if row == 0:
            length = max(1, (w - 2) * 2 // 3)
        else:
            length = max(1, w - 2 - ((row * 7) % 5) * (w - 2) // 10)
        for xx in range(x + 1, x + 1 + length):
            put(xx, yy, rgb)
        row += 1


# 3x5 digits, one string of rows per digit.
DIGITS = ["111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
          "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"]


def stamp_id(canvas, rid, colour):
    """The id in 3x5 digits, centred, when it fits with a one-pixel margin."""
    text = str(rid)
    width, height = len(canvas[0]), len(canvas)
    w = 4 * len(text) - 1
    if w + 2 > width or 7 > height:
        return
    x0, y0 = (width - w) // 2, (height - 5) // 2
    for n, ch in enumerate(text):
        glyph = DIGITS[int(ch)]
        for i, bit in enumerate(glyph):
            if bit == "1":
                canvas[y0 + i // 3][x0 + 4 * n + i % 3] = colour


def series_canvas(kind, rid, width, height, depth):
    """The simple picture of one id of a series."""
    white, black, gray, silver = NAMED["white"], NAMED["black"], NAMED["gray"], NAMED["silver"]
    if kind == "icon":
        canvas = [[NONE] * width for _ in range(height)]
        r = width / 2.0
        for y in range(height):
            for x in range(width):
                if (x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2 <= r * r:
                    canvas[y][x] = NAMED["navy"]
        stamp_id(canvas, rid, white)
        return canvas
    if depth == 1:
        canvas = [[white] * width for _ in range(height)]
        for y in range(1, height - 1):
            for x in range(1, width - 1):
                canvas[y][x] = black
        return canvas
    if min(width, height) < 6:
        return [[gray] * width for _ in range(height)]
    canvas = [[white if min(width, height) >= 40 else silver] * width for _ in range(height)]
    for x in range(width):
        canvas[0][x] = canvas[height - 1][x] = black
    for y in range(height):
        canvas[y][0] = canvas[y][width - 1] = black
    if min(width, height) >= 40:
        # Lines of text on a sheet.
        for y in range(6, height - 6, 6):
            for x in range(5, width - 5 - (y * 7) % 11):
                canvas[y][x] = gray
        for y in range((height - 9) // 2, (height + 9) // 2):
            for x in range((width - 4 * len(str(rid)) - 3) // 2, (width + 4 * len(str(rid)) + 3) // 2):
                canvas[y][x] = white
    stamp_id(canvas, rid, black)
    return canvas


def inside_polygon(points, px, py):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def pack_rows(indices, width, depth):
    """Bottom-up DIB rows, each padded to 32 bits."""
    out = bytearray()
    for row in reversed(indices):
        bits = 0
        nbits = 0
        line = bytearray()
        for value in row:
            bits = (bits << depth) | value
            nbits += depth
            if nbits == 8:
                line.append(bits)
                bits = nbits = 0
        if nbits:
            line.append(bits << (8 - nbits))
        while len(line) % 4:
            line.append(0)
        out += line
    return bytes(out)


def info_header(width, height, depth, image_bytes):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, depth, 0, image_bytes, 0, 0, 0, 0)


def palette_bytes(palette):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)


def dib(canvas, depth, width, height):
    """The picture's colours as a DIB body: header, palette, bits."""
    palette = palette_for(depth)
    exact = depth != 8
    cache = {}

    def index(c):
        if c is NONE:
            return 0
        if c not in cache:
            cache[c] = palette_index(palette, c, exact)
        return cache[c]

    indices = [[index(c) for c in row] for row in canvas]
    bits = pack_rows(indices, width, depth)
    return info_header(width, height, depth, len(bits)) + palette_bytes(palette) + bits


def mask_canvas(canvas):
    white, black = NAMED["white"], NAMED["black"]
    return [[white if c is NONE else black for c in row] for row in canvas]


def bmp_file(body):
    offset = 14 + 40 + (len(body) - 40 - struct.unpack_from("<I", body, 20)[0])
    return struct.pack("<2sIHHI", b"BM", 14 + len(body), 0, 0, offset) + body


def and_mask_bits(canvas, width):
    return pack_rows([[1 if c is NONE else 0 for c in row] for row in canvas], width, 1)


def icon_image(canvas, depth, width, height):
    body = dib(canvas, depth, width, height)
    mask = and_mask_bits(canvas, width)
    header = info_header(width, height * 2, depth, len(body) - 40 - 4 * (1 << depth) + len(mask))
    return header + body[40:] + mask


def cursor_image(canvas, width, height):
    # Monochrome cursor: black is AND 0 / XOR 0, white AND 0 / XOR 1, none AND 1 / XOR 0.
    xor = [[1 if c == NAMED["white"] else 0 for c in row] for row in canvas]
    bits = pack_rows(xor, width, 1)
    mask = and_mask_bits(canvas, width)
    return info_header(width, height * 2, 1, len(bits) + len(mask)) + palette_bytes(palette_for(1)) + bits + mask


def group_file(kind, entries):
    """ICO or CUR file from (picture, image bytes) entries."""
    head = struct.pack("<HHH", 0, 1 if kind == "icon" else 2, len(entries))
    offset = 6 + 16 * len(entries)
    directory = b""
    data = b""
    for pic, image in entries:
        w = pic.width if pic.width < 256 else 0
        h = pic.height if pic.height < 256 else 0
        if kind == "icon":
            colours = (1 << pic.depth) if pic.depth < 8 else 0
            directory += struct.pack("<BBBBHHII", w, h, colours, 0, 1, pic.depth, len(image), offset + len(data))
        else:
            directory += struct.pack("<BBBBHHII", w, h, 2, 0, pic.hotspot[0], pic.hotspot[1], len(image),
                                     offset + len(data))
        data += image
    return head + directory + data


def build(pictures, series=()):
    """Maps output file name -> (resource type, id, bytes)."""
    outputs = {}
    seen = {}

    def claim(rid, where):
        if rid in seen:
            raise LocatedError("%s: bitmap %d already drawn at %s" % (where, rid, seen[rid]))
        seen[rid] = where

    groups = {}
    for pic in pictures:
        try:
            canvas = draw(pic)
            if pic.kind == "bitmap":
                claim(pic.id, pic.where)
                outputs["bmp%05d.bmp" % pic.id] = ("BITMAP", pic.id, bmp_file(dib(canvas, pic.depth, pic.width,
                                                                                    pic.height)))
                if pic.mask_id is not None:
                    claim(pic.mask_id, pic.where)
                    body = dib(mask_canvas(canvas), pic.mask_depth, pic.width, pic.height)
                    outputs["bmp%05d.bmp" % pic.mask_id] = ("BITMAP", pic.mask_id, bmp_file(body))
            elif pic.kind == "icon":
                groups.setdefault(("icon", pic.id), []).append((pic, icon_image(canvas, pic.depth, pic.width,
                                                                                pic.height)))
            else:
                if ("cursor", pic.id) in groups:
                    raise DescriptionError("cursor %d is drawn twice" % pic.id)
                groups[("cursor", pic.id)] = [(pic, cursor_image(canvas, pic.width, pic.height))]
        except LocatedError:
            raise
        except DescriptionError as e:
            raise LocatedError("%s: %s" % (pic.where, e))
    # Series fill in what no block draws.
    for run in series:
        for rid in range(run.first, run.last + 1):
            if run.kind == "bitmap":
                if rid in seen:
                    continue
                seen[rid] = run.where
                (w, h), = run.sizes
                body = dib(series_canvas("bitmap", rid, w, h, run.depth), run.depth, w, h)
                outputs["bmp%05d.bmp" % rid] = ("BITMAP", rid, bmp_file(body))
            elif ("icon", rid) not in groups:
                groups[("icon", rid)] = []
                for w, h in run.sizes:
                    pic = Picture("icon", run.where)
                    pic.id, pic.width, pic.height, pic.depth = rid, w, h, run.depth
                    canvas = series_canvas("icon", rid, w, h, run.depth)
                    groups[("icon", rid)].append((pic, icon_image(canvas, run.depth, w, h)))
    for (kind, rid), entries in sorted(groups.items()):
        sizes = [(p.width, p.height, p.depth) for p, _ in entries]
        if len(set(sizes)) != len(sizes):
            raise DescriptionError("%s %d has two images of the same size and depth" % (kind, rid))
        ext, rtype = ("ico", "ICON") if kind == "icon" else ("cur", "CURSOR")
        outputs["%s%05d.%s" % (ext, rid, ext)] = (rtype, rid, group_file(kind, entries))
    return outputs


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    with open(path, "wb") as f:
        f.write(data)


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    out_dir = argv[1]
    try:
        outputs = build(*parse_files(argv[2:]))
    except (DescriptionError, OSError) as e:
        sys.stderr.write("resgen: %s\n" % e)
        return 1
    os.makedirs(out_dir, exist_ok=True)
    script = ["// Drawn by resgen from the picture descriptions; do not edit.",
              "LANGUAGE 0x11, 0x01"]
    order = {"BITMAP": 0, "ICON": 1, "CURSOR": 2}
    for name, (rtype, rid, data) in sorted(outputs.items(), key=lambda kv: (order[kv[1][0]], kv[1][1])):
        path = os.path.join(out_dir, name)
        write_if_changed(path, data)
        script.append('%d %s "%s"' % (rid, rtype, path.replace("\\", "/")))
    # Always touched, so that the build sees the images as new after a run.
    with open(os.path.join(out_dir, "images.rc"), "w", encoding="utf-8") as f:
        f.write("\n".join(script) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
