#!/usr/bin/env python3
"""The lumero M5X's SNMP agent as net-snmp's snmpd plays it in the tests: a
pass_persist handler that answers the whole tree for one device state.

  device_agent.py --states        the names of the states, one a line
  device_agent.py STATE           serve STATE on standard input and output

Objects not listed are absent (the agent answers noSuchName)."""

import sys

SYS_DESCR = ".1.3.6.1.2.1.1.1.0"
SYS_OBJECT_ID = ".1.3.6.1.2.1.1.2.0"
HR_STORAGE_TYPE = ".1.3.6.1.2.1.25.2.3.1.2."
HR_STORAGE_SIZE = ".1.3.6.1.2.1.25.2.3.1.5."
PRT_INPUT_TYPE = ".1.3.6.1.2.1.43.8.2.1.2.1."
PRT_MEDIA_PATH_SPEED = ".1.3.6.1.2.1.43.13.4.1.2.1."
SUPPLY_MAX = ".1.3.6.1.2.1.43.11.1.1.8.1."
SUPPLY_LEVEL = ".1.3.6.1.2.1.43.11.1.1.9.1."
OUT_TRAY_UNIT = ".1.3.6.1.4.1.58741.1.1.1.5.6.3.1.5.1"
OVERLAY = ".1.3.6.1.4.1.58741.1.1.1.1.6.12.1.1.%d.1.%d"
PROFILE = ".1.3.6.1.4.1.58741.1.1.1.1.6.13.1.1.%d.1.%d"
RAM = "1.3.6.1.2.1.25.2.1.2"
FIXED_DISK = "1.3.6.1.2.1.25.2.1.4"
REMOVABLE_DISK = "1.3.6.1.2.1.25.2.1.5"
MODEL = "VELMORA lumero M5X"


def base(description=MODEL, memory=1024):
    return {
        SYS_DESCR: ("string", description),
        SYS_OBJECT_ID: ("objectid", ".1.3.6.1.4.1.58741.1.5.3"),
        HR_STORAGE_TYPE + "1": ("objectid", RAM),
        HR_STORAGE_SIZE + "1": ("integer", memory),
        PRT_INPUT_TYPE + "1": ("integer", 4),
        PRT_MEDIA_PATH_SPEED + "1": ("integer", 45),
    }


def supplies(objects, levels):
    """levels: suffix -> (maximum, level)."""
    for suffix, (maximum, level) in levels.items():
        objects[SUPPLY_MAX + suffix] = ("integer", maximum)
        objects[SUPPLY_LEVEL + suffix] = ("integer", level)


def overlays(objects, rows):
    """rows: (path, storage kind, text) from index 1; the table ends with an empty path."""
    for i, (path, kind, text) in enumerate(rows, 1):
        objects[OVERLAY % (3, i)] = ("string", path)
        objects[OVERLAY % (2, i)] = ("integer", kind)
        if text is not None:
            objects[OVERLAY % (4, i)] = ("string", text)
    objects[OVERLAY % (3, len(rows) + 1)] = ("string", "")


def profiles(objects, rows):
    """rows: (name, class, location, colour space, text) from index 1."""
    for i, (name, cls, location, space, text) in enumerate(rows, 1):
        objects[PROFILE % (4, i)] = ("string", name)
        objects[PROFILE % (5, i)] = ("integer", cls)
        objects[PROFILE % (2, i)] = ("integer", location)
        objects[PROFILE % (6, i)] = ("integer", space)
        objects[PROFILE % (3, i)] = ("string", text)
    objects[PROFILE % (4, len(rows) + 1)] = ("string", "")


FULL_SUPPLIES = {"1": (2000, 1500), "2": (2000, 1000), "3": (2000, 500), "4": (4000, 4000), "8": (100, 2)}


