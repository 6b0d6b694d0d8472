"""Help as a user asks for it under Wine: the sheet's Help button on each
document page, and the Help button of each dialog the pages open, reach Wine's
help viewer with that page's or dialog's topic of the driver's help file."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from help_topics import HELP_TRACE, asked_topics  # noqa: E402
from host_batch import host_each  # noqa: E402
from page_dialogs import DIALOGS  # noqa: E402
from sheet_user import SheetUser  # noqa: E402
from wine_session import share_wine_session  # noqa: E402

wine_run, test_dir, driver_set = sys.argv[1:4]
os.chdir(test_dir)
share_wine_session(wine_run)
user = SheetUser(wine_run, "lumero M5X Help")
user.host("install", user.printer, "--driver-set", driver_set)
titles = user.pages()

# The pages' topics, asked one page after the other in one sheet.
PAGES = [("Basics", 1000), ("Layout", 2000), ("Finish", 12001), ("Cover Page", 3000), ("Watermarks/Forms", 4000),
         ("Other", 9200), ("Quality", 6000)]
steps = [step for page, _ in PAGES for step in ("page=%d" % titles[page], "help")]
_, trace = user.host_traced("drive", user.printer, *steps, "cancel", env=HELP_TRACE)
user.expect(asked_topics(trace) == [topic for _, topic in PAGES],
            "Help on the pages %s asks for their topics %s (asked: %s)" %
            ([page for page, _ in PAGES], [topic for _, topic in PAGES], asked_topics(trace)))

# The Version page, which only an application outside the driver shows.
_, trace = user.host_traced("outside", user.printer, "106", "Prc_DocVersionProc", "--session", "document", "help",
                            "cancel", env=HELP_TRACE)
user.expect(asked_topics(trace) == [9000], "Help on the Version page asks for topic 9000 (asked: %s)" %
            asked_topics(trace))

# Help in each dialog: every dialog's drive in one run of the host stand-in,
# each report holding the help viewer's trace of its own drive.
helped = [row for row in DIALOGS if row[4] is not None]
done = host_each(wine_run, test_dir, [["drive", user.printer, "--page", str(titles[page]), *setup,
                                       "dialog=9:click=1;cancel", opener, "cancel"]
                                      for page, setup, opener, _, _ in helped], env=HELP_TRACE)
for (_, _, _, dialog, topic), (_, out) in zip(helped, done):
    user.expect("dialog pressed cancel" in out and asked_topics(out) == [topic],
                "Help in %s asks for topic %d (asked: %s)" % (dialog, topic, asked_topics(out)))

# F1 with the focus in a control asks for that control's topic: on the
# Layout page's two-sided list, and in Font Setting on its download format.
_, trace = user.host_traced("drive", user.printer, "--page", str(titles["Layout"]), "1286:f1=1", "cancel",
                            env=HELP_TRACE)
user.expect(asked_topics(trace) == [2060], "F1 on the two-sided list asks for topic 2060 (asked: %s)" %
            asked_topics(trace))
_, trace = user.host_traced("drive", user.printer, "--page", str(titles["Quality"]),
                            "dialog=1491:f1=1;cancel", "1301:click=1", "cancel", env=HELP_TRACE)
user.expect(asked_topics(trace) == [6400], "F1 on Font Setting's download format asks for topic 6400 (asked: %s)" %
            asked_topics(trace))

# F1 right after a tab was clicked (the focus on the tab strip) asks for the
# page's topic, in the printing preferences and in the printer properties.
_, trace = user.host_traced("drive", user.printer, "page=%d" % titles["Layout"], "tabs-f1", "cancel", env=HELP_TRACE)
user.expect(asked_topics(trace) == [2000], "F1 on the tab strip on the Layout page asks for topic 2000 (asked: %s)" %
            asked_topics(trace))
_, trace = user.host_traced("drive", user.printer, "--printer-sheet", "tabs-f1", "cancel", env=HELP_TRACE)
user.expect(asked_topics(trace) == [7000], "F1 on the tab strip of the printer properties asks for topic 7000 "
            "(asked: %s)" % asked_topics(trace))

# F1 in Version Information, which has no Help button, asks for the topic of
# the Version button that opens it.
_, trace = user.host_traced("drive", user.printer, "--page", str(titles["Other"]),
                            "1865:dialog=1225:f1=1;cancel", "cancel", env=HELP_TRACE)
user.expect(asked_topics(trace) == [9230], "F1 in Version Information asks for topic 9230 (asked: %s)" %
            asked_topics(trace))

if user.failures:
    raise SystemExit("%d check(s) failed" % len(user.failures))
print("Help on every page and in every dialog asks the help viewer for its topic")
