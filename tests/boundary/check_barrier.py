#!/usr/bin/env python3
"""Fails on an entry from outside that is not behind the exception barrier.

The entries are found, not listed by hand:
- every name each built library exports (read from the DLL itself with
  objdump), and DllMain;
- every COM method (STDMETHODCALLTYPE), every procedure marked CALLBACK
  (window, dialog, hook, timer and enumeration procedures) and every DDI
  hook (APIENTRY);
- every function or lambda handed to a Windows function that calls it back
  (enumerations, timers, subclassing, one-time initialisation, threads,
  dialogs, the file dialogs' hooks, the property pages' procedures) or
  converted to a callback pointer type.

An entry is behind the barrier when its whole body is one call of Barrier
(common/trace/barrier.h), or when it cannot throw at all: an empty body, or
one that answers a single constant.

usage: check_barrier.py <driver folder> <folder of the built libraries> <objdump>
"""
import os
import re
import subprocess
import sys

# Each library's folder below driver/; driver/common goes into all of them.
LIBRARIES = {
    "ZEPLOR_U.DLL": "dproc/uni",
    "ZEPLOR_D.DLL": "ddproc/uni",
    "ZEPLOR_C.DLL": "cpsui/normal",
    "ZEPLOR_G.DLL": "cps/umode",
    "ZEPLOR_S.DLL": "rdlg/w32",
    "ZEPLOR_R.DLL": "rindimg",
}
# Stand-ins for system headers, not our code.
SKIPPED_FOLDERS = ("common/host/winddi_deps",)

# The Windows functions that call back a function handed to them, with the
# argument (from 0) that carries it.
CALLBACK_ARGUMENT = {
    "EnumChildWindows": 1,
    "EnumWindows": 0,
    "EnumThreadWindows": 1,
    "EnumFontFamiliesW": 2,
    "EnumFontFamiliesExW": 2,
    "EnumFontsW": 2,
    "EnumDisplayMonitors": 2,
    "EnumResourceNamesW": 2,
    "SetTimer": 3,
    "SetWindowSubclass": 1,
    "SetWindowsHookExW": 1,
    "SetWinEventHook": 3,
    "InitOnceExecuteOnce": 1,
    "CreateThread": 2,
    "_beginthreadex": 2,
    "QueueUserWorkItem": 0,
    "RegisterWaitForSingleObject": 2,
    "DialogBoxParamW": 3,
    "DialogBoxIndirectParamW": 3,
    "CreateDialogParamW": 3,
    "CreateDialogIndirectParamW": 3,
}
# Record fields through which Windows or the host driver calls back.
CALLBACK_FIELDS = ("lpfnHook", "lpfnWndProc", "pfnDlgProc", "pfnCallback", "pfnCallBack", "lpfnCallback")
# Pointer types a function is converted to when it is handed over.
CALLBACK_TYPES = ("DLGPROC", "WNDPROC", "TIMERPROC", "HOOKPROC", "SUBCLASSPROC", "LPOFNHOOKPROC",
                  "PFNPROPSHEETCALLBACK", "LPFNPSPCALLBACKW", "PTHREAD_START_ROUTINE", "LPTHREAD_START_ROUTINE",
                  "PINIT_ONCE_FN", "WNDENUMPROC", "FONTENUMPROCW", "PFNCOMPROPSHEET", "_CPSUICALLBACK")
# C linkage, by its own words or by a calling convention only entries carry
# (strings are blanked, so extern "C" reads extern " ").
C_LINKAGE = re.compile(r'\bextern\s+"|\b(WINAPI|CALLBACK|APIENTRY|STDAPI)\b')
PROCEDURE_SHAPE = re.compile(r"\s*HWND\b[^,]*,\s*UINT\b[^,]*,\s*WPARAM\b[^,]*,\s*LPARAM\b[^,]*")
MARKERS = ("STDMETHODCALLTYPE", "CALLBACK", "APIENTRY")
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "alignof", "decltype", "static_assert",
            "defined", "noexcept", "throw", "new", "delete", "case", "do", "else"}

