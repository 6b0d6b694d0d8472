#!/usr/bin/env python3
"""Writes printer.pic, the picture descriptions of ZEPLOR_D's bitmaps (the
printer picture of the preview pane, its badges and the Version page
picture). Run it again after a change: python3 write_printer_pictures.py"""

FONT = {  # 3x5 digits and the few letters the badges need
    "0": ["###", "#.#", "#.#", "#.#", "###"], "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"], "3": ["###", "..#", "###", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"], "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"], "7": ["###", "..#", "..#", "..#", "..#"],
    "8": ["###", "#.#", "###", "#.#", "###"], "9": ["###", "#.#", "###", "..#", "###"],
    "M": ["#.#", "###", "###", "#.#", "#.#"], "B": ["##.", "#.#", "##.", "#.#", "##."],
    "H": ["#.#", "#.#", "###", "#.#", "#.#"], "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "C": ["###", "#..", "#..", "#..", "###"], "F": ["###", "#..", "##.", "#..", "#.."],
    "X": ["#.#", "#.#", ".#.", "#.#", "#.#"], "-": ["...", "...", "###", "...", "..."],
    " ": ["...", "...", "...", "...", "..."], "G": ["###", "#..", "#.#", "#.#", "###"],
    "E": ["###", "#..", "##.", "#..", "###"], "N": ["##.", "#.#", "#.#", "#.#", "#.#"],
    "O": ["###", "#.#", "#.#", "#.#", "###"], "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "R": ["##.", "#.#", "##.", "#.#", "#.#"], "?": ["##.", "..#", ".#.", "...", ".#."],
}

out = ["# The printer picture of the preview pane and its badges, and the Version",
       "# page picture. Written by write_printer_pictures.py beside this file.", ""]


def text(x, y, s, background, scale=1):
    """Pixel rows of `s` in the 3x5 font at (x, y)."""
    rows = [""] * (5 * scale)
    for ch in s:
        glyph = FONT[ch]
        for r in range(5):
            line = "".join(c * scale for c in glyph[r]) + "." * scale
            for k in range(scale):
                rows[r * scale + k] += line
    out.append("  key #=black .=%s" % background)
    out.append("  pixels %d %d" % (x, y))
    out.extend("  " + row for row in rows)
    out.append("  endpixels")


def body_parts(tray3, tray4, duplex, outtray):
    # main unit, paper tray 1 and 2, control panel
    out.append("  rect 48 38 90 82 silver")
    out.append("  frame 48 38 90 82 black")
    out.append("  rect 52 42 82 10 gray")        # output area on top
    out.append("  rect 112 56 20 8 navy")        # control panel
    out.append("  rect 52 84 82 14 white")       # tray 1
    out.append("  frame 52 84 82 14 black")
    out.append("  rect 52 102 82 14 white")      # tray 2
    out.append("  frame 52 102 82 14 black")
    out.append("  rect 30 70 18 16 silver")      # bypass tray
    out.append("  frame 30 70 18 16 black")
    drawers = (1 if tray3 else 0) + (2 if tray4 else 0)
    y = 120
    for _ in range(drawers):
        out.append("  rect 48 %d 90 20 silver" % y)
        out.append("  frame 48 %d 90 20 black" % y)
        out.append("  rect 52 %d 82 12 white" % (y + 4))
        out.append("  frame 52 %d 82 12 black" % (y + 4))
        y += 20
    out.append("  rect 44 %d 98 6 gray" % y)     # base
    if duplex:
        out.append("  rect 138 60 10 50 teal")
        out.append("  frame 138 60 10 50 black")
    if outtray:
        out.append("  rect 148 44 30 70 silver")
        out.append("  frame 148 44 30 70 black")
        out.append("  rect 150 52 26 6 white")
        out.append("  frame 150 52 26 6 black")
        out.append("  rect 150 70 26 6 white")
        out.append("  frame 150 70 26 6 black")


BODIES = {122: (0, 0, 0, 0), 514: (0, 0, 0, 1), 130: (0, 0, 1, 0), 517: (0, 0, 1, 1),
          123: (1, 0, 0, 0), 515: (1, 0, 0, 1), 131: (1, 0, 1, 0), 518: (1, 0, 1, 1),
          124: (0, 1, 0, 0), 516: (0, 1, 0, 1), 132: (0, 1, 1, 0), 519: (0, 1, 1, 1)}
for bid, (t3, t4, dup, out_tray) in sorted(BODIES.items()):
    out.append("bitmap %d size 186x190 depth 8" % bid)
    out.append("  fill white")
    body_parts(t3, t4, dup, out_tray)
    out.append("end")
    out.append("")

# Input tray highlights: a lit drawer, masked.
TRAYS = {117: ("134", 52, 84, 82, 14, 186), 118: ("135", 52, 102, 82, 14, 186),
         119: ("136", 52, 124, 82, 12, 186), 120: ("137", 52, 144, 82, 12, 186),
         121: ("139", 30, 70, 18, 16, 170)}
# Pictures narrower than the body are centred on it: their x is shifted by
# half the difference.
for pid, (mask, x, y, w, h, width) in sorted(TRAYS.items()):
    x -= (186 - width) // 2
    out.append("bitmap %d size %dx190 depth 8 mask %s" % (pid, width, mask))
    out.append("  fill none")
    out.append("  rect %d %d %d %d red" % (x, y, w, h))
    out.append("  frame %d %d %d %d maroon" % (x, y, w, h))
    out.append("end")
    out.append("")

# Output tray highlights: the finisher's upper (520) or lower (522) bin.
for pid, mask, y, width in ((520, 521, 52, 170), (522, 523, 70, 186)):
    out.append("bitmap %d size %dx190 depth 8 mask %d" % (pid, width, mask))
    out.append("  fill none")
    x = 150 - (186 - width) // 2
    out.append("  rect %d %d 26 6 lime" % (x, y))
    out.append("  frame %d %d 26 6 green" % (x, y))
    out.append("end")
    out.append("")


def badge(bid, label, colour):
    out.append("bitmap %d size 39x17 depth 4" % bid)
    out.append("  fill white")
    out.append("  rect 0 0 39 17 %s" % colour)
    out.append("  frame 0 0 39 17 black")
    text(3, 6, label, colour)
    out.append("end")
    out.append("")


# Memory: its size in MB where the model has a badge of that size, else the
# word alone (the standard memory, or a size no badge shows); hard disk and
# memory card: fitted, or "NO".
badge(106, "MEM", "silver")
for bid, size in zip(range(107, 115), (192, 256, 384, 512, 640, 768, 896, 1024)):
    badge(bid, "MEM %d" % size, "aqua")
badge(115, "NO HDD", "silver")
badge(116, "HDD", "lime")
badge(128, "NO CARD", "silver")
badge(129, "CARD", "yellow")

out.append("bitmap 502 size 176x120 depth 8")
out.append("  fill white")
out.append("  frame 0 0 176 120 navy")
out.append("  rect 40 30 96 50 silver")
out.append("  frame 40 30 96 50 black")
out.append("  rect 44 60 88 12 white")
out.append("  frame 44 60 88 12 black")
text(60, 90, "M5X", "white", 3)
out.append("end")
out.append("")

out.append("# Kept in the set for outside readers; no drawing uses them.")
for bid in (101, 104, 105, 126, 138):
    out.append("series bitmap %d-%d size 39x17 depth 4" % (bid, bid))

open("printer.pic", "w").write("\n".join(out) + "\n")
