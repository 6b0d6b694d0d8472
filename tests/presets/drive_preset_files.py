"""Preset files as a user exchanges them under Wine: on one printer of the
model, Edit Easy Set's Export... writes the Booklet preset through the
system's save dialog (a path typed, Save pressed); an independent reader of
the file format checks the file; on another printer Import... reads it back
under a new name through the open dialog, Edit Easy Set's OK stores it, and
the bar applies it. Files the import must keep back (another model, another
system, another format version, no preset at all, another driver version
answered No) are refused with their message and change nothing. A file
chosen in the open dialog's folder view shows its name in the driver's part;
a file that is no preset empties it; a path typed in the file name box with
no name typed takes the file's name too. Imported with no comment typed, a
preset keeps the file's comment and icon. An export to a path longer than
259 characters is refused with that cause, the save dialog left open."""
import os
import re
import shutil
import sys
import tempfile

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
FROM, TO = "lumero M5X Files A", "lumero M5X Files B"
MODEL = "VELMORA lumero M5X PS"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser, winpath  # noqa: E402
from wine_session import share_wine_session  # noqa: E402
from wine_program import run_wine  # noqa: E402

share_wine_session(wine_run)

user = SheetUser(wine_run, FROM)
host, expect, failures = user.host, user.expect, user.failures

# Edit Easy Set's controls: the preset list, Import..., Export...; the file
# dialog's file name box and its driver part's name and comment; the file
# dialog's folder view.
PRESETS, IMPORT, EXPORT, FILE_NAME, NAME, COMMENT = 1907, 1911, 1912, 1148, 1901, 1906
FOLDER_VIEW = 1121  # the file dialog's view of the folder's files


def unquote(value):
    """A value as the format stores it: quoted text with backslash escapes,
    or a signed decimal number."""
    if value.startswith('"') and value.endswith('"') and len(value) >= 2:
        escapes = {"n": "\n", "r": "\r", '"': '"', "'": "'", "\\": "\\"}
        out, i, body = [], 0, value[1:-1]
        while i < len(body):
            if body[i] == "\\" and i + 1 < len(body):
                out.append(escapes.get(body[i + 1], ""))
                i += 2
            else:
                out.append(body[i])
                i += 1
        return "".join(out)
    return int(value)


def read_preset_file(path):
    """The file's sections in order, each an ordered list of (key, value),
    read by the format's rules: UTF-8 with a byte-order mark, lines ended by
    CR LF, "[name]" headers, "key=value" lines."""
    raw = open(path, "rb").read()
    expect(raw.startswith(b"\xef\xbb\xbf"), "the file starts with the UTF-8 byte-order mark")
    text = raw[3:].decode("utf-8")
    expect(text.endswith("\r\n") and "\n" not in text.replace("\r\n", ""), "every line ends with CR LF")
    sections = []
    for line in text.split("\r\n"):
        if not line.strip() or line.startswith(";"):
            continue
        header = re.fullmatch(r"\[(.+)\]", line)
        if header:
            sections.append((header.group(1), []))
            continue
        key, _, value = line.partition("=")
        sections[-1][1].append((key.strip(), unquote(value.strip())))
    return sections


def edit_dialog(printer, steps, answer="yes", check=True):
    """Opens Edit Easy Set from the bar of the Basics page, runs its steps,
    presses its OK and closes the sheet with OK; the harness's report (a
    file dialog the driver keeps open is a failed step, not checked here)."""
    out = host("drive", printer, "--page", "0", "--answer", answer, "1134:dialog=%s;ok" % ";".join(steps), "ok",
               check=check)
    print(out, end="")
    return out


def import_steps(path, name):
    return ["%d:dialog=[%d:type=%s;%d:type=%s;ok]" % (IMPORT, FILE_NAME, winpath(path), NAME, name)]


