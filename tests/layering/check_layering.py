#!/usr/bin/env python3
"""Fails on an include that breaks the layering of the driver's folders:
from driver/common into a library's folder, from one library's folder into
another's, or upward between the areas of ZEPLOR_U (their order is written
once in zeplor_u_layers.txt beside this file).

usage: check_layering.py <driver folder>
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# Each library's folder below driver/; driver/common is shared by all.
LIBRARIES = {
    "dproc/uni": "ZEPLOR_U",
    "ddproc/uni": "ZEPLOR_D",
    "cpsui/normal": "ZEPLOR_C",
    "cps/umode": "ZEPLOR_G",
    "rdlg/w32": "ZEPLOR_S",
    "rindimg": "ZEPLOR_R",
}
SOURCE_SUFFIXES = (".cpp", ".c", ".h", ".rc", ".rh", ".rc2", ".inc", ".def")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def owner(path):
    """The library folder (or "common") that holds a driver-relative path."""
    if path.startswith("common/"):
        return "common"
    for folder in LIBRARIES:
        if path.startswith(folder + "/"):
            return folder
    return None


def read_layers():
    layers = []
    with open(os.path.join(HERE, "zeplor_u_layers.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                layers.append(line)
    return layers


def rank(layers, area_path):
    """The place of a path inside ZEPLOR_U: its nearest listed folder."""
    parts = area_path.split("/")
    for n in range(len(parts), 0, -1):
        prefix = "/".join(parts[:n])
        if prefix in layers:
            return layers.index(prefix), prefix
    return None, parts[0]


def includes(driver):
    for folder, _, files in os.walk(driver):
        for name in files:
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            full = os.path.join(folder, name)
            rel = os.path.relpath(full, driver).replace(os.sep, "/")
            with open(full, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for m in INCLUDE.finditer(text):
                line = text.count("\n", 0, m.start()) + 1
                yield rel, line, m.group(1)


def check(driver):
    layers = read_layers()
    faults = []
    for rel, line, target in includes(driver):
        where = f"{rel}:{line}: includes \"{target}\""
        if ".." in target.split("/"):
            faults.append(f"{where}: a path that climbs out of its folder; include from driver/")
            continue
        src, dst = owner(rel), owner(target)
        if dst is None:
            continue  # a system header or a file beside the includer
        if src == "common" and dst != "common":
            faults.append(f"{where}: driver/common includes from the folder of {LIBRARIES[dst]}")
        elif src not in (None, "common") and dst not in ("common", src):
            faults.append(f"{where}: the folder of {LIBRARIES[src]} includes from the folder of {LIBRARIES[dst]}")
        elif src == dst == "dproc/uni":
            src_rank, src_area = rank(layers, rel[len("dproc/uni/"):])
            dst_rank, dst_area = rank(layers, target[len("dproc/uni/"):])
            if src_rank is None or dst_rank is None:
                unplaced = src_area if src_rank is None else dst_area
                faults.append(f"{where}: ZEPLOR_U's folder {unplaced}/ has no place in zeplor_u_layers.txt")
            elif dst_rank > src_rank:
                faults.append(f"{where}: {src_area} stands below {dst_area} (zeplor_u_layers.txt)")
    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(sys.argv[1])
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) break the layering")
        return 1
    print("the layering holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
