#!/usr/bin/env python3
"""The table of the model's features and how each reaches the device.

Reads the rows that test_datacheck writes beside itself (feature, option,
how the option's job differs from the default's job) for the monochrome
model and the colour variant, and the switches of the model's description
with the reason written beside each switched-off one. Prints, as Markdown:

- every feature the model or the colour variant offers: its options (the
  default's in brackets) and how its options reach the device (PJL entry,
  page set-up command or both);
- every feature switch the description turns off, with the reason, and
  whether the colour variant turns it on.

Fails when an option reached the device by nothing, when a switched-off
switch has no reason beside it, or when the rows are missing.

Usage: feature_table.py DATA_DIR ROWS_DIR
"""
import os
import re
import sys

CHANNELS = {"PJL": "PJL entry", "page set-up": "BeginPage", "PJL and page set-up": "both"}


def read_rows(path):
    """[(feature, option, how)] in the program's order."""
    with open(path, encoding="utf-8") as rows:
        return [tuple(line.rstrip("\n").split("\t")) for line in rows if line.strip()]


def read_switches(path):
    """{switch: (value, reason)} of the "FeatureSetting" section of a source file."""
    switches, inside = {}, False
    with open(path, encoding="utf-8") as source:
        for line in source:
            if line.startswith("["):
                inside = line.startswith("[FeatureSetting]")
                continue
            match = re.match(r"^(\S+)\s+(\S+)\s*(?:#\s*(.*))?$", line.rstrip("\n")) if inside else None
            if match:
                switches[match.group(1)] = (match.group(2), (match.group(3) or "").strip())
    return switches


def feature_rows(rows, problems, variant):
    """[(feature, options text, channels text)] with the features in their order."""
    order, options, channels = [], {}, {}
    for feature, option, how in rows:
        if feature not in options:
            order.append(feature)
            options[feature], channels[feature] = [], []
        if how == "(switched off)":
            channels[feature].append(how)
            continue
        options[feature].append(f"({option})" if how == "(the default)" else option)
        if how == "NOTHING":
            problems.append(f"{variant}: {feature} {option} reaches the device by nothing")
        elif how in CHANNELS and CHANNELS[how] not in channels[feature]:
            channels[feature].append(CHANNELS[how])
    return [(f, ", ".join(options[f]), " / ".join(channels[f]) or "-") for f in order]


def main():
    data, rows_dir = sys.argv[1:3]
    problems = []
    tables = {}
    for name in ("model", "colour", "colour-own"):
        path = os.path.join(rows_dir, f"datacheck-{name}.tsv")
        if not os.path.exists(path):
            problems.append(f"{path}: missing (test_datacheck writes it)")
            continue
        tables[name] = feature_rows(read_rows(path), problems, name)

    print("| feature | options (default in brackets) | reaches the device by |")
    print("|---|---|---|")
    model = {f: (o, c) for f, o, c in tables.get("model", [])}
    for feature, opts, how in tables.get("model", []):
        print(f"| {feature} | {opts} | {how} |")
    for feature, opts, how in tables.get("colour-own", []):
        print(f"| {feature} (colour variant) | {opts} | {how} |")
    for feature, opts, how in tables.get("colour", []):
        if model.get(feature) != (opts, how):
            print(f"| {feature} (colour variant) | {opts} | {how} |")

    switches = read_switches(os.path.join(data, "ZEPLOR_D", "10-description.xqs"))
    colour = read_switches(os.path.join(data, "variants", "color", "10-color.xqs"))
    print()
    print("| switched off | colour variant | reason |")
    print("|---|---|---|")
    for switch, (value, reason) in switches.items():
        if value != "Disable":
            continue
        if not reason:
            problems.append(f"FeatureSetting {switch}: switched off without a reason beside it")
        on = colour.get(switch, (value, ""))[0]
        print(f"| {switch} | {'on' if on != 'Disable' else 'off'} | {reason} |")

    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