def chosen(printer, preset):
    """The stored settings record after the preset is picked from the bar."""
    oemdev = os.path.join(work, "stored.oem")
    out = host("drive", printer, "--page", "0", "--oemdev", winpath(oemdev), "1132:text=" + preset, "ok")
    return out, open(oemdev, "rb").read()


work = tempfile.mkdtemp(prefix="preset-files-", dir=test_dir)
run_wine([wine_run, "reg", "delete", "HKCU\\Software\\VELMORA", "/f"], capture_output=True, timeout=300)
for printer in (FROM, TO):
    host("install", printer, "--driver-set", driver_set)

# 1. Export the shipped Booklet preset through the save dialog.
exported = os.path.join(work, "booklet.vsf")
out = edit_dialog(FROM, ["%d:text=Booklet" % PRESETS,
                         "%d:dialog=[%d:type=%s;ok]" % (EXPORT, FILE_NAME, winpath(exported))])
expect("action failed" not in out and "stayed open" not in out, "Export... writes the file through the save dialog")
expect(os.path.exists(exported), "the exported file is where the user typed its path")
sections = read_preset_file(exported)
names = [name for name, _ in sections]
print("sections:", names)
expect(names == ["DriverInfo", "EasySetName", "OEMDEV"], "a shipped preset holds its header and settings only")
info, named, oemdev = (dict(keys) for _, keys in sections[:3])
expect(info == {"model": MODEL, "version": info.get("version"), "versionnum": 1, "system": "Windows NT x64",
                "language": info.get("language")}, "the driver header names the model, system and format 1")
expect(named == {"name": "Booklet", "comment": named.get("comment"), "iconShown": named.get("iconShown"),
                 "iconIndex": named.get("iconIndex")} and "\r\n" in named["comment"],
       "the preset header carries the name, the two-line comment and the icon")
keys = [key for key, _ in sections[2][1]]
expect(len(keys) == len(set(keys)) and "nOutputMethod" not in keys, "each settings key once, no output method")
expect(oemdev.get("nDuplex") == 3, "the settings are a booklet (nDuplex=3)")

# 2. Import it on the other printer under a new name; OK stores it.
out = edit_dialog(TO, import_steps(exported, "Booklet from A"))
expect("action failed" not in out and "message box" not in out, "Import... takes the file without a question")
out, record = chosen(TO, "Booklet from A")
expect("action failed" not in out, "the imported preset is in the other printer's bar")
expect(record[1450] == 3, "picking it stores a booklet on the other printer")
again = os.path.join(work, "again.vsf")
edit_dialog(TO, ["%d:text=Booklet from A" % PRESETS, "%d:dialog=[%d:type=%s;ok]" % (EXPORT, FILE_NAME, winpath(again))])
back = read_preset_file(again)
expect(dict(back[2][1]) == oemdev, "exported again, the imported preset holds the same settings")
expect(dict(back[1][1])["name"] == "Booklet from A", "under the name typed at the import")
expect(dict(back[1][1])["comment"] == named["comment"], "with the file's comment, as no other was typed")
expect((dict(back[1][1]).get("iconShown"), dict(back[1][1]).get("iconIndex")) ==
       (named["iconShown"], named["iconIndex"]), "and the file's icon")


# 3. Files the import keeps back: each refused with its message, nothing added.
def variant(name, change):
    text = open(exported, encoding="utf-8-sig", newline="").read()
    path = os.path.join(work, name)
    open(path, "w", encoding="utf-8-sig", newline="").write(change(text))
    return path


