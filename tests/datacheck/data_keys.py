#!/usr/bin/env python3
"""The model's data holds what the code asks of it.

Reads the compiled listings of the model's device data (monochrome model and
colour variant) and the sources of the libraries, and checks:
- every section that the user-interface library reads by name (display
  texts, option names, option lists, numeric limits, tab titles and tips,
  page titles) is in
  the model's data, unless the model switches its feature off ("FeatureSetting")
  or it belongs to colour printing, which only the colour variant offers (the
  variant's data must hold it then);
- every message row that the code asks for by number (hints, stop icons,
  built-in constraint cases, device messages) has its text in the block's
  section; rows the code asks for only when they have a text are optional;
- in every message section, no two keys carry the same row number (the later
  text would silently replace the earlier one), in the model and the variant.

Usage: data_keys.py SOURCE_ROOT MODEL_LISTING COLOUR_LISTING
"""
import os
import re
import sys

# Sections of features the model switches off: the FeatureSetting row and
# the values that mean "off" for it.
SWITCHED_OFF = {
    "Combination": ("Engine2in1", {"Disable"}),
    "EdgeType_op": ("EdgeType_op", {"Disable"}),
    "ImageCompression": ("ImageCompression", {"Disable"}),
    "Pattern": ("PatternQuality", {"Disable"}),
    "PBCoverMode": ("PerfectBinding", {"Disable"}),
    "PBCoverTray": ("PerfectBinding", {"Disable"}),
    # The string list of the third copy-protect dialog type.
    "CPE_StringTYPE3_op": ("CopyProtect_DlgType", {"TYPE1", "TYPE2"}),
    "PBSpinWidth": ("PerfectBinding", {"Disable"}),
    "PIFInsertPage": ("PICover", {"Disable"}),
    "PIBInsertPage": ("PICover", {"Disable"}),
}
# The image shifts of the device's own set-up (the driver shifts the image
# on this model).
for _name in ("FrontH", "FrontV", "FrontI", "FrontO", "BackH", "BackV", "BackI", "BackO"):
    SWITCHED_OFF["ImgShiftMFP_" + _name] = ("ImageShift_SwitchSetup", {"Disable"})
# Sections of colour printing: the colour variant holds them.
COLOUR_ONLY = re.compile(r"^(ColAdj_.*|SelectColor|TwoColors)$")

BLOCKS = {
    "Message": "MessageStr",
    "Change": "ChgMessageStr",
    "Constraint": "CstMessageStr",
    "ToolTip": "ToolChipStr",
    "ViewTip": "ViewTipsStr",
    "Hint": "HintStr",
}


def read_listing(path):
    """Sections of a listing: name -> {"kind": kind, "keys": [...], "rows": {name: value}}."""
    sections, current = {}, None
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            parts = line.rstrip("\n").split("\t")
            if parts[0] == "section":
                current = sections.setdefault(parts[1], {"kind": parts[2], "keys": [], "rows": {}})
            elif current is not None and parts[0] == "item":
                current["keys"].append(parts[1] if len(parts) > 1 else "")
            elif current is not None and parts[0] == "row":
                current["rows"][parts[1]] = parts[2] if len(parts) > 2 else ""
    return sections


def sources(root, *folders):
    for folder in folders:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(base, name)
                    with open(path, encoding="utf-8") as source:
                        yield os.path.relpath(path, root), source.read()


def row_number(key):
    """The first number in a key, as the message readers take it (0 without digits)."""
    match = re.search(r"\d+", key)
    return int(match.group()) if match else 0


