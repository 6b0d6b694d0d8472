#!/usr/bin/env python3
"""The model's data holds what the code asks of it.

Reads the compiled listings of the model's device data (monochrome model and
colour variant) and the sources of the libraries, and checks:
- every section that the libraries read by name (display texts, option
  names, option lists, the colour option lists rebuilt from the data,
  numeric limits, tab titles and tips, page titles, sections walked whole) is in
  the model's data, unless the model switches its feature off ("FeatureSetting")
  or it belongs to colour printing, which only the colour variant offers (the
  variant's data must hold it then);
- every message row that the code asks for by number (hints, stop icons,
  built-in constraint cases, device messages) has its text in the block's
  section; rows the code asks for only when they have a text are optional;
- in every message section, no two keys carry the same row number (the later
  text would silently replace the earlier one), in the model and the variant;
- every display-text table that the library fills from a section at attach
  ({"Section", table} rows) has each of its keys in that section, and every
  control its rows name is a control of the dialog template that its first
  row (the caption) names;
- the display texts of dialogs whose code is still to come
  (dialog_texts_awaited.py) are in the data (colour dialogs in the colour
  variant's), their controls in the templates, and the message rows it names
  have their texts.

Usage: data_keys.py SOURCE_ROOT MODEL_LISTING COLOUR_LISTING
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source folder free of compiled modules
from dialog_texts_awaited import AWAITED, CAPTION, COLOUR, ROWS, TEXT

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
# Sections the libraries read only when they are there, keeping their
# compiled values otherwise.
OPTIONAL = {
    # The consumables page's web-shop switch (the page and its shop address
    # are not offered yet).
    "RMart",
}
# Characters of a display-table row's text (WCHAR text[48] with its end).
DISPLAY_TEXT_CHARS = 47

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
                current = sections.setdefault(parts[1], {"kind": parts[2], "keys": [], "rows": {}, "texts": {}})
            elif current is not None and parts[0] == "item":
                current["keys"].append(parts[1] if len(parts) > 1 else "")
            elif current is not None and parts[0] == "text" and current["keys"]:
                current["texts"][current["keys"][-1].lower()] = parts[1] if len(parts) > 1 else ""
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
    # Sections walked whole, and single texts taken by section and key.
    opened = re.compile(r'\bXqfOpenItems\(\s*[\w.>-]+\s*,\s*"(\w+)"')
    taken = re.compile(r'\bTakeItemText\(\s*[\w.>-]+\s*,\s*"(\w+)"\s*,\s*(?:"(\w+)")?')
    # The colour option lists rebuilt from their sections, and the
    # destination lists of each object: {"Section", g_opt_...} pairs.
    rebuilt = re.compile(r'\bList\(\s*"(\w+)"\s*,\s*g_opt_\w+|\bsection = "(\w+)", rows = g_opt_\w+')
    for path, text in sources(root, "driver"):
        for match in reader.finditer(text):
            wanted.append((match.group(1), None, path))
        for match in opened.finditer(text):
            wanted.append((match.group(1), None, path))
        for match in taken.finditer(text):
            wanted.append((match.group(1), match.group(2), path))
        for match in rebuilt.finditer(text):
            wanted.append((match.group(1) or match.group(2), None, path))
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
        # (add(row), AppendRow(..., row), r.Add(row, ...), a choice of two rows);
        # the stop-icon rules live in the pages' rows (*_page_row.cpp).
        helpers = {"builtin_hints.cpp": ("Hint", r"\b(?:add|AppendRow)\(([^()]*)\)"),
                   "builtin_stop_icons.cpp": ("ToolTip", r"\br\.Add\(([^()]*)\)"),
                   "_page_row.cpp": ("ToolTip", r"\br\.Add\(([^()]*)\)")}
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


def defines(root):
    """{name: number} of the #defines of the resource id headers (every header of common/resid)."""
    values = {"IDOK": 1, "IDCANCEL": 2}
    folder = os.path.join("driver", "common", "resid")
    for header in sorted(os.path.join(folder, n) for n in os.listdir(os.path.join(root, folder)) if n.endswith(".h")):
        with open(os.path.join(root, header), encoding="utf-8") as source:
            for match in re.finditer(r"^#define\s+(\w+)\s+(\d+)\s*$", source.read(), re.M):
                values[match.group(1)] = int(match.group(2))
    return values


def number(token, names):
    token = token.strip()
    return int(token) if re.fullmatch(r"-?\d+", token) else names.get(token)