hostile = [
    ("another model", variant("model.vsf", lambda t: t.replace(MODEL, "VELMORA lumero X9 PS")), "yes",
     ["another printer model (VELMORA lumero X9 PS)", "Choose a settings file of %s." % MODEL]),
    ("another system", variant("system.vsf", lambda t: t.replace("Windows NT x64", "Windows 4.0")), "yes",
     ["another system (Windows 4.0)", "files made on Windows NT x64."]),
    ("format version 2", variant("format.vsf", lambda t: t.replace("versionnum=1", "versionnum=2")), "yes",
     ["cannot be read"]),
    ("no preset at all", variant("garbage.vsf", lambda t: "%!PS-Adobe-3.0\r\nshowpage\r\n"), "yes",
     ["cannot be read"]),
    ("another driver version, answered No",
     variant("version.vsf", lambda t: re.sub(r'version="[^"]*"', 'version="0.9.1"', t, count=1)), "no",
     ["another driver version (0.9.1; this driver is 1.2.6)", "Do you want to read it?"]),
]
for what, path, answer, words in hostile:
    out = edit_dialog(TO, import_steps(path, "Hostile"), answer, check=False)
    boxes = [line for line in out.splitlines() if line.startswith("message box")]
    print(what, "->", boxes)
    expect(len(boxes) == 1 and all(w in boxes[0] for w in words), "%s: the import says why" % what)
    expect(boxes[:1] and boxes[0].startswith('message box "Import Easy Set"'),
           "%s: under the file dialog's title" % what)
    expect("the dialog stayed open" in out, "%s: the file dialog stays open" % what)
    out = host("drive", TO, "--page", "0", "1132:text=Hostile", "cancel", check=False)
    expect('no item "Hostile"' in out, "%s: no preset is added" % what)

# The other driver version answered Yes is imported.
out = edit_dialog(TO, import_steps(hostile[-1][1], "Older driver"), "yes")
expect("Do you want to read it?" in out and "stayed open" not in out, "answered Yes, a file of another version is taken")
expect("action failed" not in chosen(TO, "Older driver")[0], "and offered in the bar")

# 4. Choosing a file in the open dialog's folder view shows its name and
# comment in the driver's part; choosing a file that is no preset empties them.
picked_folder = os.path.join(work, "picked")
os.mkdir(picked_folder)
variant(os.path.join("picked", "picked.vsf"), lambda t: t.replace('name="Booklet"', 'name="Picked from the list"', 1))
open(os.path.join(picked_folder, "notes.vsf"), "w").write("Notes, not a preset\r\n")
browse = "%d:type=%s;1:click=1" % (FILE_NAME, winpath(picked_folder))  # the folder opened
out = edit_dialog(TO, ["%d:dialog=[%s;%d:row=picked.vsf;ok]" % (IMPORT, browse, FOLDER_VIEW)])
expect("action failed" not in out, "a preset file chosen in the folder view is imported without typing its name")
expect("action failed" not in chosen(TO, "Picked from the list")[0], "under the name the file holds")
picked_back = os.path.join(work, "picked-back.vsf")
edit_dialog(TO, ["%d:text=Picked from the list" % PRESETS,
                 "%d:dialog=[%d:type=%s;ok]" % (EXPORT, FILE_NAME, winpath(picked_back))])
expect(dict(read_preset_file(picked_back)[1][1]).get("comment") == named["comment"],
       "and with the comment the file holds")
out = edit_dialog(TO, ["%d:dialog=[%s;%d:row=picked.vsf;%d:row=notes.vsf;ok]" % (IMPORT, browse, FOLDER_VIEW,
                                                                              FOLDER_VIEW)], check=False)
boxes = [line for line in out.splitlines() if line.startswith("message box")]
expect(len(boxes) == 1 and "Enter a name" in boxes[0] and "stayed open" in out,
       "choosing a file that is no preset empties the name, and the import asks for one")

# 5. A path typed in the open dialog's file name box chooses the file as a
# click in its folder view does: with no name typed, the preset takes the
# name and comment the file holds, without asking for a name.
typed = variant("typed.vsf", lambda t: t.replace('name="Booklet"', 'name="Typed by its path"', 1))
out = edit_dialog(TO, ["%d:dialog=[%d:type=%s;ok]" % (IMPORT, FILE_NAME, winpath(typed))], check=False)
expect("Enter a name" not in out and "stayed open" not in out and "action failed" not in out,
       "a typed path with no name typed is imported without asking for a name")