IDENT = r"[A-Za-z_]\w*"
NAME = re.compile(r"(~?" + IDENT + r"(?:\s*<[^;{}()]*?>)?(?:\s*::\s*~?" + IDENT + r"(?:\s*<[^;{}()]*?>)?)*)\s*\(")


def blank_comments_and_literals(text):
    """The text with comments, strings and characters blanked to spaces (line
    breaks kept), so braces and names inside them do not count."""
    out = []
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif text[i] in "\"'" and not (text[i] == "'" and re.search(r"\b\d\w*$", text[max(0, i - 40) : i])):
            # (a quote inside a number, as in 1'000, separates digits)
            quote = text[i]
            j = i + 1
            while j < n and text[j] != quote and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(quote + " " * (j - i - 1) + quote)
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def closing(text, start, open_char, close_char):
    """Index just past the bracket that closes the one at `start`."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == open_char:
            depth += 1
        elif text[i] == close_char:
            depth -= 1
            if depth == 0:
                return i + 1
    return len(text)


class Definition:
    def __init__(self, path, line, name, prefix, parameters, body, in_extern_c):
        self.path, self.line, self.name, self.prefix, self.body = path, line, name, prefix, body
        self.parameters = parameters
        self.in_extern_c = in_extern_c

    @property
    def simple_name(self):
        return re.split(r"\s*::\s*", re.sub(r"<[^<>]*>", "", self.name))[-1]

    @property
    def member(self):
        return "::" in re.sub(r"<[^<>]*>", "", self.name)

    def where(self):
        return f"{self.path}:{self.line} {self.name}"


AFTER_PARAMETERS = re.compile(r"\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:final\s*)?(?:->\s*[\w:<>*& ]+?)?\s*\{")


def definitions_in(path, text):
    """The function definitions of a file (name, the text before the name back
    to the previous statement, and the body between the braces)."""
    found = []
    blocks = [(b.end(), closing(text, b.end() - 1, "{", "}")) for b in re.finditer(r'\bextern\s+"\s*"\s*\{', text)]
    for m in NAME.finditer(text):
        name = m.group(1)
        if name in KEYWORDS or name.split("<")[0].strip() in KEYWORDS:
            continue
        before = text[: m.start()].rstrip()
        if before.endswith((".", "->", "=", ",", "(", "return", "!", "&&", "||", "?", ":")) and not before.endswith("::"):
            # A call, not a definition (a label or access specifier ends in a
            # single colon and is followed by a definition).
            if not re.search(r"(public|private|protected)\s*:$", before):
                continue
        open_paren = m.end() - 1
        after = closing(text, open_paren, "(", ")")
        tail = AFTER_PARAMETERS.match(text, after)
        if tail is None:
            continue
        brace = tail.end() - 1
        end = closing(text, brace, "{", "}")
        start_of_prefix = max(before.rfind(";"), before.rfind("{"), before.rfind("}")) + 1
        prefix = before[start_of_prefix:]
        if not re.search(r"[\w*&>]\s*$", prefix):
            continue  # no return type: a constructor call or a macro
        line = text.count("\n", 0, m.start()) + 1
        in_extern_c = any(first <= m.start() < last for first, last in blocks)
        found.append(Definition(path, line, name, prefix, text[open_paren + 1 : after - 1], text[brace + 1 : end - 1],
                                in_extern_c))
    return found


def read_sources(driver):
    files = {}
    for folder, _, names in os.walk(driver):
        rel_folder = os.path.relpath(folder, driver).replace(os.sep, "/")
        if rel_folder.startswith(SKIPPED_FOLDERS):
            continue
        for name in names:
            if name.endswith((".cpp", ".h")):
                rel = (rel_folder + "/" + name) if rel_folder != "." else name
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                    files[rel] = blank_comments_and_literals(f.read())
    return files


def exports_of(objdump, dll):
    """The names a DLL exports, each with the address it stands for (a second
    name of one entry point shares its address)."""
    out = subprocess.run([objdump, "-p", dll], check=True, capture_output=True, text=True).stdout
    addresses = {}
    table = out.split("Export Address Table --", 1)
    if len(table) == 2:
        for line in table[1].splitlines()[1:]:
            m = re.match(r"\s*\[\s*(\d+)\]\s+\+base\[\s*\d+\]\s+([0-9a-fA-F]+)", line)
            if not m:
                break
            addresses[int(m.group(1))] = m.group(2)
    names = {}
    table = out.split("[Ordinal/Name Pointer] Table", 1)
    if len(table) == 2:
        for line in table[1].splitlines()[1:]:
            m = re.match(r"\s*\[\s*(\d+)\]\s+(\S+)\s*$", line)
            if not m:
                break
            names[m.group(2)] = addresses.get(int(m.group(1)))
    return names


def only_statement(body, start):
    """True when the statement starting at `start` is a call that ends the body."""
    open_paren = body.find("(", start)
    end = closing(body, open_paren, "(", ")")
    return re.fullmatch(r"\s*;\s*", body[end:]) is not None


def behind_barrier(body):
    if re.fullmatch(r"\s*", body):
        return True
    if re.fullmatch(r"\s*return\s+-?[\w:]+\s*;\s*", body):
        return True  # a constant answer throws nothing
    m = re.match(r"\s*(?:return\s+)?Barrier\s*\(", body)
    return m is not None and only_statement(body, m.start())


def argument(text, open_paren, index):
    """The text of argument `index` of the call whose parenthesis opens at `open_paren`."""
    end = closing(text, open_paren, "(", ")")
    args, depth, current = [], 0, []
    for c in text[open_paren + 1 : end - 1]:
        if c in "([{<" and not (c == "<" and not current):
            depth += c != "<"
        if c in ")]}":
            depth -= 1
        if c == "," and depth == 0:
            args.append("".join(current))
            current = []
        else:
            current.append(c)
    args.append("".join(current))
    return args[index].strip() if index < len(args) else None


def handed_over(path, text):
    """(function name or None, lambda body or None, line) for every function
    handed to Windows as a callback in this file."""
    found = []

    def take(expression, position):
        line = text.count("\n", 0, position) + 1
        lam = re.search(r"\[[^\]]*\]\s*\([^)]*\)[^{;]*\{", expression)
        if lam:
            brace = expression.find("{", lam.start())
            found.append((None, expression[brace + 1 : closing(expression, brace, "{", "}") - 1], line))
            return
        m = re.fullmatch(r"(?:reinterpret_cast\s*<[^>]*>\s*\(\s*)?&?\s*(" + IDENT + r"(?:\s*::\s*" + IDENT +
                         r")*(?:<[^;]*>)?(?:\s*::\s*" + IDENT + r")*)\s*\)?", expression.strip())
        if m:
            found.append((m.group(1), None, line))

    for m in re.finditer(r"\b(" + "|".join(CALLBACK_ARGUMENT) + r")\s*\(", text):
        index = CALLBACK_ARGUMENT[m.group(1)]
        expression = argument(text, m.end() - 1, index)
        if expression:
            take(expression, m.start())
    for m in re.finditer(r"\b(?:" + "|".join(CALLBACK_FIELDS) + r")\s*=(?!=)\s*([^;]+);", text):
        take(m.group(1), m.start())
    for m in re.finditer(r"\b(?:static|reinterpret)_cast\s*<\s*(?:" + "|".join(CALLBACK_TYPES) + r")\s*>\s*\(", text):
        open_paren = m.end() - 1
        take(text[open_paren + 1 : closing(text, open_paren, "(", ")") - 1], m.start())
    for m in re.finditer(r"SetWindowLongPtrW\s*\(", text):
        if argument(text, m.end() - 1, 1) == "GWLP_WNDPROC":
            take(argument(text, m.end() - 1, 2), m.start())
    return found


def library_of(path):
    for dll, folder in LIBRARIES.items():
        if path.startswith(folder + "/"):
            return dll
    return "common" if path.startswith("common/") else None


def check(files, exports):
    """The entries of `files` (path below driver/ -> blanked text) and of the
    libraries' `exports` (DLL -> {name: address}): how many were found, the
    exports whose definition was not found, and the entries not behind the
    barrier."""
    definitions = [d for path, text in files.items() for d in definitions_in(path, text)]
    by_name = {}
    for d in definitions:
        by_name.setdefault(d.simple_name, []).append(d)

    entries = {}  # Definition -> why it is an entry
    unchecked = []

    def add(d, why):
        entries.setdefault(d, why)

    for dll, exported in sorted(exports.items()):
        defined = {}
        for name in exported:
            mine = [d for d in by_name.get(name, []) if not d.member and library_of(d.path) in (dll, "common")]
            # A C++ overload of the name is not the export.
            linked = [d for d in mine if C_LINKAGE.search(d.prefix) or d.in_extern_c]
            defined[name] = linked or mine
        for name, address in exported.items():
            mine = defined[name] or [d for other, a in exported.items() if a == address for d in defined[other]]
            if not mine:
                unchecked.append(f"{dll} exports {name}, whose definition was not found")
            for d in mine:
                add(d, f"export of {dll}")
    for d in definitions:
        if d.simple_name == "DllMain":
            add(d, "library entry point")
        for marker in MARKERS:
            if re.search(r"\b" + marker + r"\b", d.prefix):
                add(d, {"STDMETHODCALLTYPE": "COM method", "CALLBACK": "procedure Windows calls",
                        "APIENTRY": "hook the host driver calls"}[marker])
    # A function of a window procedure's shape whose address is taken is one,
    # however it is marked.
    everything = "\n".join(files.values())
    for d in definitions:
        if PROCEDURE_SHAPE.fullmatch(d.parameters) and not re.search(r"\bvoid\s*$", d.prefix):
            name = re.escape(d.simple_name)
            if re.search(r"(?<![\w.>:])&\s*" + name + r"\b|[{,=(]\s*" + name + r"\s*[,;})]", everything):
                add(d, "window or dialog procedure")
    lambdas = []
    for path, text in files.items():
        for name, lambda_body, line in handed_over(path, text):
            if lambda_body is not None:
                lambdas.append((f"{path}:{line} lambda", lambda_body))
                continue
            simple = re.split(r"\s*::\s*", re.sub(r"<[^<>]*>", "", name))[-1]
            for d in by_name.get(simple, []):
                if library_of(d.path) in (library_of(path), "common"):
                    add(d, f"handed to Windows at {path}:{line}")

    failures = [f"{d.where()} ({why})" for d, why in entries.items() if not behind_barrier(d.body)]
    failures += [f"{where} (handed to Windows)" for where, body in lambdas if not behind_barrier(body)]
    return len(entries) + len(lambdas), sorted(set(unchecked)), sorted(set(failures))


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    driver, bin_dir, objdump = sys.argv[1:]
    exports = {}
    unbuilt = []
    for dll in sorted(LIBRARIES):
        path = os.path.join(bin_dir, dll)
        if os.path.exists(path):
            exports[dll] = exports_of(objdump, path)
        else:
            unbuilt.append(f"{dll}: not built in {bin_dir}")
    found, unchecked, failures = check(read_sources(driver), exports)
    print(f"{found} entries from outside checked")
    for line in unbuilt + unchecked:
        print("UNCHECKED " + line)
    for line in failures:
        print("NOT BEHIND THE BARRIER " + line)
    return 1 if failures or unchecked or unbuilt else 0


if __name__ == "__main__":
    sys.exit(main())
