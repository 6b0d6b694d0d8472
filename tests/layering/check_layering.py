#!/usr/bin/env python3
"""Fails on code that breaks the layering of the driver's folders:
- an include from driver/common into a library's folder, or from one
  library's folder into another's;
- an include upward between the areas of a library that has a layer file
  beside this file (ZEPLOR_U zeplor_u_layers.txt, ZEPLOR_G zeplor_g_layers.txt,
  ZEPLOR_D zeplor_d_layers.txt; each lists its areas from the bottom up);
- a function declared in a lower area's header (or in driver/common) and
  defined in a higher area's source that includes that header: the include
  check cannot see that call upward, the linker makes it.
Breaks that are known and not yet mended stand in allowed.txt, each with why;
they are reported with their count, and an entry that no longer occurs fails
too, so the list only shrinks.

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
LAYER_FILES = {
    "dproc/uni": "zeplor_u_layers.txt",
    "cps/umode": "zeplor_g_layers.txt",
    "ddproc/uni": "zeplor_d_layers.txt",
}
SOURCE_SUFFIXES = (".cpp", ".c", ".h", ".rc", ".rh", ".rc2", ".inc", ".def")
CODE_SUFFIXES = (".cpp", ".h")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def owner(path):
    """The library folder (or "common") that holds a driver-relative path."""
    if path.startswith("common/"):
        return "common"
    for folder in LIBRARIES:
        if path.startswith(folder + "/"):
            return folder
    return None


def read_list(name):
    entries = []
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                entries.append(line)
    return entries


def rank(layers, area_path):
    """The place of a path inside its library: its nearest listed folder."""
    parts = area_path.split("/")
    for n in range(len(parts), 0, -1):
        prefix = "/".join(parts[:n])
        if prefix in layers:
            return layers.index(prefix), prefix
    return None, parts[0]


def sources(driver):
    for folder, _, files in os.walk(driver):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            full = os.path.join(folder, name)
            rel = os.path.relpath(full, driver).replace(os.sep, "/")
            with open(full, encoding="utf-8", errors="replace") as f:
                yield rel, f.read()


# ---- Declarations and definitions ----

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
LITERAL = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'')
PREPROCESSOR = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.MULTILINE)
# A free function's name and parameter list at the end of a statement head.
FUNCTION_HEAD = re.compile(r"(?:^|[\s*&>])(~?[A-Za-z_]\w*)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)\s*"
                           r"(?:const\s*)?(?:noexcept\s*)?(?:->[^;{]*)?$")
NOT_FUNCTIONS = {"if", "for", "while", "switch", "return", "sizeof", "alignof", "decltype", "static_assert",
                 "defined", "catch", "operator"}
SKIPPED_HEADS = ("typedef", "using", "friend", "return", "template", "#", "static ", "inline ", "constexpr ",
                 "consteval ", "extern \"C\" {")


def code_only(text):
    text = COMMENT.sub(lambda m: " " if m.group(0).startswith("//") else re.sub(r"[^\n]", " ", m.group(0)), text)
    text = LITERAL.sub('""', text)
    return PREPROCESSOR.sub("", text)


def namespace_statements(text):
    """(head, ender, line) of every statement at namespace scope: the text
    before a ';' or an opening '{' whose enclosing braces are all named
    namespaces or extern "C" blocks. Anonymous namespaces are skipped."""
    code = code_only(text)
    stack = []  # per open brace: True when it is a named namespace scope
    head_start = 0
    i = 0
    while i < len(code):
        c = code[i]
        if c in ";{}":
            at_scope = all(stack)
            head = code[head_start:i].strip()
            if c == "{":
                opens_scope = bool(re.match(r'(?:inline\s+)?namespace\s+\w[\w:]*\s*$|extern\s+""\s*$', head))
                if at_scope and head:
                    yield head, "{", code.count("\n", 0, i) + 1
                stack.append(at_scope and opens_scope)
            elif c == "}":
                if stack:
                    stack.pop()
            elif at_scope and head:
                yield head, ";", code.count("\n", 0, i) + 1
            head_start = i + 1
        i += 1


def free_function(head):
    """The name of a free function that a statement head declares or
    defines, or None (members, variables, calls, templates, operators)."""
    flat = " ".join(head.split())
    if flat.startswith(SKIPPED_HEADS) or "=" in flat.split("(", 1)[0]:
        return None
    m = FUNCTION_HEAD.search(flat)
    if m is None:
        return None
    name = m.group(1)
    before = flat[: m.start(1)].strip()
    if name in NOT_FUNCTIONS or not before or before.endswith("::") or "::" + name in flat:
        return None
    if re.search(r"\b(?:class|struct|enum|union)\b", before):
        return None
    return name


def functions(text, ender):
    """(name, line) of the free functions a file declares (ender ";") or
    defines (ender "{") at namespace scope."""
    for head, found, line in namespace_statements(text):
        if found == ender:
            name = free_function(head)
            if name is not None:
                yield name, line


# ---- The checks ----


def place(layers, library, rel):
    if library == "common":
        return -1, "common"
    return rank(layers[library], rel[len(library) + 1:])


def check(driver):
    layers = {folder: read_list(name) for folder, name in LAYER_FILES.items()}
    files = dict(sources(driver))
    faults = []
    include_map = {}
    for rel, text in files.items():
        include_map[rel] = set()
        for m in INCLUDE.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            target = m.group(1)
            include_map[rel].add(target)
            where = f"{rel}:{line}: includes \"{target}\""
            key = f"{rel} -> {target}"
            if ".." in target.split("/"):
                faults.append((key, f"{where}: a path that climbs out of its folder; include from driver/"))
                continue
            src, dst = owner(rel), owner(target)
            if dst is None:
                continue  # a system header or a file beside the includer
            if src == "common" and dst != "common":
                faults.append((key, f"{where}: driver/common includes from the folder of {LIBRARIES[dst]}"))
            elif src not in (None, "common") and dst not in ("common", src):
                faults.append((key, f"{where}: the folder of {LIBRARIES[src]} includes from the folder of "
                                    f"{LIBRARIES[dst]}"))
            elif src == dst and src in layers:
                src_rank, src_area = place(layers, src, rel)
                dst_rank, dst_area = place(layers, dst, target)
                if src_rank is None or dst_rank is None:
                    unplaced = src_area if src_rank is None else dst_area
                    faults.append((key, f"{where}: {LIBRARIES[src]}'s folder {unplaced}/ has no place in "
                                        f"{LAYER_FILES[src]}"))
                elif dst_rank > src_rank:
                    faults.append((key, f"{where}: {src_area} stands below {dst_area} ({LAYER_FILES[src]})"))

    # Free functions declared in headers, by name.
    declared = {}
    for rel, text in files.items():
        if rel.endswith(".h") and rel.endswith(CODE_SUFFIXES) and owner(rel) is not None:
            for name, line in functions(text, ";"):
                declared.setdefault(name, []).append((rel, line))
    for rel, text in files.items():
        if not rel.endswith(".cpp"):
            continue
        src = owner(rel)
        if src is None or (src != "common" and src not in layers):
            continue
        for name, line in functions(text, "{"):
            for header, header_line in declared.get(name, []):
                if header not in include_map.get(rel, ()):
                    continue
                dst = owner(header)
                if dst not in (src, "common"):
                    continue
                src_rank, src_area = place(layers, src, rel) if src != "common" else (-1, "common")
                dst_rank, dst_area = place(layers, dst, header)
                if src_rank is None or dst_rank is None or dst_rank >= src_rank:
                    continue
                key = f"{header} :: {name} -> {rel}"
                faults.append((key, f"{header}:{header_line}: declares {name}, defined above in {rel}:{line} "
                                    f"({dst_area} stands below {src_area})"))
    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(sys.argv[1])
    allowed = read_list("allowed.txt")
    known = [(key, text) for key, text in faults if key in allowed]
    new = [text for key, text in faults if key not in allowed]
    found = {key for key, _ in faults}
    stale = [key for key in allowed if key not in found]
    for text in new:
        print(text)
    for key in stale:
        print(f"allowed.txt: \"{key}\" no longer occurs; take it off the list")
    print(f"{len(known)} known break(s) allowed by allowed.txt:")
    for _, text in known:
        print(f"  {text}")
    if new or stale:
        print(f"{len(new)} new break(s) of the layering, {len(stale)} stale entr(y/ies) in allowed.txt")
        return 1
    print("the layering holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
