#!/usr/bin/env python3
"""help_contents.py PROJECT_FOLDER: writes the contents tree (ZEPLOR__.hhc)
and the index (ZEPLOR__.hhk) of the help project beside its .hhp, from the
topics the project lists. Each topic's title (its <title>) is its entry.

Contents: the tree of the outline ZEPLOR__.toc (the pages in the order the
sheets show them, each page's controls and dialogs under it), every topic at
most once; topics the outline leaves out (features neither model offers)
stay in the file for their context ids only. Index: every topic of the tree
under its title, in alphabetical order, each title once: the topics that
share a title are one keyword whose entries are named by where each stands
in the tree (the page or dialog above it)."""
import html
import os
import re
import sys

TOPIC = re.compile(r"^topics/(\d+)\.htm$")


def topics(project):
    """(id, file, title) of every topic file the project lists, in id order."""
    with open(os.path.join(project, "ZEPLOR__.hhp"), encoding="utf-8") as f:
        text = f.read()
    files = re.search(r"^\[FILES\]\s*$(.*?)(?=^\[)", text, re.M | re.S)
    if files is None:
        sys.exit("help_contents.py: the project lists no [FILES]")
    found = []
    for line in files.group(1).split("\n"):
        m = TOPIC.match(line.strip())
        if not m:
            continue
        with open(os.path.join(project, line.strip()), encoding="utf-8") as f:
            title = re.search(r"<title>([^<]+)</title>", f.read())
        if title is None or not title.group(1).strip():
            sys.exit(f"help_contents.py: {line.strip()} has no title")
        found.append((int(m.group(1)), line.strip(), html.unescape(title.group(1).strip())))
    return sorted(found)


def attribute(text):
    """The text as an attribute value: only &, <, > and the quote escaped, so
    an apostrophe stays one (a help viewer shows &#x27; as it stands)."""
    return html.escape(text, quote=False).replace('"', "&quot;")


def entry(indent, title, local):
    return (f'{indent}<LI><OBJECT type="text/sitemap">'
            f'<param name="Name" value="{attribute(title)}">'
            f'<param name="Local" value="{attribute(local)}"></OBJECT>\n')


HEAD = ('<!DOCTYPE HTML PUBLIC "-//IETF//DTD HTML//EN">\n<HTML>\n<HEAD>\n</HEAD>\n<BODY>\n'
        '<OBJECT type="text/site properties">\n<param name="ImageType" value="Folder">\n</OBJECT>\n')
TAIL = "</BODY>\n</HTML>\n"


def outline(project, found):
    """The outline's tree as (depth, id) rows in order, checked against the
    topics: each topic once, in the tree or left out, and nothing else."""
    known = {topic_id for topic_id, _, _ in found}
    rows, left_out, seen = [], set(), {}
    with open(os.path.join(project, "ZEPLOR__.toc"), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.split("#", 1)[0].rstrip()
            if not text.strip():
                continue
            where = f"ZEPLOR__.toc line {number}"
            m = re.fullmatch(r"(?:- (\d+))|( *)(\d+)", text)
            if m is None:
                sys.exit(f"help_contents.py: {where}: neither a topic id nor \"- <id>\"")
            topic_id = int(m.group(1) or m.group(3))
            if topic_id not in known:
                sys.exit(f"help_contents.py: {where}: {topic_id} is no topic of the project")
            if topic_id in seen:
                sys.exit(f"help_contents.py: {where}: {topic_id} is named a second time (first on line {seen[topic_id]})")
            seen[topic_id] = number
            if m.group(1):
                left_out.add(topic_id)
                continue
            depth, rest = divmod(len(m.group(2)), 2)
            if rest or depth > (rows[-1][0] + 1 if rows else 0):
                sys.exit(f"help_contents.py: {where}: the indent is not one level below the line before")
            rows.append((depth, topic_id))
    for topic_id in sorted(known - set(seen)):
        sys.exit(f"help_contents.py: topic {topic_id} is neither in the tree of ZEPLOR__.toc nor left out")
    return rows


def contents(found, rows):
    by_id = {topic_id: (local, title) for topic_id, local, title in found}
    out = [HEAD]
    depth = -1
    for level, topic_id in rows:
        while depth < level:
            out.append("  " * (depth + 1) + "<UL>\n")
            depth += 1
        while depth > level:
            out.append("  " * depth + "</UL>\n")
            depth -= 1
        local, title = by_id[topic_id]
        out.append(entry("  " * (level + 1), title, local))
    while depth >= 0:
        out.append("  " * depth + "</UL>\n")
        depth -= 1
    out.append(TAIL)
    return "".join(out)


def parents(rows):
    """id -> the ids above it in the tree, nearest first."""
    above, chain = {}, []
    for depth, topic_id in rows:
        del chain[depth:]
        above[topic_id] = list(reversed(chain))
        chain.append(topic_id)
    return above


def index(found, rows):
    by_id = {topic_id: (local, title) for topic_id, local, title in found}
    above = parents(rows)
    groups = {}
    for topic_id in sorted(above):
        groups.setdefault(by_id[topic_id][1].casefold(), []).append(topic_id)
    out = [HEAD, "<UL>\n"]
    for key in sorted(groups, key=lambda k: (k, groups[k][0])):
        ids = groups[key]
        title = by_id[ids[0]][1]
        if len(ids) == 1:
            out.append(entry("  ", title, by_id[ids[0]][0]))
            continue
        # One keyword; each topic named by the page or dialog it stands
        # under, with as many levels as tell the topics apart.
        for levels in range(1, 1 + max(len(above[i]) for i in ids)):
            names = [" - ".join(by_id[p][1] for p in reversed(above[i][:levels])) or title for i in ids]
            if len(set(names)) == len(names):
                break
        else:
            sys.exit(f"help_contents.py: the topics {ids} titled {title!r} stand at places of one name")
        out.append(f'  <LI><OBJECT type="text/sitemap"><param name="Name" value="{attribute(title)}">')
        for topic_id, name in zip(ids, names):
            out.append(f'<param name="Name" value="{attribute(name)}"><param name="Local" value="{attribute(by_id[topic_id][0])}">')
        out.append("</OBJECT>\n")
    out += ["</UL>\n", TAIL]
    return "".join(out)


def main():
    project = sys.argv[1]
    found = topics(project)
    if not found:
        sys.exit("help_contents.py: the project lists no topics")
    rows = outline(project, found)
    for name, text in (("ZEPLOR__.hhc", contents(found, rows)), ("ZEPLOR__.hhk", index(found, rows))):
        with open(os.path.join(project, name), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
