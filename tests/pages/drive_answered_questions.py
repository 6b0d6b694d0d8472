"""A page as it stands right after the user answered the rules' question,
under Wine through the host stand-in: the choice is picked with the mouse
(the list dropped, the row clicked), the message box is answered, and the
page is read at once, before it is turned or the sheet does anything else:
the combo's text, the check boxes, whether the sheet offers Apply, and what
the preview draws. After No (or the OK of a refusal) the page shows what it
showed before the pick, the preview drawing the same; after Yes it shows the
rules' changes, and its preview draws what it draws once the page has been
turned away and back (drawn from the settings afresh). Each case opens the
user's kept printing preferences, so Apply starts grey."""
import os
import re
import shutil
import sys
import tempfile

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
PRINTER = "lumero M5X Answers"
BARE = "lumero M5X Answers Bare"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sheet_user import SheetUser  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

share_wine_session(wine_run)

user = SheetUser(wine_run, PRINTER)
host, expect, failures = user.host, user.expect, user.failures


def reports(out):
    """The reports of one drive in order: ("text"|"checked"|"drawn"|"apply",
    id or None, value) for each line the host wrote."""
    found = []
    for line in out.splitlines():
        m = re.match(r'^text (\d+): "(.*)"$', line)
        if m:
            found.append(("text", int(m.group(1)), m.group(2)))
        m = re.match(r"^checked (\d+): (.*)$", line)
        if m:
            found.append(("checked", int(m.group(1)), m.group(2)))
        m = re.match(r"^drawn (\d+): (mean .*)$", line)
        if m:
            found.append(("drawn", int(m.group(1)), m.group(2)))
        m = re.match(r"^apply: (.*)$", line)
        if m:
            found.append(("apply", None, m.group(1)))
    return found


def shown_values(got):
    """The combo texts and check states in the order they were read."""
    return [value.split(",")[0] for kind, _, value in got if kind in ("text", "checked")]


def drive(printer, page, answer, actions):
    out = host("drive", printer, "--kept", "--page", str(page), "--answer", answer, *actions, "cancel")
    print(out, end="")
    return out


work = tempfile.mkdtemp(prefix="answers-", dir=test_dir)
host("install", PRINTER, "--driver-set", driver_set)
host("install", BARE, "--driver-set", driver_set)
# The finisher with its stapler and the punch unit installed (the 11th to
# 13th device options; choice 1 is "Installed"), trays 2 and 3 too (the 8th
# and 9th); tray 4 is not.
user.change_settings(work, {("DeviceOption", "Option8"): 1, ("DeviceOption", "Option9"): 1,
                            ("DeviceOption", "Option11"): 1, ("DeviceOption", "Option12"): 1,
                            ("DeviceOption", "Option13"): 1})
titles = user.pages()
basic, layout, finish, cover = titles["Basics"], titles["Layout"], titles["Finish"], titles["Cover Page"]

# The first opening of the user's kept preferences after the settings
# import takes the import over (its page is not driven).
host("drive", PRINTER, "--kept", "--page", str(basic), "cancel", check=False)
# The kept preferences the questions start from: two pages per sheet,
# two-sided, a staple, holes punched, tray 1 loaded with transparencies, a
# front cover from tray 2.
host("drive", PRINTER, "--kept", "--page", str(basic), "1287:dialog=1848:row=Tray 1;1003:text=Transparency;ok",
     "page=%d" % layout, "1779:check=1", "1025:text=2 Pages per Sheet", "1286:text=2-sided", "page=%d" % finish,
     "1026:check=1", "1029:check=1", "page=%d" % cover, "1148:check=1", "1311:text=Tray 2", "ok")
kept = host("drive", PRINTER, "--kept", "--page", str(basic), "page=%d" % finish, "1026:checked=report",
            "1029:checked=report", "cancel")
expect(shown_values(reports(kept)) == ["1", "1"], "the kept preferences staple and punch")

PREVIEW = 1235
# Each case: the page, the pick, the controls read right after the answer
# (a combo's text, a check box's state) and what they show after No (the
# kept state) and after Yes (the rules' changes).
CASES = [
    ("Basics: Paper Source Tray 1 with transparencies", basic, "1006:pick=Tray 1",
     [("caption", 1006)], {"no": ["Auto Select"], "yes": ["Tray 1"]}),
    ("Layout: Print Type Booklet over two pages per sheet", layout, "1286:pick=Booklet",
     [("caption", 1286), ("checked", 1779)], {"no": ["2-sided", "1"], "yes": ["Booklet", "0"]}),
]


for title, page, pick, controls, shown in CASES:
    away = layout if page == basic else basic
    for answer in ("no", "yes"):
        out = drive(PRINTER, page, answer, ["%d:draw=report" % PREVIEW, pick,
                                            *["%d:%s=report" % (id_, verb) for verb, id_ in controls],
                                            "apply=report", "%d:draw=report" % PREVIEW, "page=%d" % away,
                                            "page=%d" % page, "%d:draw=report" % PREVIEW])
        expect(re.search(r"^message box .* -> %s$" % answer, out, re.M) is not None,
               "%s asks first (%s)" % (title, answer))
        got = reports(out)
        expect(shown_values(got) == shown[answer], "%s: right after %s the page shows %r: %r" % (
            title, answer, shown[answer], shown_values(got)))
        applies = [value for kind, _, value in got if kind == "apply"]
        expect(applies == (["grey"] if answer == "no" else ["offered"]),
               "%s: right after %s the sheet %s Apply: %r" % (
                   title, answer, "does not offer" if answer == "no" else "offers", applies))
        drawn = [value for kind, _, value in got if kind == "drawn"]
        if answer == "no":
            expect(len(drawn) == 3 and drawn[1] == drawn[0],
                   "%s: right after No the preview draws what it drew before the pick" % title)
        else:
            expect(len(drawn) == 3 and drawn[1] == drawn[2] and drawn[1] != drawn[0],
                   "%s: right after Yes the preview already draws the changed settings" % title)