def full():
    o = base(memory=1024)
    o[HR_STORAGE_TYPE + "2"] = ("objectid", FIXED_DISK)
    o[HR_STORAGE_TYPE + "3"] = ("objectid", REMOVABLE_DISK)
    for tray in (2, 3, 4):
        o[PRT_INPUT_TYPE + str(tray)] = ("integer", 4)
    o[PRT_MEDIA_PATH_SPEED + "2"] = ("integer", 45)
    o[OUT_TRAY_UNIT] = ("integer", 11)
    supplies(o, FULL_SUPPLIES)
    overlays(o, [("HD/Letterhead", 1, "Company letterhead"), ("CF/Invoice", 1, "Invoice form"),
                 ("HD/Draft", 2, "Draft stamp"), ("Memo", 1, None)])
    profiles(o, [("sRGB-Office", 1, 4, 6, "Office RGB"), ("Coated-CMYK", 3, 5, 10, "Coated press"),
                 ("Link-Proof", 4, 4, 6, "Device link"), ("Odd-Space", 1, 4, 8, "Other colour space"),
                 ("Nowhere", 2, 9, 6, "Unknown location"), ("Photo-RGB", 2, 3, 6, "Photo")])
    return o


def bare():
    o = base(memory=128)
    o[OUT_TRAY_UNIT] = ("integer", 0)
    supplies(o, FULL_SUPPLIES)
    overlays(o, [])
    profiles(o, [])
    return o


def card_only():
    o = base(memory=512)
    o[HR_STORAGE_TYPE + "2"] = ("objectid", REMOVABLE_DISK)
    o[PRT_INPUT_TYPE + "3"] = ("integer", 4)
    supplies(o, FULL_SUPPLIES)
    return o


def low():
    o = base(memory=500)
    supplies(o, {"1": (400, 100), "2": (0, 0), "3": (0, 7), "4": (100, -3), "8": (100, 1)})
    return o


def empty():
    o = base(memory=256)
    supplies(o, {"1": (2000, 0), "2": (2000, 0), "3": (2000, 0), "4": (2000, 0), "8": (100, 0)})
    return o


def many_overlays():
    o = base()
    overlays(o, [("%s/Form%03d" % ("CF" if i % 3 == 0 else "HD", i), 1 if i % 2 else 2, "Form number %d" % i)
                 for i in range(1, 301)])
    return o


def forms_held():
    """A device that keeps overlay forms of the kind the form management
    dialog asks for (storage kind 2) on its disk and card, beside one of the
    other kind."""
    o = full()
    for column in (2, 3, 4):
        for i in range(1, 6):
            o.pop(OVERLAY % (column, i), None)
    overlays(o, [("HD/Letterhead", 2, "Company letterhead"), ("CF/Invoice", 2, "Invoice form"), ("HD/Memo", 2, None),
                 ("HD/Draft", 1, "Draft stamp")])
    return o


def other_model():
    return base(description="VELMORA lumero M3")


STATES = {"full": full, "bare": bare, "card": card_only, "low": low, "empty": empty,
          "many": many_overlays, "forms": forms_held, "other": other_model}


def key(oid):
    return tuple(int(a) for a in oid.strip(".").split("."))


def serve(objects):
    ordered = sorted(objects, key=key)
    out = sys.stdout

    def answer(oid):
        kind, value = objects[oid]
        out.write("%s\n%s\n%s\n" % (oid, kind, value))

    for line in sys.stdin:
        command = line.strip()
        if command == "PING":
            out.write("PONG\n")
        elif command in ("get", "getnext"):
            oid = "." + sys.stdin.readline().strip().strip(".")
            if command == "get":
                answer(oid) if oid in objects else out.write("NONE\n")
            else:
                later = [o for o in ordered if key(o) > key(oid)]
                answer(later[0]) if later else out.write("NONE\n")
        elif command == "set":
            sys.stdin.readline()
            sys.stdin.readline()
            out.write("not-writable\n")
        elif command == "":
            break
        out.flush()


if __name__ == "__main__":
    if sys.argv[1] == "--states":
        print("\n".join(STATES))
    else:
        serve(STATES[sys.argv[1]]())
