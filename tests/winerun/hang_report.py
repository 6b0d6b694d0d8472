"""A Windows program of a test that does not end in time is reported before
it is ended: the test's output holds the backtrace of the program's threads
from Wine's debugger, after those of the session's services, and the Linux
processes of the prefix with the program marked; the program is then gone
and the test sees the time-out."""
import os
import subprocess
import sys
import time
from contextlib import redirect_stdout
from io import StringIO

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from wine_program import run_wine  # noqa: E402
from wine_session import prefix_processes, share_wine_session  # noqa: E402

wine_run = sys.argv[1]
share_wine_session(wine_run)
failures = []


def expect(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


said = StringIO()
started = time.monotonic()
with redirect_stdout(said):
    try:
        run_wine([wine_run, "C:\\windows\\system32\\ping.exe", "-n", "120", "127.0.0.1"], capture_output=True,
                 timeout=5)
        raised = False
    except subprocess.TimeoutExpired:
        raised = True
report = said.getvalue()
expect(raised, "the time-out reaches the test")
expect(time.monotonic() - started < 150, "the report takes no longer than the debugger is allowed")
expect(report.startswith("ping.exe did not end in time"), "the report names the program")
traces = [line for line in report.splitlines() if line.startswith("Backtracing for thread")]
expect(any("services.exe" in line for line in traces), "the session's services are traced")
expect(bool(traces) and traces[-1].endswith("ping.exe):"), "the program's own threads come last")
expect(any(line.startswith("=> ") and "standard handles" in line for line in report.splitlines()),
       "the program's Linux process is marked with its standard handles")
time.sleep(1)
expect("ping.exe" not in prefix_processes(os.environ["WINEPREFIX"]).values(), "the program is ended after the report")
if failures:
    print(report)
sys.exit(1 if failures else 0)
