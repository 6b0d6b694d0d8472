"""The previews drawn under Wine for the table of settings of views_render
against the pictures kept in golden/: every picture there is drawn again,
and ImageMagick's compare finds at most a few pixels (of font smoothing)
that differ by more than a small fuzz.

Usage: golden_check.py WINE_RUN GOLDEN_FOLDER   (run in the output folder)"""

import os
import subprocess
import sys
import tempfile
import unittest

WINE_RUN, GOLDEN = sys.argv[1], sys.argv[2]
# Pixels of one picture allowed to differ: 0.5 % of a 210 x 220 preview.
TOLERANCE = 230


def differing_pixels(expected, actual):
    result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "8%", expected, actual, "null:"],
                            capture_output=True, text=True)
    if result.returncode not in (0, 1):
        raise AssertionError("compare failed: %s" % result.stderr)
    return int(float(result.stderr.split()[0]))


class GoldenViews(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp()
        subprocess.run([WINE_RUN, "views_render.exe", "Z:" + cls.out.replace("/", "\\")], check=True)

    def test_every_kept_picture_is_drawn_again(self):
        kept = sorted(f[:-4] for f in os.listdir(GOLDEN) if f.endswith(".png"))
        drawn = sorted(f[:-4] for f in os.listdir(self.out) if f.endswith(".bmp"))
        self.assertGreaterEqual(len(kept), 11)
        self.assertEqual(kept, drawn)
        for name in kept:
            with self.subTest(picture=name):
                n = differing_pixels(os.path.join(GOLDEN, name + ".png"), os.path.join(self.out, name + ".bmp"))
                self.assertLessEqual(n, TOLERANCE, "%s differs in %d pixels" % (name, n))

    def test_a_changed_picture_is_found(self):
        # The comparison itself: the 1-up preview against the 4-up one differs widely.
        n = differing_pixels(os.path.join(GOLDEN, "paper-1up-portrait.png"), os.path.join(self.out, "paper-4up-across.bmp"))
        self.assertGreater(n, TOLERANCE)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
