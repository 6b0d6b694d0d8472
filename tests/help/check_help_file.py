#!/usr/bin/env python3
"""Reads the help file back with libchm's extract_chmLib and checks that every
help context id the pages and dialogs use (their help-id tables, their Help
button topics and the pages' PSN_HELP topics, found in the sources of
ZEPLOR_U and ZEPLOR_D) has a topic in it: an entry of the context table #IVB whose name in
#STRINGS is a topic file of the help file with a heading; that the contents
tree and the index list every topic the outline does not leave out and none
it leaves out (features neither model offers), none twice and the index each
title once, with the pages' books first in the order the sheets show the
pages; that no topic of the tree links to a topic left out; that a book
grouping a page's controls lists none the page lists already; and that the
help file's title serves both sheets."""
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
    used, problems, page_topics = {}, [], {}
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
            page_topics[m.group(1)] = int(m.group(2))
    return used, problems, page_topics


def sheet_page_order(path, page_topics):
    """The topics of the pages in the order the user-interface plug-in adds
    them to its sheets: the printing preferences', then the printer
    properties'."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    order = []
    for table in ("kDocumentPages", "kPrinterPages"):
        m = re.search(r"\b" + table + r"\[\]\s*=\s*\{(.*?)\};", text, re.S)
        if m is None:
            return None
        for procedure in re.findall(r'\{\s*\d+,\s*"(Prc_\w+)"', m.group(1)):
            if procedure not in page_topics:
                return None
            order.append(page_topics[procedure])
    return order


def left_out(path):
    """The topics the outline leaves out of the contents tree."""
    with open(path, encoding="utf-8") as f:
        return {int(m.group(1)) for m in re.finditer(r"^- (\d+)", f.read(), re.M)}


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


def tree_rows(text):
    """(depth, topic) of each entry of a contents tree, in order."""
    rows, depth = [], -1
    for m in re.finditer(r'(<UL>)|(</UL>)|<param name="Local" value="([^"]*)">', text):
        if m.group(1):
            depth += 1
        elif m.group(2):
            depth -= 1
        else:
            rows.append((depth, "/" + m.group(3).lstrip("/")))
    return rows


def grouping_repeats(text, by_name, used):
    """The titles that a book of the tree grouping a page's controls without
    a help id of its own (as the color model's book under the Quality page)
    lists again where the page lists the same control among its own."""
    found, page, own, group = [], None, set(), False
    for depth, title, local in tree_entries(text):
        if depth == 0:
            page, own, group = title, set(), False
        elif depth == 1:
            own.add(title)
            group = by_name.get(local) not in used
        elif depth == 2 and group and title in own:
            found.append(f"the book of {page} lists {title!r} again, which the page lists among its own controls")
    return found


def tree_entries(text):
    """(depth, title, topic) of each entry of a contents tree, in order."""
    rows, depth = [], -1
    for m in re.finditer(r'(<UL>)|(</UL>)|<param name="Name" value="([^"]*)"><param name="Local" value="([^"]*)">',
                         text):
        if m.group(1):
            depth += 1
        elif m.group(2):
            depth -= 1
        else:
            rows.append((depth, m.group(3), "/" + m.group(4).lstrip("/")))
    return rows


def sitemap_problems(folder, table, page_order, outside_tree, used=frozenset()):
    """The contents tree and the index a help viewer shows: the file names
    both (#SYSTEM entries 0 and 1), both are in it, each names topics of the
    file by a title and none twice, with plain apostrophes; the index lists
    every topic, the tree every topic but those the outline leaves out, its
    pages' books first, in the order the sheets show the pages."""
    problems = []
    entries = system_entries(folder)
    # The topics: those of the context ids, and the books of the tree that
    # no control opens (their own files).
    topics = {"/" + name.lstrip("/") for name in table.values()}
    topics |= {"/topics/" + name for name in os.listdir(os.path.join(folder, "topics")) if name.endswith(".htm")}
    by_name = {"/" + name.lstrip("/"): context for context, name in table.items()}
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
        if re.search(r"&#(x27|39);", text):
            problems.append(f"the {what} writes an apostrophe as a character reference, which viewers show as it stands")
        for local in sorted(set(locals_) - topics):
            problems.append(f"the {what} names {local}, which is no topic of the help file")
        left = {t for t in topics if by_name.get(t) in outside_tree}
        expected = topics - left
        for topic in sorted(expected - set(locals_)):
            problems.append(f"the {what} does not list the topic {topic}")
        for topic in sorted(set(locals_) & left):
            problems.append(f"the {what} lists {topic}, which the outline leaves out (no model offers it)")
        if code == 1:
            keywords = re.findall(r'<OBJECT type="text/sitemap"><param name="Name" value="([^"]*)">', text)
            for keyword in sorted({k for k in keywords if keywords.count(k) > 1}):
                problems.append(f"the index lists the name {keyword!r} {keywords.count(keyword)} times")
        else:
            # A topic a reader reaches through the tree sends them to no
            # topic of a feature no model offers.
            for topic in sorted(set(locals_)):
                with open(os.path.join(folder, topic.lstrip("/")), encoding="utf-8") as f:
                    for link in re.findall(r'href="([^"#]+\.htm)"', f.read()):
                        target = "/topics/" + os.path.basename(link)
                        if target in left:
                            problems.append(f"the topic {topic} links to {target}, which the outline leaves out")
        twice = sorted({local for local in locals_ if locals_.count(local) > 1})
        for local in twice:
            problems.append(f"the {what} lists the topic {local} twice")
        if code == 0:
            problems.extend(grouping_repeats(text, by_name, used))
            books = [by_name.get(local) for depth, local in tree_rows(text) if depth == 0]
            if books[:len(page_order)] != page_order:
                problems.append(f"the contents' first books are {books[:len(page_order)]}, not the pages' topics "
                                f"in the order the sheets show the pages {page_order}")
    title = entries.get(3, b"").split(b"\0")[0].decode("utf-8", "replace")
    if "Preferences" in title or "Properties" in title:
        problems.append(f"the help file's title {title!r} names one of the two sheets that open it")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--chm", required=True)
    parser.add_argument("--sources", required=True, nargs="+",
                        help="the folders of the libraries whose dialogs open help (driver/dproc/uni, driver/ddproc/uni)")
    parser.add_argument("--sheets", required=True,
                        help="the user-interface plug-in's source that adds the pages to the sheets, in their order")
    parser.add_argument("--outline", required=True, help="the outline of the contents tree (ZEPLOR__.toc)")
    args = parser.parse_args()

    used, problems, page_topics = help_ids(args.sources)
    page_order = sheet_page_order(args.sheets, page_topics)
    if page_order is None:
        problems.append(f"the pages of the sheets were not found in {args.sheets}: its reading is broken")
        page_order = []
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
        problems.extend(sitemap_problems(folder, table, page_order, left_out(args.outline), set(used)))
    for problem in problems:
        print(problem)
    print(f"{len(used)} help ids of the pages and dialogs, {len(table)} topics in the help file"
          + ("" if problems else ": every id has its topic"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
