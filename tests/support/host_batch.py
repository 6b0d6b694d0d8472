"""Several commands of the host stand-in in one run of it under Wine (its
`batch --each`): a test that runs many short commands pays for starting a
Windows program once instead of once a command. Each command opens and
closes its own sheet or page as it would in a run of its own."""
import os
import re
import subprocess
import tempfile
from wine_program import run_wine

_END = re.compile(r"^batch: command (\d+) ended (-?\d+)$", re.M)


def host_each(wine_run, folder, commands, seconds_each=120, env=None):
    """Runs the commands (each a list of arguments of zeplorhost.exe) in
    one process, from `folder`, the one that holds zeplorhost.exe. Gives
    (exit code, report) per command, in their order; a command the process
    did not come to (it ended first) has the code None and the rest of the
    output as its report. With `env` (such as the trace channels of
    WINEDEBUG), what Wine writes to standard error is in the reports too,
    each line in the report of the command that wrote it."""
    lines = []
    for args in commands:
        if any("\t" in a or "\n" in a or not a.isascii() for a in args):
            raise ValueError("a batch line holds tabs, line ends or non-ASCII text: %r" % (args,))
        lines.append("\t".join(args))
    with tempfile.NamedTemporaryFile("w", suffix=".txt", prefix="batch-", dir=folder, delete=False) as batch:
        batch.write("\r\n".join(lines) + "\r\n")
    try:
        result = run_wine([wine_run, "zeplorhost.exe", "batch", os.path.basename(batch.name), "--each"],
                          cwd=folder, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT if env else subprocess.PIPE,
                          env=dict(os.environ, **env) if env else None,
                          timeout=60 + seconds_each * len(commands))
    finally:
        os.remove(batch.name)
    out = result.stdout.decode("utf-8", "replace").replace("\r", "")
    runs, start = [], 0
    for end in _END.finditer(out):
        runs.append((int(end.group(2)), out[start:end.start()]))
        start = end.end() + 1
    rest = out[start:] + (result.stderr or b"").decode("utf-8", "replace").replace("\r", "")
    runs += [(None, rest)] * (len(commands) - len(runs))
    return runs
