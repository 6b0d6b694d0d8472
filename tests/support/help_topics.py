"""The help a process asked Wine's help viewer for: run with HELP_TRACE in
its environment, the viewer's trace channel writes every call to standard
error; asked_topics reads the topics asked of the driver's help file."""
import re

HELP_TRACE = {"WINEDEBUG": "-all,trace+htmlhelp"}
_TOPIC = re.compile(r"HtmlHelpW\s*\(.*?ZEPLOR__\.CHM.*?command=HH_HELP_CONTEXT,\s*data=(\w+)\)", re.I)


def asked_topics(trace):
    """The topic of each call, in order (the viewer writes it in hexadecimal)."""
    return [int(t, 16) for t in _TOPIC.findall(trace)]