def templates(root, names):
    """{template id: set of control ids} of the dialog templates of ZEPLOR_S."""
    found = {}
    folder = os.path.join(root, "driver", "rdlg", "w32", "dialogs")
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), encoding="utf-8") as source:
            text = source.read()
        for match in re.finditer(r"^(\w+) DIALOGEX[^\n]*\n.*?^BEGIN\n(.*?)^END", text, re.M | re.S):
            controls = set()
            # A statement continues on the next line after a trailing comma.
            body = re.sub(r",\s*\n\s*", ", ", match.group(2))
            for line in body.splitlines():
                # CONTROL "text", id, ...; KIND "text", id, ...; KIND id, ...
                m = re.match(r'\s*\w+\s+(?:"(?:[^"]|"")*"\s*,\s*)?(\w+)\s*,', line)
                if m and number(m.group(1), names) is not None:
                    controls.add(number(m.group(1), names))
            template = number(match.group(1), names)
            if template is not None:
                found[template] = controls
    return found


def display_tables(root, names):
    """[(section, table name, [(ids, key)], where)] of the tables filled from a section at attach."""
    tables, filled = {}, []
    row = re.compile(r'\{\{([^}]*)\},\s*L"[^"]*",\s*"(\w*)"\}')
    for path, text in sources(root, "driver"):
        for match in re.finditer(r"DISPSTRTBL\s+(g_Disp\w+)\[\d*\]\s*=\s*\{(.*?)\n\};", text, re.S):
            rows = []
            for r in row.finditer(match.group(2)):
                ids = [number(t, names) for t in r.group(1).split(",") if t.strip() and t.strip() != "kDispCodeOnly"]
                if r.group(2):
                    rows.append((ids, r.group(2)))
            tables[match.group(1)] = rows
        for match in re.finditer(r'\{"((?:Dlg|Property)_\w+)",\s*(g_Disp\w+)\}', text):
            filled.append((match.group(1), match.group(2), path))
    return [(section, name, tables.get(name), where) for section, name, where in filled]


def check_display_tables(root, model, colour, problems):
    names = defines(root)
    dialogs = templates(root, names)
    for section, name, rows, where in display_tables(root, names):
        if rows is None:
            problems.append(f"{section} ({where}): no table {name} defined")
            continue
        # Sections only the colour model reads are looked for in its variant.
        data, data_name = (colour, "the colour variant") if section in COLOUR else (model, "the model")
        keys = {k.lower() for k in data.get(section, {"keys": []})["keys"]}
        if section not in data:
            problems.append(f"{section} ({where}): missing from {data_name}'s data")
        template = rows[0][0][0] if rows and rows[0][0] else None
        controls = dialogs.get(template)
        if controls is None:
            problems.append(f"{name} ({where}): its caption row names no dialog template ({template})")
            controls = set()
        for index, (ids, key) in enumerate(rows):
            if section in data and key.lower() not in keys:
                problems.append(f"{section} ({where}): {data_name}'s section has no key {key}")
            # A row keeps 47 characters of the text it puts on its controls:
            # a longer one is shown cut.
            text = data.get(section, {"texts": {}})["texts"].get(key.lower(), "")
            if index > 0 and ids and len(text) > DISPLAY_TEXT_CHARS:
                problems.append(f"{section} ({where}): the text of {key} has {len(text)} characters; "
                                f"a dialog shows {DISPLAY_TEXT_CHARS} of it")
            for control in ids if index > 0 else []:
                if control not in controls:
                    problems.append(f"{name} row {key} ({where}): template {template} has no control {control}")


def check_awaited_texts(root, model, colour, problems):
    """The display texts of dialogs whose code does not fill a table yet, and the message rows of ROWS."""
    names = defines(root)
    dialogs = templates(root, names)
    for section, (ids, rows) in AWAITED.items():
        ids = ids if isinstance(ids, tuple) else (ids,)
        missing = [i for i in ids if i not in dialogs]
        if missing:
            problems.append(f"{section}: no dialog template {missing}")
        controls = set().union(*(dialogs.get(i, set()) for i in ids))
        data, name = (colour, "the colour variant") if section in COLOUR else (model, "the model")
        if section not in data:
            problems.append(f"{section}: missing from {name}'s data")
            continue
        keys = {k.lower() for k in data[section]["keys"]}
        for key, control in rows:
            if key.lower() not in keys:
                problems.append(f"{section}: the model's section has no key {key}")
            # A template that is still an empty frame names no controls yet.
            if control not in (CAPTION, TEXT) and controls and control not in controls:
                problems.append(f"{section} row {key}: templates {list(ids)} have no control {control}")
    for section, wanted in ROWS.items():
        numbers = {row_number(k) for k in model.get(section, {"keys": []})["keys"]}
        for row in wanted:
            if row not in numbers:
                problems.append(f"{section} row {row}: no text in the model's data")


def main():
    root, model_path, colour_path = sys.argv[1:4]
    model, colour = read_listing(model_path), read_listing(colour_path)
    switches = model.get("FeatureSetting", {"rows": {}})["rows"]
    problems = []

    for section, key, where in sections_read(root):
        if section in OPTIONAL:
            continue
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

    check_display_tables(root, model, colour, problems)
    check_awaited_texts(root, model, colour, problems)

    for problem in problems:
        print(problem)
    print(f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
