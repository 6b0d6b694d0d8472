"""The picture generator: what it writes for a description, and the
description faults it refuses with the place of the fault."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

RESGEN = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "resgen", "resgen.py")


def run(description):
    work = tempfile.mkdtemp()
    source = os.path.join(work, "test.pic")
    with open(source, "w", encoding="utf-8") as f:
        f.write(description)
    out = os.path.join(work, "out")
    result = subprocess.run([sys.executable, RESGEN, out, source], capture_output=True, text=True)
    return result, out


def dib_pixels(path):
    """Palette indices of a BMP file, top row first."""
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, depth = struct.unpack_from("<iiHH", data, 18)
    stride = (width * depth + 31) // 32 * 4
    rows = []
    for y in range(height):
        row = data[offset + y * stride:offset + (y + 1) * stride]
        values = []
        for x in range(width):
            bit = x * depth
            values.append((row[bit // 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1))
        rows.append(values)
    return width, height, depth, list(reversed(rows))


class Generator(unittest.TestCase):
    def test_masked_pair_is_black_where_transparent_and_mask_white(self):
        result, out = run("bitmap 300 size 4x2 depth 4 mask 301\n rect 1 0 2 1 red\nend\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(dib_pixels(os.path.join(out, "bmp00300.bmp")), (4, 2, 4, [[0, 9, 9, 0], [0, 0, 0, 0]]))
        self.assertEqual(dib_pixels(os.path.join(out, "bmp00301.bmp")),
                         (4, 2, 4, [[15, 0, 0, 15], [15, 15, 15, 15]]))
        with open(os.path.join(out, "images.rc"), encoding="utf-8") as f:
            script = f.read()
        self.assertIn("LANGUAGE 0x11, 0x01", script)
        self.assertIn('300 BITMAP "', script)
        self.assertIn('301 BITMAP "', script)

    def test_icon_sizes_share_one_file_and_cursor_keeps_its_hot_spot(self):
        result, out = run("icon 5 size 16x16 depth 4\n fill red\nend\n"
                          "icon 5 size 32x32 depth 8\n fill #336699\nend\n"
                          "cursor 7 size 32x32 hotspot 3 4\n rect 0 0 2 2 white\nend\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(os.path.join(out, "ico00005.ico"), "rb") as f:
            icon = f.read()
        self.assertEqual(struct.unpack_from("<HHH", icon), (0, 1, 2))
        self.assertEqual(struct.unpack_from("<BBBBHH", icon, 6), (16, 16, 16, 0, 1, 4))
        self.assertEqual(struct.unpack_from("<BBBBHH", icon, 22), (32, 32, 0, 0, 1, 8))
        with open(os.path.join(out, "cur00007.cur"), "rb") as f:
            cursor = f.read()
        self.assertEqual(struct.unpack_from("<HHH", cursor), (0, 2, 1))
        self.assertEqual(struct.unpack_from("<HH", cursor, 10), (3, 4))

    def test_series_fills_the_ids_no_block_draws(self):
        result, out = run("bitmap 11 size 4x2 depth 4 mask 12\n fill red\nend\n"
                          "series bitmap 10-13 size 20x9 depth 4\n"
                          "series bitmap 14-14 size 6x6 depth 1\n"
                          "series icon 20-21 size 16x16 size 32x32 depth 4\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(dib_pixels(os.path.join(out, "bmp00011.bmp"))[:2], (4, 2))  # the block's own
        self.assertEqual(dib_pixels(os.path.join(out, "bmp00012.bmp"))[:2], (4, 2))  # and its mask
        width, height, depth, rows = dib_pixels(os.path.join(out, "bmp00013.bmp"))
        self.assertEqual((width, height, depth), (20, 9, 4))
        self.assertEqual(rows[0], [0] * 20)  # black frame
        self.assertIn(0, rows[4][1:-1])  # the digits of the id inside
        self.assertEqual(dib_pixels(os.path.join(out, "bmp00014.bmp"))[3][0], [1, 1, 1, 1, 1, 1])
        self.assertEqual(dib_pixels(os.path.join(out, "bmp00014.bmp"))[3][2], [1, 0, 0, 0, 0, 1])
        with open(os.path.join(out, "ico00021.ico"), "rb") as f:
            self.assertEqual(struct.unpack_from("<HHH", f.read(6)), (0, 1, 2))
        result, _ = run("series bitmap 5-3 size 4x4 depth 4\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn("test.pic:1", result.stderr)

    def test_drawing_commands_of_the_previews(self):
        result, out = run("bitmap 40 size 12x9 depth 4\n fill white\n text 0 0 1-2 red\n dashes 0 7 11 7 blue 2 1\nend\n"
                          "bitmap 41 size 10x8 depth 4 mask 42\n sheet 0 0 8 6\nend\n"
                          "bitmap 43 size 20x12 depth 4\n fill white\n pages 0 0 20 12 2 1 navy\nend\n"
                          "bitmap 44 size 10x10 depth 8\n photo 0 0 10 10 #00ccff green yellow\nend\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        _, _, _, rows = dib_pixels(os.path.join(out, "bmp00040.bmp"))
        self.assertEqual(rows[0][:3], [15, 9, 15])    # the "1": one dot in the middle of its top row
        self.assertEqual(rows[2][4:7], [9, 9, 9])     # the "-" across the middle
        self.assertEqual(rows[7][:6], [12, 12, 15, 12, 12, 15])  # two on, one off
        _, _, _, sheet = dib_pixels(os.path.join(out, "bmp00041.bmp"))
        self.assertEqual(sheet[0][:9], [0] * 8 + [0])  # black edge, nothing beyond
        self.assertEqual(sheet[3][1], 15)              # white paper
        self.assertEqual(sheet[6][1:9], [8] * 8)       # grey shadow below, one pixel to the right
        _, _, _, mask = dib_pixels(os.path.join(out, "bmp00042.bmp"))
        self.assertEqual(mask[7], [15] * 10)           # the page shows below the shadow
        _, _, _, pages = dib_pixels(os.path.join(out, "bmp00043.bmp"))
        self.assertEqual(pages[0][0], 8)               # each small page has a grey edge
        self.assertIn(4, pages[2])                     # and lines of text in navy
        self.assertEqual(pages[5][9], 15)              # the gap between the two pages
        result, _ = run("bitmap 1 size 4x4 depth 4\n text 0 0 a? red\nend\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn("no letter", result.stderr)

    def test_faults_are_refused_with_their_place(self):
        cases = [
            ("bitmap 1 size 4x4 depth 4\n fill #123456\nend\n", "test.pic:2", "palette"),
            ("bitmap 1 size 4x4 depth 4\n fill mauve\nend\n", "test.pic:2", "unknown colour"),
            ("bitmap 1 size 4x4 depth 3\nend\n", "test.pic:1", "depth"),
            ("bitmap 1 size 4x4 depth 4\n", "test.pic", "no end"),
            ("bitmap 1 size 4x4 depth 4\n spiral 1 red\nend\n", "test.pic:2", "unknown command"),
            ("bitmap 1 size 4x4 depth 4 mask 2\nend\nbitmap 2 size 4x4 depth 4\nend\n", "test.pic:3", "already"),
            ("bitmap 1 size 2x2 depth 4\n key a=red\n pixels 0 0\nab\nendpixels\nend\n", "test.pic:3", "no key"),
            ("cursor 3 size 32x32 hotspot 40 0\nend\n", "test.pic:1", "hotspot"),
            ("cursor 3 size 32x32 hotspot 0 0\n fill red\nend\n", "test.pic:2", "palette"),
            ("bitmap 1 size 4x4 depth 4\n rect 0 0 2 2 none\nend\n", "test.pic:2", "needs a mask"),
        ]
        for description, place, words in cases:
            with self.subTest(description=description):
                result, _ = run(description)
                self.assertEqual(result.returncode, 1)
                self.assertIn(place, result.stderr)
                self.assertIn(words, result.stderr)


if __name__ == "__main__":
    unittest.main()