def sections_read(root):
    """(section, key or None, where) of every section the code reads by name."""
    wanted = []
    reader = re.compile(r'\bRead(?:Texts|OptionNames|OptionList)\(\s*[\w.]+\s*,\s*"(\w+)"')
    # Rows {section, key, ..., tip section, ...} of the tab tips and the page
    # table {..., "Property_N", "Prop_X"} of the user-interface plug-in.
    pair = re.compile(r'"(Property_\w+)",\s*"(Prop_\w+)"')
    tips = re.compile(r'"(Tab_Prop_\w+)"')
    # Rows {"Section", &limits, factor} of the numeric limits the pages read.
    limits = re.compile(r'\{"(\w+)",\s*&[\w.\[\]]+,\s*\d+\}')
    for path, text in sources(root, "driver"):
        for match in reader.finditer(text):
            wanted.append((match.group(1), None, path))
        for match in pair.finditer(text):
            wanted.append((match.group(1), match.group(2), path))
        for match in tips.finditer(text):
            wanted.append((match.group(1), None, path))
        for match in limits.finditer(text):
            wanted.append((match.group(1), None, path))
    return wanted


def rows_asked(root):
    """{block: {row: where}} of the message rows asked for by number, and the optional rows."""
    asked = {block: {} for block in BLOCKS}
    optional = {block: set() for block in BLOCKS}
    patterns = [
        (re.compile(r"MessageRow\(\s*MsgBlock::(\w+)\s*,\s*(\d+)\s*\)"), None),
        (re.compile(r"AddLine\([^;]*?MsgBlock::(\w+)\s*,\s*(\d+)\s*,"), None),
    ]
    for path, text in sources(root, "driver"):
        for pattern, _ in patterns:
            for match in pattern.finditer(text):
                asked[match.group(1)].setdefault(int(match.group(2)), path)
        # The built-in hints and stop icons name their rows in small helpers
        # (add(row), AppendRow(..., row), r.Add(row, ...), a choice of two rows).
        helpers = {"builtin_hints.cpp": ("Hint", r"\b(?:add|AppendRow)\(([^()]*)\)"),
                   "builtin_stop_icons.cpp": ("ToolTip", r"\br\.Add\(([^()]*)\)")}
        for suffix, (block, call) in helpers.items():
            if not path.endswith(suffix):
                continue
            for match in re.finditer(call, text):
                for number in re.findall(r"(?<![\w.])(\d+)(?![\w.])", match.group(1)):
                    asked[block].setdefault(int(number), path)
            for match in re.finditer(r"RowHasText\((\d+)\)", text):
                optional[block].add(int(match.group(1)))
        for match in re.finditer(r"\bkDxlkMsg\w*\s*=\s*(\d+)", text):
            asked["Message"].setdefault(int(match.group(1)), path)
    return asked, optional


def main():
    root, model_path, colour_path = sys.argv[1:4]
    model, colour = read_listing(model_path), read_listing(colour_path)
    switches = model.get("FeatureSetting", {"rows": {}})["rows"]
    problems = []

    for section, key, where in sections_read(root):
        if section in SWITCHED_OFF:
            switch, off = SWITCHED_OFF[section]
            if switches.get(switch, "") not in off:
                problems.append(f"{section} ({where}): {switch} is on, so the section must be in the data")
            continue
        data = colour if COLOUR_ONLY.match(section) else model
        name = "the colour variant" if data is colour else "the model"
        if section not in data:
            problems.append(f"{section} ({where}): missing from {name}'s data")
        elif key is not None and key.lower() not in (k.lower() for k in data[section]["keys"]):
            problems.append(f"{section} ({where}): {name}'s section has no key {key}")

    asked, optional = rows_asked(root)
    for block, section in BLOCKS.items():
        numbers = {row_number(k) for k in model.get(section, {"keys": []})["keys"]}
        for row, where in sorted(asked[block].items()):
            if row not in numbers and row not in optional[block]:
                problems.append(f"{section} row {row} ({where}): no text in the model's data")

    for name, data in (("model", model), ("colour variant", colour)):
        for section in BLOCKS.values():
            seen = {}
            for key in data.get(section, {"keys": []})["keys"]:
                number = row_number(key)
                if number in seen:
                    problems.append(f"{name}: {section} keys {seen[number]} and {key} both fill row {number}")
                seen[number] = key

    for problem in problems:
        print(problem)
    print(f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
