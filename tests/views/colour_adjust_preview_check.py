"""The colour-adjust previews drawn under Wine (views_render's coladjust-*
pictures: brightness, contrast and chroma side by side on a grey ground)
against a reference computed here, from the pictures and masks read back out
of the built image library with wrestool: the median lightness from the
picture's histogram, the tone curve, the saturation through Python's own
hue/lightness/saturation conversion, each picture centred in its button and
shown where its mask is black.

Brightness and contrast must match pixel for pixel; chroma within a few
levels, as two conversions to hue, lightness and saturation round apart.

Usage: colour_adjust_preview_check.py WINE_RUN   (run in the output folder)"""

import colorsys
import os
import struct
import subprocess
import sys
import tempfile
import unittest

WINE_RUN = sys.argv[1]
LIBRARY = os.path.join(os.getcwd(), "ZEPLOR_R.DLL")
SIZE = 56  # one preview button
GROUND = (192, 192, 192)
# views_render's settings: brightness, contrast, chroma in steps -9..9.
SETTINGS = {"coladjust-unchanged": (0, 0, 0), "coladjust-lowest": (-9, -9, -9),
            "coladjust-highest": (9, 9, 9), "coladjust-between": (4, -5, 5)}
# Picture and mask of each button, left to right.
PICTURES = [(485, 486), (489, 490), (487, 488)]


def muldiv(a, b, c):
    """The system's MulDiv: the product divided, rounded half away from zero."""
    q, r = divmod(abs(a * b), abs(c))
    if 2 * r >= abs(c):
        q += 1
    return q if (a * b >= 0) == (c > 0) else -q


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


def read_bmp(path):
    """Width, height, colour table (r, g, b) and rows top first of pixel
    values: table indexes for 1 and 8 bits, (r, g, b) for 32 bits."""
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    size, width, height, _, depth, _, _, _, _, used = struct.unpack_from("<IiiHHIIiiI", data, 14)
    entries = used or (1 << depth if depth <= 8 else 0)
    table = [tuple(data[14 + size + 4 * i + k] for k in (2, 1, 0)) for i in range(entries)]
    stride = (width * depth + 31) // 32 * 4
    rows = []
    for y in range(abs(height)):
        row = data[offset + y * stride:offset + (y + 1) * stride]
        if depth == 32:
            rows.append([(row[4 * x + 2], row[4 * x + 1], row[4 * x]) for x in range(width)])
        else:
            rows.append([(row[x * depth // 8] >> (8 - depth - x * depth % 8)) & ((1 << depth) - 1)
                         for x in range(width)])
    if height > 0:
        rows.reverse()
    return width, abs(height), table, rows


def median_lightness(width, height, table, rows):
    histogram = [0] * 256
    for row in rows:
        for index in row:
            r, g, b = table[index] if index < len(table) else (0, 0, 0)
            histogram[(max(r, g, b) + min(r, g, b)) // 2] += 1
    total = 0
    for level in range(254):
        total += histogram[level]
        if total > width * height // 2:
            return level
    return 254


def tone_curve(contrast, brightness, median):
    if contrast < 0:
        in_lo, in_hi = 0, 255
        out_lo, out_hi = muldiv(median, -contrast, 100), 255 - muldiv(255 - median, -contrast, 100)
    else:
        in_lo, in_hi = muldiv(median, contrast, 100), 255 - muldiv(255 - median, contrast, 100)
        out_lo, out_hi = 0, 255
    curve = []
    for i in range(256):
        level = i
        if contrast != 0:
            if in_lo == in_hi:
                level = 0 if i < in_lo else 255
            else:
                level = clamp(out_lo + muldiv(out_hi - out_lo, i - in_lo, in_hi - in_lo), 0, 255)
        curve.append(clamp(level + brightness, 0, 255))
    return curve


def saturated(rgb, chroma):
    h, l, s = colorsys.rgb_to_hls(*(c / 255 for c in rgb))
    if s == 0 or chroma == 0:
        return rgb
    s = round(s * 240)
    s = muldiv(s, chroma + 100, 100) if chroma < 0 else s + muldiv(240 - s, chroma, 100)
    s = clamp(s, 1, 240) / 240
    return tuple(int(round(c * 255)) for c in colorsys.hls_to_rgb(h, l, s))


def expected_canvas(pictures, steps):
    canvas = [[GROUND] * (3 * SIZE) for _ in range(SIZE)]
    for button, ((picture, mask), values) in enumerate(zip(pictures, steps)):
        width, height, table, rows = picture
        brightness, contrast, chroma = (clamp(muldiv(v, 100, 9), -100, 100) for v in values)
        if brightness or contrast:
            median = median_lightness(width, height, table, rows) if contrast else 128
            curve = tone_curve(contrast, brightness, median)
            table = [tuple(curve[c] for c in rgb) for rgb in table]
        table = [saturated(rgb, chroma) for rgb in table]
        left = button * SIZE + SIZE // 2 - width // 2
        top = SIZE // 2 - height // 2
        for y in range(height):
            for x in range(width):
                if mask[2][mask[3][y][x]] == (0, 0, 0):
                    canvas[top + y][left + x] = table[rows[y][x]]
    return canvas


class ColourAdjustPreviews(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        work = tempfile.mkdtemp()
        subprocess.run(["wrestool", "-x", "--type=2", "-o", work, LIBRARY], check=True, capture_output=True)
        files = {int(name.split("_")[-2]): os.path.join(work, name) for name in os.listdir(work)}
        cls.pictures = [(read_bmp(files[p]), read_bmp(files[m])) for p, m in PICTURES]
        cls.out = tempfile.mkdtemp()
        subprocess.run([WINE_RUN, "views_render.exe", "Z:" + cls.out.replace("/", "\\")], check=True)

    def drawn(self, name):
        return read_bmp(os.path.join(self.out, name + ".bmp"))[3]

    def test_pictures_carry_colour_tables(self):
        for (width, height, table, _), (mw, mh, _, _) in self.pictures:
            self.assertEqual((width, height, mw, mh), (48, 48, 48, 48))
            self.assertGreater(len(table), 16)

    def test_previews_match_the_reference(self):
        for name, (b, c, s) in SETTINGS.items():
            with self.subTest(setting=name):
                want = expected_canvas(self.pictures, [(b, 0, 0), (0, c, 0), (0, 0, s)])
                got = self.drawn(name)
                for button, tolerance in enumerate((0, 0, 4)):
                    worst, where = 0, None
                    for y in range(SIZE):
                        for x in range(button * SIZE, (button + 1) * SIZE):
                            off = max(abs(p - q) for p, q in zip(want[y][x], got[y][x]))
                            if off > worst:
                                worst, where = off, (x, y, want[y][x], got[y][x])
                    self.assertLessEqual(worst, tolerance, "%s button %d: %s" % (name, button, where))

    def test_reference_tells_adjusted_from_unchanged(self):
        plain = expected_canvas(self.pictures, [(0, 0, 0)] * 3)
        for name in ("coladjust-lowest", "coladjust-highest"):
            got = self.drawn(name)
            for button in range(3):
                differing = sum(plain[y][x] != got[y][x] for y in range(SIZE)
                                for x in range(button * SIZE, (button + 1) * SIZE))
                self.assertGreater(differing, 200, "%s button %d looks unchanged" % (name, button))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
