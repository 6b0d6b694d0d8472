#!/usr/bin/env python3
"""Reads the help file back with libchm's extract_chmLib and checks that every
help context id the pages and dialogs use (their help-id tables, their Help
button topics and the pages' PSN_HELP topics, found in the sources of
ZEPLOR_U and ZEPLOR_D) has a topic in it: an entry of the context table #IVB whose name in
#STRINGS is a topic file of the help file with a heading; and that the contents tree
and the index the file names list every topic."""
import argparse
import os
import re
import struct
import subprocess
import sys
import tempfile

NO_HELP = {"kNoHelp", "kNoHelpTopic", "kNoTopic"}  # a control without help (-1)


def sources(root):
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if name.endswith((".cpp", ".h")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield os.path.relpath(path, os.path.dirname(os.path.dirname(root))), f.read()


def help_ids(roots):
    """id -> where it is used, and the problems met (values that name no number)."""
    texts = {path: re.sub(r"//[^\n]*", "", text).replace("\\\n", " ")
             for root in roots for path, text in sources(root)}
    shared = None
    for text in texts.values():
        m = re.search(r"#define DOC_PAGE_SHARED_HELP_IDS(.*?)\b0, 0\s", text, re.S)
        if m:
            shared = m.group(1)
    used, problems = {}, []
    if shared is None:
        problems.append("the shared rows of the document pages (DOC_PAGE_SHARED_HELP_IDS) were not found")
        shared = ""
    for path, text in texts.items():
        # Help-id tables: pairs of control and topic ended by (0, 0).
        for m in re.finditer(r"(?:const|constexpr)\s+DWORD\s+(\w+)\[\]\s*=\s*\{(.*?)\};", text, re.S):
            body = m.group(2).replace("DOC_PAGE_SHARED_HELP_IDS", shared + " 0, 0")
            items = [t.strip() for t in body.split(",") if t.strip()]
            if len(items) < 2 or len(items) % 2 or items[-2:] != ["0", "0"]:
                continue
            for topic in items[1:-2:2]:
                if re.fullmatch(r"\d+", topic):
                    used.setdefault(int(topic), set()).add(f"{path} {m.group(1)}")
                elif topic not in NO_HELP:
                    problems.append(f"{path} {m.group(1)}: topic {topic} is not a number")
        # Help button topics.
        for m in re.finditer(r"\b(k\w*HelpTopic)\s*=\s*([^;]+);", text):
            value = m.group(2).strip()
            if re.fullmatch(r"\d+", value):
                used.setdefault(int(value), set()).add(f"{path} {m.group(1)}")
            elif "-1" not in value:
                problems.append(f"{path} {m.group(1)}: topic {value} is not a number")
        # The pages' topics (PSN_HELP), a column of each page row's table of pages.
        for m in re.finditer(r'\{\s*\w+,\s*\w+,\s*"(Prc_\w+)",\s*\d+,\s*(\d+),', text):
            used.setdefault(int(m.group(2)), set()).add(f"{path} {m.group(1)}")
    return used, problems


def read_help_file(chm, folder):
    """The context table (id -> topic name) and the folder the file was extracted to."""
    run = subprocess.run(["extract_chmLib", chm, folder], capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit(f"extract_chmLib cannot read {chm}: {run.stdout}{run.stderr}")
    with open(os.path.join(folder, "#IVB"), "rb") as f:
        ivb = f.read()
    with open(os.path.join(folder, "#STRINGS"), "rb") as f:
        strings = f.read()
    size = struct.unpack_from("<I", ivb)[0]
    table = {}
    for at in range(4, 4 + size, 8):
        context, offset = struct.unpack_from("<II", ivb, at)
        table[context] = strings[offset:strings.index(b"\0", offset)].decode("utf-8")
    return table


def system_entries(folder):
    """The #SYSTEM entries of the extracted help file: code -> value."""
    with open(os.path.join(folder, "#SYSTEM"), "rb") as f:
        data = f.read()
    entries, at = {}, 4
    while at + 4 <= len(data):
        code, length = struct.unpack_from("<HH", data, at)
        entries[code] = data[at + 4:at + 4 + length]
        at += 4 + length
    return entries


def sitemap_problems(folder, table):
    """The contents tree and the index a help viewer shows: the file names
    both (#SYSTEM entries 0 and 1), both are in it, and each lists every
    topic of the context table once, by a title, at a topic file of the file."""
    problems = []
    entries = system_entries(folder)
    topics = {"/" + name.lstrip("/") for name in table.values()}
    for code, what in ((0, "contents"), (1, "index")):
        name = entries.get(code, b"").split(b"\0")[0].decode("utf-8", "replace")
        if not name:
            problems.append(f"the help file names no {what} file")
            continue
        path = os.path.join(folder, name.lstrip("/"))
        if not os.path.isfile(path):
            problems.append(f"the {what} file {name} is missing from the help file")
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        items = re.findall(r'<param name="Name" value="([^"]*)"><param name="Local" value="([^"]*)">', text)
        locals_ = ["/" + local.lstrip("/") for _, local in items]
        if any(not title.strip() for title, _ in items):
            problems.append(f"the {what} has an entry without a title")
        for local in sorted(set(locals_) - topics):
            problems.append(f"the {what} names {local}, which is no topic of the help file")
        for topic in sorted(topics - set(locals_)):
            problems.append(f"the {what} does not list the topic {topic}")
        if len(locals_) != len(set(locals_)):
            problems.append(f"the {what} lists a topic twice")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--chm", required=True)
    parser.add_argument("--sources", required=True, nargs="+",
                        help="the folders of the libraries whose dialogs open help (driver/dproc/uni, driver/ddproc/uni)")
    args = parser.parse_args()

    used, problems = help_ids(args.sources)
    # The pages' own topics, the tables of the three built document pages and
    # the Media Type Setting dialogs of ZEPLOR_D must be among what was found,
    # or the reading of the sources broke.
    for expected in (1000, 2000, 12001, 1040, 2020, 12190, 9570, 9510, 7300, 7360):
        if expected not in used:
            problems.append(f"help id {expected} was not found in the sources: their reading is broken")
    with tempfile.TemporaryDirectory() as folder:
        table = read_help_file(args.chm, folder)
        for context in sorted(used):
            where = ", ".join(sorted(used[context]))
            name = table.get(context)
            if name is None:
                problems.append(f"help id {context} ({where}) has no topic in {args.chm}")
                continue
            # A name inside the file; never a path of the machine that built it.
            if not re.fullmatch(r"/topics/[\w.-]+\.htm", name):
                problems.append(f"help id {context}: topic name {name!r} is not a topic file of the help file")
                continue
            topic = os.path.join(folder, name.lstrip("/"))
            if not os.path.isfile(topic):
                problems.append(f"help id {context}: topic {name} is missing from the help file")
                continue
            with open(topic, encoding="utf-8") as f:
                heading = re.search(r"<h1>([^<]+)</h1>", f.read())
            if heading is None or not heading.group(1).strip():
                problems.append(f"help id {context}: topic {name} has no heading")
        for context in sorted(set(table) - set(used)):
            problems.append(f"help file topic {context} ({table[context]}) is used by no page or dialog")
        problems.extend(sitemap_problems(folder, table))
    for problem in problems:
        print(problem)
    print(f"{len(used)} help ids of the pages and dialogs, {len(table)} topics in the help file"
          + ("" if problems else ": every id has its topic"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
