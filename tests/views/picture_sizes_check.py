"""The image library's bitmaps against the library's size table: every
bitmap id lies in a range of the table, each range holds as many bitmaps
as the table counts, every picture has a size and bit depth its range
allows, and every masked pair the previews draw has its mask, of the same
size, white exactly where the image leaves the page untouched.

The bitmaps are read back with wrestool (icoutils) from the built DLL, and
their headers and pixels with this file's own reader."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

LIBRARY = os.environ.get("ZEPLOR_R", os.path.join(os.getcwd(), "ZEPLOR_R.DLL"))


def ids(text):
    out = []
    for part in text.split(","):
        a, _, b = part.strip().partition("-")
        out += range(int(a), int(b or a) + 1)
    return out


def sizes(text):
    """'93x65/4 65x93/1' -> {(93, 65, 4), (65, 93, 1)}"""
    out = set()
    for word in text.split():
        wh, depth = word.split("/")
        w, h = wh.split("x")
        out.add((int(w), int(h), int(depth)))
    return out


# The library's size table: ids, count, sizes (width x height / bits per pixel).
# "1-bit masks of the same sizes" and "one-pixel lines" are spelt out as sizes.
TABLE = [
    ("178", 1, "32x160/4"),
    ("180-217", 38, "32x160/4 41x31/4 26x17/4 96x138/8 138x96/8 32x96/4 16x16/4 16x16/8 204x200/4 93x121/4 121x93/4"),
    ("219-231, 236-256", 34, "65x93/4 93x65/4"),
    ("258-326", 69, "93x65/4 65x93/4 93x65/1 65x93/1 11x13/1 19x13/1 95x67/1 67x95/1 11x13/4 19x13/4"),
    ("331-350", 20, "97x67/4 67x97/4 99x71/4 71x99/4 99x1/4 1x99/4 97x1/4 1x97/4"),
    ("369-406", 38, "144x135/8 21x22/4"),
    ("408-411, 455, 457, 459", 7, "32x32/4"),
    ("415-452", 38, "32x128/4 24x95/4 28x95/4 123x25/4 123x29/4 25x123/4 29x123/4 95x24/4"),
    ("461-472", 12, "174x183/8 109x83/4 19x17/4 32x32/4 33x46/4"),
    ("480-483", 4, "16x1280/8 16x32/4"),
    ("485-540", 56, "19x13/4 11x13/4 121x93/4 93x121/4 48x48/8 48x48/1 18x13/4"),
    ("551-782", 232, "95x65/4 65x95/4 32x32/4"),
    ("801-957", 157, "39x34/4 39x34/8"),
    ("963-1008", 46, "32x32/4 32x128/1 32x128/4"),
    ("1012, 1015-1016", 3, "214x186/4 183x166/4 183x166/1"),
    ("1019-1053", 35, "109x83/4 83x109/4 16x16/4 183x166/4"),
    ("1063-1065, 1067-1087", 24, "16x16/4 32x576/4 32x576/1 83x109/4 109x83/4 144x135/8 144x135/4 39x34/8"),
    ("5190-5191, 6050-6051, 6069-6077", 13, "32x512/4 32x896/4 32x256/4 41x31/4 33x46/4"),
    ("9956-10031", 76, "21x27/4 10x115/4 115x10/4 115x9/4 9x115/4 87x9/4 121x93/4 93x121/4"),
    ("10034-10053", 20, "39x34/4 15x45/1"),
    ("11000-11065", 66, "36x36/4 60x91/4 91x60/4 24x95/4 28x95/4 123x29/4 25x123/4 29x123/4"),
    ("11100-11101, 11104-11139", 38, "32x96/4 39x34/4 32x64/4"),
]
# Pictures the paper view places at a size their range does not list: the
# portrait content picture of one page on a sheet, in colour, at full zoom.
EXCEPTIONS = {217: (65, 93, 4)}
# The exact counts of 8-bit and 4-bit summary icons the table gives.
SUMMARY_DEPTHS = {4: 114, 8: 43}


def pairs():
    """(image, mask) of every masked pair the previews and marks draw."""
    p = [(213, 214), (215, 216), (198, 199), (202, 203), (403, 404), (405, 406), (410, 411), (10034, 10035)]
    p += [(i, i + 1) for i in list(range(307, 326, 2)) + list(range(491, 528, 2))]
    p += [(536, 535), (538, 537), (540, 539), (530, 529), (532, 531), (534, 533)]
    p += [(i, i - 1) for i in range(9977, 9988, 2)]
    p += [(i, i + 1) for i in (9968, 9972, 9974) + tuple(range(9956, 9967, 2)) + tuple(range(9988, 10031, 2))]
    p += [(i, i + 1) for i in list(range(415, 430, 2)) + list(range(433, 448, 2))]
    p += [(i, i + 1) for i in (11100, 11104, 11106, 11108, 11110)] + [(i, 1063) for i in range(1067, 1074)]
    p += [(1064, 1065)]
    p += [(i, i + 1) for i in list(range(11000, 11011, 2)) + [11048, 11050, 11012, 11014, 11016, 11052, 11018, 11020, 11064]]
    p += [(b + 2 * k, b + 2 * k + 1) for b in (11024, 11032, 11040, 11054) for k in range(4)]
    p += [(i, i + 1) for i in list(range(369, 402, 2)) + [1082, 1084]]
    p += [(485, 486), (487, 488), (489, 490)]
    summary = [801, 803, 805, 807, 809, 811, 813, 815, 817, 819, 821, 823, 825, 827, 829, 831, 833, 837, 839, 841, 843,
               845, 847, 849, 851, 853, 855, 857, 859, 861, 863, 865, 867, 869, 871, 873, 877, 879, 885, 887, 889, 891,
               893, 910, 912, 914, 916, 918, 920, 922, 924, 928, 930, 932, 934, 936, 938, 940, 942, 944, 946, 948, 950,
               952, 954, 1086] + list(range(11112, 11123, 2))
    p += [(i, i + 1) for i in summary]
    p += [(897, 898), (899, 898), (900, 898), (907, 906), (908, 906), (909, 906)]
    return p


def read_bmp(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise ValueError("%s is not a bitmap file" % path)
    offset = struct.unpack_from("<I", data, 10)[0]
    size, width, height, planes, depth, compression, _, _, _, used = struct.unpack_from("<IiiHHIIiiI", data, 14)
    entries = used or (1 << depth if depth <= 8 else 0)
    palette = [tuple(data[14 + size + 4 * i + k] for k in (2, 1, 0)) for i in range(entries)]
    stride = (width * depth + 31) // 32 * 4
    rows = []
    for y in range(abs(height)):
        row = data[offset + y * stride:offset + (y + 1) * stride]
        values = []
        for x in range(width):
            bit = x * depth
            values.append(palette[(row[bit // 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1)])
        rows.append(values)
    if height > 0:
        rows.reverse()
    return {"width": width, "height": abs(height), "depth": depth, "compression": compression,
            "used": used, "rows": rows}


class ImageLibrary(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp()
        subprocess.run(["wrestool", "-x", "--type=2", "-o", cls.work, LIBRARY], check=True, capture_output=True)
        cls.bitmaps = {}
        for name in os.listdir(cls.work):
            parts = name.split("_")
            cls.bitmaps[int(parts[-2])] = os.path.join(cls.work, name)
        cls.headers = {}

    def header(self, rid):
        if rid not in self.headers:
            self.headers[rid] = read_bmp(self.bitmaps[rid])
        return self.headers[rid]

    def test_every_id_at_a_size_its_range_allows(self):
        ranged = {}
        for text, count, allowed in TABLE:
            members = ids(text)
            present = [i for i in members if i in self.bitmaps]
            self.assertEqual(len(present), count, "range %s holds %d bitmaps, the table counts %d" % (text, len(present), count))
            for i in members:
                ranged[i] = sizes(allowed)
        outside = sorted(set(self.bitmaps) - set(ranged))
        self.assertEqual(outside, [], "bitmaps outside every range")
        self.assertEqual(len(self.bitmaps), 1027)
        wrong = []
        for rid in sorted(self.bitmaps):
            h = self.header(rid)
            got = (h["width"], h["height"], h["depth"])
            if got not in ranged[rid] and EXCEPTIONS.get(rid) != got:
                wrong.append("%d: %dx%d/%d" % ((rid,) + got))
            self.assertEqual(h["compression"], 0, rid)
            self.assertLessEqual(h["used"], 1 << h["depth"], rid)
        self.assertEqual(wrong, [])

    def test_summary_icons_by_depth(self):
        depths = [self.header(i)["depth"] for i in ids("801-957")]
        self.assertEqual({d: depths.count(d) for d in set(depths)}, SUMMARY_DEPTHS)

    def test_check_images_are_monochrome_strips(self):
        for rid in (10034, 10035):
            h = self.header(rid)
            self.assertEqual((h["width"], h["height"], h["depth"]), (15, 45, 1))

    def test_every_mask_paired_and_matching(self):
        for image, mask in pairs():
            self.assertIn(image, self.bitmaps, "image %d" % image)
            self.assertIn(mask, self.bitmaps, "mask %d of %d" % (mask, image))
            a, m = self.header(image), self.header(mask)
            self.assertEqual((a["width"], a["height"]), (m["width"], m["height"]), "pair %d/%d" % (image, mask))
            shown = 0
            for y, (irow, mrow) in enumerate(zip(a["rows"], m["rows"])):
                for x, (ip, mp) in enumerate(zip(irow, mrow)):
                    self.assertIn(mp, ((0, 0, 0), (255, 255, 255)), "mask %d at %d,%d is neither black nor white" % (mask, x, y))
                    if mp == (255, 255, 255):
                        # SRCAND keeps the page, SRCINVERT must then leave it alone.
                        self.assertEqual(ip, (0, 0, 0), "image %d at %d,%d shows outside its mask" % (image, x, y))
                    else:
                        shown += 1
            self.assertGreater(shown, 0, "pair %d/%d draws nothing" % (image, mask))


if __name__ == "__main__":
    unittest.main()
