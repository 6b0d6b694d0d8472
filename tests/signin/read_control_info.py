#!/usr/bin/env python3
"""Reads a packed "ControlInfo" with struct alone and checks it against the
plain middle-server setting it was made from: header, the place and size of
every stored text (an AES stored form of n plain bytes is (n // 16 + 1) * 16
bytes, zero-filled behind it within its field), the bytes and numbers kept
as they are, and the option lists.

Usage: read_control_info.py <folder with control_info.bin and sent.bin>
"""
import struct
import sys
from pathlib import Path

FIELD, STORED, FIELDS_AT, STORED_AT = 9028, 5464, 36, 56


def cstr(buf, at, size):
    raw = buf[at:at + size]
    end = raw.find(b"\0")
    return raw if end < 0 else raw[:end]


class Checker:
    def __init__(self):
        self.faults = []

    def expect(self, ok, what):
        if not ok:
            self.faults.append(what)

    def text(self, ci, k_at, k_size, len_at, plain, what):
        """A stored text: its length, its field, the zeros behind it."""
        (length,) = struct.unpack_from("<h", ci, len_at)
        want = (len(plain) // 16 + 1) * 16
        self.expect(length == want, f"{what}: stored length {length}, want {want} for {len(plain)} bytes")
        self.expect(length <= k_size, f"{what}: length {length} beyond its field of {k_size}")
        self.expect(not any(ci[k_at + length:k_at + k_size]), f"{what}: bytes behind the stored text")
        if plain:
            self.expect(plain not in ci[k_at:k_at + k_size], f"{what}: plain text stored")

    def number(self, ci, k_at, k_size, len_at, value, what):
        self.text(ci, k_at, k_size, len_at, str(value).encode(), what)


def options(chk, ci, k, f_list, k_list, what):
    count = f_list[0]
    chk.expect(ci[k + k_list] == min(count, 20), f"{what}: option count {ci[k + k_list]}")
    chk.expect(ci[k + k_list + 1] == 0, f"{what}: byte after the count")
    for e in range(min(count, 20)):
        fe = 1 + e * 168
        ke = k + k_list + 2 + e * 200
        chk.text(ci, ke, 49, ke + 50, cstr(f_list, fe, 32), f"{what} option {e} key")
        chk.text(ci, ke + 52, 145, ke + 198, cstr(f_list, fe + 32, 136), f"{what} option {e} text")


def check_field(chk, ci, f, i):
    k = STORED_AT + i * STORED
    what = f"field {i}"
    chk.expect(ci[k] == f[0], f"{what}: field byte")
    for f_at, f_size, k_at, k_size, len_at, name in (
            (1, 64, 1, 81, 82, "label"), (65, 256, 84, 273, 358, "description"),
            (321, 32, 360, 49, 410, "key"), (355, 8, 414, 17, 432, "short text")):
        chk.text(ci, k + k_at, k_size, k + len_at, cstr(f, f_at, f_size), f"{what} {name}")
    chk.expect(ci[k + 412] == f[353] and ci[k + 434] == f[354] and ci[k + 435] == f[363],
               f"{what}: visibility, input rule or type")
    kind = f[363]
    if kind == 1:
        chk.text(ci, k + 436, 401, k + 838, cstr(f, 364, 256), f"{what} default")
        chk.expect(ci[k + 840:k + 844] == f[620:624], f"{what}: text bytes")
    elif kind == 2:
        (default, low, high) = struct.unpack_from("<i", f, 624) + struct.unpack_from("<ii", f, 632)
        chk.number(ci, k + 436, 33, k + 470, default, f"{what} default {default}")
        chk.expect(ci[k + 472:k + 474] == f[628:630], f"{what}: edit style")
        chk.expect(struct.unpack_from("<ii", ci, k + 476) == (low, high), f"{what}: range")
    elif kind == 3:
        chk.number(ci, k + 436, 17, k + 454, f[640], f"{what} default choice")
        chk.text(ci, k + 456, 49, k + 506, cstr(f, 641, 32), f"{what} first choice")
        chk.text(ci, k + 508, 49, k + 558, cstr(f, 673, 32), f"{what} second choice")
    elif kind == 4:
        chk.number(ci, k + 436, 17, k + 454, struct.unpack_from("<h", f, 706)[0], f"{what} year")
        for p in range(6):
            chk.text(ci, k + 456 + 20 * p, 17, k + 474 + 20 * p, cstr(f, 708 + 8 * p, 8), f"{what} date part {p}")
        chk.expect(ci[k + 576:k + 578] == f[756:758], f"{what}: date kind and keep-previous")
    elif kind == 5:
        chk.text(ci, k + 436, 401, k + 838, cstr(f, 758, 256), f"{what} fixed text")
    elif kind == 6:
        chk.text(ci, k + 436, 49, k + 486, cstr(f, 1014, 32), f"{what} default key")
        chk.expect(ci[k + 488] == f[1046], f"{what}: byte after the key")
        options(chk, ci, k, f[1047:1047 + 3361], 490, what)
    elif kind == 7:
        chk.expect(ci[k + 436] == f[4408] and ci[k + 1458] == f[5049], f"{what}: option-set bytes")
        for t in range(20):
            chk.text(ci, k + 437 + 49 * t, 49, k + 1418 + 2 * t, cstr(f, 4409 + 32 * t, 32), f"{what} set text {t}")
        options(chk, ci, k, f[5050:5050 + 3361], 1460, what)
    elif kind in (9, 10):
        b = 8411 if kind == 9 else 8719
        chk.text(ci, k + 436, 401, k + 838, cstr(f, b, 256), f"{what} extended default")
        chk.expect(ci[k + 840] == f[b + 256], f"{what}: extended byte")
        chk.text(ci, k + 842, 49, k + 892, cstr(f, b + 257, 32), f"{what} extended text")
        chk.text(ci, k + 894, 33, k + 928, cstr(f, b + 289, 16), f"{what} extended short text")
        chk.expect(ci[k + 930:k + 933] == f[b + 305:b + 308], f"{what}: extended rule bytes")
    else:
        chk.expect(not any(ci[k + 436:k + STORED]), f"{what}: type {kind} has no type part")


def main(folder):
    ci = Path(folder, "control_info.bin").read_bytes()
    sent = Path(folder, "sent.bin").read_bytes()
    chk = Checker()
    chk.expect(len(ci) == 54752, f"size {len(ci)}")
    magic, zero, version, stamp, name, count, pad = struct.unpack_from("<4sIdi32shH", ci, 0)
    chk.expect(magic == b"QVCI" and zero == 0 and pad == 0, "magic or zero words")
    chk.expect(version == 31.09, f"version {version}")
    chk.expect(stamp == 0x5EED, f"stamp {stamp:#x}")
    chk.expect(name.rstrip(b"\0") == cstr(sent, 0, 32)[:31], f"server name {name}")
    (sent_count,) = struct.unpack_from("<h", sent, 32)
    chk.expect(count == sent_count == 14, f"count {count}, sent {sent_count}")
    for i in range(min(count, 10)):
        check_field(chk, ci, sent[FIELDS_AT + i * FIELD:FIELDS_AT + (i + 1) * FIELD], i)
    trail = sent[FIELDS_AT + 14 * FIELD:]
    chk.text(ci, 54696, 50, 54746, cstr(trail, 0, 32), "trailing text")
    chk.expect(ci[54748:] == b"\0\0\0\0", "last zero word")
    for fault in chk.faults:
        print("FAULT:", fault)
    print(f"ControlInfo: {len(ci)} bytes, {min(count, 10)} of {count} fields read, {len(chk.faults)} faults")
    return 1 if chk.faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
