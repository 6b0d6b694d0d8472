#!/usr/bin/env python3
"""The texts a user reads speak with one voice: one spelling throughout (the
model's data says "Color", so "Gray", "Center", "Millimeters", "canceled"),
and the preset detail list names each setting with the words of the page or
dialog that sets it. Reads the quoted texts of the data sources (data/**/*.xqs)
and of the resource scripts (driver/rdlg, driver/rindimg), and the closing
buttons of the dialog templates: one order (Restore Defaults, OK, Cancel,
Help) and one set of words."""
import argparse
import glob
import os
import re
import sys

# One spelling: the forms the model's data does not use.
OTHER_SPELLING = re.compile(
    r"\b(colour\w*|grey\w*|centre\w*|millimetre\w*|metre\w*|cancelled|cancelling|favourite\w*|behaviour\w*|"
    r"catalogue\w*|dialogue\w*|organis\w*|customis\w*|initialis\w*|licence)\b", re.I)

# Preset detail captions whose key names a page text that is not the
# setting's name (a value, an example or a unit), with what that text is.
NOT_A_NAME = {
    "JobOffset": "the check box's own word for the offset",
    "ChapterText": "an example of the page list",
    "DivideFinish": "the word before the page count",
    "BindShift_Inch": "a unit abbreviation",
    "BindShift_MM": "a unit abbreviation",
    "ImgShiftPrn_Inch": "a unit abbreviation",
    "ImgShiftPrn_MM": "a unit abbreviation",
}


def xqs_texts(path):
    """(line number, key, text) of every quoted text of a data source, comments left out."""
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            code, inside = "", False
            for ch in line:
                if ch == '"':
                    inside = not inside
                elif ch == "#" and not inside:
                    break
                code += ch
            key = code.split()[0] if code.split() else ""
            for text in re.findall(r'"((?:[^"\\]|\\.)*)"', code):
                yield number, key, text


def rc_texts(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            code = line.split("//")[0]
            if code.lstrip().startswith("#"):
                continue
            for text in re.findall(r'"((?:[^"\\]|\\.)*)"', code):
                yield number, "", text


def label(text):
    """A control's text as a setting's name: no accelerator, no closing colon
    or ellipsis, no range in brackets."""
    text = re.sub(r"\s*\[[^\]]*\]", "", text.replace("&", ""))
    return text.strip().rstrip(":").strip().removesuffix("...").strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    args = parser.parse_args()
    root = args.root
    problems = []

    sources = sorted(glob.glob(os.path.join(root, "data", "**", "*.xqs"), recursive=True))
    scripts = sorted(glob.glob(os.path.join(root, "driver", "rdlg", "**", "*.rc"), recursive=True) +
                     glob.glob(os.path.join(root, "driver", "rindimg", "**", "*.rc"), recursive=True))
    texts = 0
    for path in sources + scripts:
        reader = xqs_texts if path.endswith(".xqs") else rc_texts
        for number, _, text in reader(path):
            texts += 1
            for m in OTHER_SPELLING.finditer(text):
                problems.append(f"{os.path.relpath(path, root)}:{number}: \"{m.group(0)}\" in \"{text}\"")

    # One order and one set of words for the buttons that end a dialog:
    # Restore Defaults at the left, then OK, Cancel and Help.
    buttons = {"IDOK": "OK", "IDCANCEL": "Cancel", "9": "Help", "1032": "Restore Defaults"}
    order = ["Restore Defaults", "OK", "Cancel", "Help"]
    dialogs = 0
    for path in glob.glob(os.path.join(root, "driver", "rdlg", "**", "*.rc"), recursive=True):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for m in re.finditer(r"^(\w+)\s+DIALOGEX(.*?)^END", text, re.S | re.M):
            found = []
            for b in re.finditer(r'PUSHBUTTON\s+"([^"]*)",\s*(IDOK|IDCANCEL|9|1032),\s*(\d+),\s*(\d+)', m.group(2)):
                words, role = b.group(1), buttons[b.group(2)]
                if words != role:
                    problems.append(f"{os.path.relpath(path, root)} {m.group(1)}: the {role} button reads \"{words}\"")
                found.append((int(b.group(4)), int(b.group(3)), role))
            if not found:
                continue
            dialogs += 1
            rows = {}
            for y, x, role in found:
                rows.setdefault(y, []).append((x, role))
            for row in rows.values():
                roles = [role for _, role in sorted(row)]
                if roles != sorted(roles, key=order.index):
                    problems.append(f"{os.path.relpath(path, root)} {m.group(1)}: buttons in the order {', '.join(roles)}")
    if dialogs < 10:
        problems.append(f"only {dialogs} dialogs with closing buttons were found: reading is broken")

    # The preset detail list against the pages' and dialogs' texts of the same key.
    detail_file = os.path.join(root, "data", "ZEPLOR_D", "82-preset-detail.xqs")
    detail = {key[3:]: (number, text) for number, key, text in xqs_texts(detail_file) if key.startswith("ES_")}
    page_texts = {}
    for path in glob.glob(os.path.join(root, "data", "ZEPLOR_D", "5*.xqs")):
        for _, key, text in xqs_texts(path):
            page_texts.setdefault(key, set()).add(label(text))
    compared = 0
    for key, (number, text) in sorted(detail.items()):
        if key not in page_texts or key in NOT_A_NAME:
            continue
        compared += 1
        if text not in page_texts[key]:
            problems.append(f"data/ZEPLOR_D/82-preset-detail.xqs:{number}: ES_{key} \"{text}\" is not what the page "
                            f"says: {' or '.join(sorted(page_texts[key]))}")
    if compared < 40:
        problems.append(f"only {compared} preset detail captions were compared with a page text: reading is broken")

    for problem in problems:
        print(problem)
    print(f"{texts} texts read, {compared} preset detail captions compared with their pages"
          + ("" if problems else ": one voice"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