expect("action failed" not in chosen(TO, "Typed by its path")[0], "under the name the file holds")

# 6. A path longer than 259 characters is refused with that cause while the
# save dialog stays open, and nothing is written; 259 characters are taken.
prefix = winpath(os.path.join(work, "x"))[:-1]
for length, taken in ((260, False), (259, True)):
    target = prefix + "Q" * (length - len(prefix) - 4) + ".vsf"
    assert len(target) == length
    unix_target = os.path.join(work, target[len(prefix):])
    out = edit_dialog(FROM, ["%d:text=Booklet" % PRESETS, "%d:dialog=[%d:type=%s;ok]" % (EXPORT, FILE_NAME, target)],
                      check=False)
    boxes = [line for line in out.splitlines() if line.startswith("message box")]
    if taken:
        expect(not boxes and os.path.isfile(unix_target), "an export to a path of 259 characters is written")
    else:
        expect(len(boxes) == 1 and boxes[0].startswith('message box "Export Easy Set"') and
               "the path is longer than 259 characters" in boxes[0] and "stayed open" in out,
               "an export to a path of 260 characters is refused with that cause, the dialog open (%s)" % boxes)
        expect(not os.path.exists(unix_target), "and nothing is written")

# 7. A bare file name typed in the save dialog lands in the user's documents,
# where the dialog opens, not in the folder the program happens to work in.
documents = run_wine([wine_run, "cmd", "/c", "echo", "%USERPROFILE%\\Documents"], capture_output=True,
                     timeout=300).stdout.decode("utf-8", "replace").strip()
unix_documents = run_wine([wine_run, "winepath", "-u", documents], capture_output=True,
                          timeout=300).stdout.decode("utf-8", "replace").strip()
bare = "bare-name-%d.vsf" % os.getpid()
edit_dialog(FROM, ["%d:text=Booklet" % PRESETS, "%d:dialog=[%d:type=%s;ok]" % (EXPORT, FILE_NAME, bare)])
expect(os.path.isfile(os.path.join(unix_documents, bare)) and not os.path.exists(os.path.join(test_dir, bare)),
       "a bare name is saved in the documents folder %s" % documents)
if os.path.isfile(os.path.join(unix_documents, bare)):
    os.remove(os.path.join(unix_documents, bare))

# 8. A file whose name a shared preset of the list already has: the import
# asks before it adds a personal preset of that name; No keeps the file
# dialog open for another name and adds nothing, Yes imports it.
def named_booklets():
    out = host("drive", TO, "--page", "0", "1134:dialog=%d:items=report;cancel" % PRESETS, "cancel", check=False)
    return sum(1 for line in out.splitlines() if re.fullmatch(r"item %d \d+: Booklet" % PRESETS, line.strip()))


before = named_booklets()
expect(before == 1, "the other printer lists one Booklet, the shipped one (%d)" % before)
out = edit_dialog(TO, ["%d:dialog=[%d:type=%s;ok]" % (IMPORT, FILE_NAME, winpath(exported))], "no", check=False)
boxes = [line for line in out.splitlines() if line.startswith("message box")]
expect(len(boxes) == 1 and 'A shared preset named "Booklet" is already in the list' in boxes[0] and
       boxes[0].endswith("-> no") and "stayed open" in out,
       "an import under a shared preset's name asks first; No keeps the file dialog open (%s)" % boxes)
expect(named_booklets() == before, "answered No, no second Booklet is added")
out = edit_dialog(TO, ["%d:dialog=[%d:type=%s;ok]" % (IMPORT, FILE_NAME, winpath(exported))], "yes", check=False)
expect('A shared preset named "Booklet"' in out and "stayed open" not in out and "action failed" not in out,
       "answered Yes, the file is imported under that name")
expect(named_booklets() == before + 1, "and the list holds a personal Booklet beside the shared one")

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("preset files exchanged as a user would")
