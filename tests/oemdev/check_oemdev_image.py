#!/usr/bin/env python3
"""Checks the default OEMDEV image that test_oemdev writes out, independently
of the C++ declarations: size, header, names, checksum and field defaults at
their persisted offsets."""
import struct
import sys

path = sys.argv[1]
data = open(path, "rb").read()
failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: {got!r}, expected {want!r}")


check("size", len(data), 10592)
if len(data) == 10592:
    size, sig, version, size2 = struct.unpack_from("<I4sII", data, 0)
    check("dwSize", size, 10592)
    check("dwSignature", sig, b"SPLX")
    check("dwVersion", version, 1)
    check("dwOEMDevSize", size2, 10592)
    check("szModel", data[16:32], b"M5X".ljust(16, b"\0"))
    check("szPDL", data[32:44], b"PS".ljust(12, b"\0"))
    words = struct.unpack_from("<2646I", data, 0)
    check("dwCheckSum", struct.unpack_from("<I", data, 10584)[0], sum(words) & 0xFFFFFFFF)
    fields = [  # offset, struct format, built-in value
        (64, "B", 1), (66, "h", 9), (68, "h", 2100), (70, "h", 2970), (72, "h", 43),
        (81, "h", 2100), (83, "h", 2970), (88, "i", 827), (92, "i", 1169), (96, "h", 357),
        (116, "B", 1), (118, "h", 100), (120, "h", 7), (122, "h", 257),
        (124 + 36, "h", 256), (124 + 38, "h", 257), (167 + 43 * 9 + 40, "h", 257),
        (598, "H", 1), (736, "B", 1), (1110, "h", 1), (1281, "B", 1), (1450, "B", 1),
        (1464, "H", 1), (1510, "h", 257), (1516, "B", 3), (1534, "h", 100), (1540, "h", 125),
        (1546, "h", 32767), (1550, "h", 32767), (1554, "h", 257), (1557, "B", 2), (1558, "h", 32767),
        (1982, "h", 1), (1984, "H", 72), (1986, "i", 255), (2008, "H", 1), (2010, "B", 1),
        (2036, "i", 1), (2054, "h", 1), (2075, "h", 1), (2082, "i", 1), (2103, "H", 1), (2111, "H", 1),
        (2116, "i", 1), (2120, "i", 1), (2126, "h", -1), (2176, "B", 2), (2178, "B", 1),
        (2219, "b", 1), (2220, "b", 1), (2225, "B", 1), (2226, "B", 2), (2228, "h", 600),
        (2232, "h", 848), (2234, "h", 4), (2237, "B", 4), (2261, "B", 2), (2264, "B", 1),
        (2620, "h", 1), (2626, "h", 1), (3672, "B", 95), (3673, "B", 2), (4540, "B", 5),
        (4548, "B", 32), (5432, "H", 9), (5548, "B", 1), (10473, "h", 2100), (10475, "h", 2970),
        (10478, "B", 128), (10588, "I", 0),
    ]
    for offset, fmt, want in fields:
        check(f"offset {offset}", struct.unpack_from("<" + fmt, data, offset)[0], want)
    check("CharRGBSc.szProfileName", data[2628:2628 + 10], "sRGB".encode("utf-16-le") + b"\0\0")
    faces = ["Arial", "Courier New", "Times New Roman", "Symbol", "Wingdings",
             "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝"]
    for i, face in enumerate(faces):
        raw = face.encode("cp932").ljust(32, b"\0")
        check(f"SubTTFontName[{i}]", data[3676 + 32 * i:3676 + 32 * i + 32], raw)
        check(f"SubTTFontNameNumber[{i}]", struct.unpack_from("<i", data, 5436 + 4 * i)[0], sum(raw))
    check("SubPrnFontName[6]", data[4567 + 32 * 6:4567 + 32 * 6 + 15], b"HGPGothic-Bold\0")
    check("row 9 empty", data[3676 + 32 * 9], 0)

for f in failures:
    print(f)
print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
sys.exit(1 if failures else 0)