# Yes to the transparency tray switched off the staple and the holes: the
# Finish page shows them off, and the Basic page's hint says what
# transparencies print without; after No the staple and the holes stay on.
for answer, state in (("no", "1"), ("yes", "0")):
    out = drive(PRINTER, basic, answer, ["1006:pick=Tray 1", "1016:caption=report", "page=%d" % finish,
                                          "1026:checked=report", "1029:checked=report"])
    checks = [value.split(",")[0] for kind, _, value in reports(out) if kind == "checked"]
    expect(checks == [state, state], "after %s the staple and the holes are %s: %r" % (
        answer, "on" if state == "1" else "off", checks))
    if answer == "yes":
        hint = re.search(r'^text 1016: "(.*?)"$', out, re.M | re.S)
        expect(hint is not None and "one-sided, unstapled and unpunched" in hint.group(1),
               "the Basic page's hint says what transparencies print without: %r" % (hint and hint.group(1)))

# Four pages per sheet chosen in Style Setting on A3 landscape with holes
# punched: the holes must move to the new binding edge, and the question
# says so, as every other line of a question says why.
out = host("drive", PRINTER, "--page", str(basic), "--answer", "no", "1000:text=A3", "1023:check=1",
           "page=%d" % layout, "1779:check=1", "1025:text=2 Pages per Sheet", "page=%d" % finish, "1029:check=1",
           "page=%d" % layout, "1124:dialog=1025:text=4 Pages per Sheet;cancel", "cancel")
print(out, end="")
question = re.search(r"^message box [^:]*: (.*Hole Punch: .*) -> no$", out, re.M)
expect(question is not None and "(the holes move to the binding edge)" in question.group(1),
       "the question on the holes' new place says why: %r" % (question and question.group(1)))

# A front cover from tray 4, which the printer does not have: where the list
# offers it, the choice is refused, and right after the refusal's OK the
# combo shows tray 2 again, the sheet offers no Apply and the preview is as
# before. A list that does not offer tray 4 has nothing to refuse.
out = drive(PRINTER, cover, "no", ["%d:draw=report" % PREVIEW, "1311:pick=Tray 4", "1311:caption=report",
                                   "apply=report", "%d:draw=report" % PREVIEW])
got = reports(out)
if 'no item "Tray 4"' in out:
    print("the front cover's tray list does not offer tray 4")
else:
    expect(re.search(r"^message box .*not installed.* -> ok$", out, re.M) is not None,
           "a front cover from tray 4 is refused with the rule's text")
    expect([v for k, _, v in got if k == "text"] == ["Tray 2"], "right after the refusal the combo shows Tray 2")
    expect([v for k, _, v in got if k == "apply"] == ["grey"], "right after the refusal the sheet offers no Apply")
    drawn = [v for k, _, v in got if k == "drawn"]
    expect(len(drawn) == 2 and drawn[0] == drawn[1], "right after the refusal the preview draws as before")

# A preset chosen on the bar of a printer without the finisher, whose
# staple the rules must switch off. After Yes the bar still names the preset
# (only a change by hand makes the settings untitled), the sheet offers
# Apply and the preview draws no staple at once: what it draws after a page
# turn. After No the bar, Apply and the preview stay as they were.
for answer in ("no", "yes"):
    out = drive(BARE, basic, answer, ["%d:draw=report" % PREVIEW, "1132:caption=report", "1132:pick=Stapled report",
                                      "1132:caption=report", "apply=report", "%d:draw=report" % PREVIEW,
                                      "page=%d" % layout, "page=%d" % basic, "%d:draw=report" % PREVIEW])
    expect(re.search(r"^message box .*Staple: Off.* -> %s$" % answer, out, re.M) is not None,
           "the preset's staple is asked about first (%s)" % answer)
    got = reports(out)
    bar = [v for k, _, v in got if k == "text"]
    drawn = [v for k, _, v in got if k == "drawn"]
    applies = [v for k, _, v in got if k == "apply"]
    if answer == "no":
        expect(len(bar) == 2 and bar[1] == bar[0], "right after No the bar shows what it showed: %r" % bar)
        expect(applies == ["grey"], "right after No the sheet offers no Apply")
        expect(len(drawn) == 3 and drawn[1] == drawn[0], "right after No the preview draws as before")
    else:
        expect(len(bar) == 2 and bar[1] == "Stapled report", "right after Yes the bar names the preset: %r" % bar)
        expect(applies == ["offered"], "right after Yes the sheet offers Apply")
        expect(len(drawn) == 3 and drawn[1] == drawn[2] and drawn[1] != drawn[0],
               "right after Yes the preview draws the preset without its staple, as after a page turn")

if failures:
    raise SystemExit("%d check(s) failed" % len(failures))
shutil.rmtree(work)
print("pages follow the answers at once")
