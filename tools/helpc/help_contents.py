#!/usr/bin/env python3
"""help_contents.py PROJECT_FOLDER: writes the contents tree (ZEPLOR__.hhc)
and the index (ZEPLOR__.hhk) of the help project beside its .hhp, from the
topics the project lists. Each topic's title (its <title>) is its entry.

Contents: one book per thousand of the help context ids (a page or a dialog
family and its controls), named after the book's first topic, which it
opens; the book's other topics follow in the order of their ids. Index:
every topic under its title, in alphabetical order."""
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


def entry(indent, title, local):
    return (f'{indent}<LI><OBJECT type="text/sitemap">'
            f'<param name="Name" value="{html.escape(title)}">'
            f'<param name="Local" value="{html.escape(local)}"></OBJECT>\n')


HEAD = ('<!DOCTYPE HTML PUBLIC "-//IETF//DTD HTML//EN">\n<HTML>\n<HEAD>\n</HEAD>\n<BODY>\n'
        '<OBJECT type="text/site properties">\n<param name="ImageType" value="Folder">\n</OBJECT>\n')
TAIL = "</BODY>\n</HTML>\n"


def contents(found):
    books = {}
    for topic in found:
        books.setdefault(topic[0] // 1000, []).append(topic)
    out = [HEAD, "<UL>\n"]
    for _, members in sorted(books.items()):
        _, local, title = members[0]
        out.append(entry("  ", title, local))
        if len(members) > 1:
            out.append("  <UL>\n")
            out.extend(entry("    ", t, loc) for _, loc, t in members[1:])
            out.append("  </UL>\n")
    out.append("</UL>\n")
    out.append(TAIL)
    return "".join(out)


def index(found):
    rows = sorted(found, key=lambda t: (t[2].casefold(), t[0]))
    return "".join([HEAD, "<UL>\n", *(entry("  ", title, local) for _, local, title in rows), "</UL>\n", TAIL])


def main():
    project = sys.argv[1]
    found = topics(project)
    if not found:
        sys.exit("help_contents.py: the project lists no topics")
    for name, text in (("ZEPLOR__.hhc", contents(found)), ("ZEPLOR__.hhk", index(found))):
        with open(os.path.join(project, name), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
