"""One Wine session for the whole of a test program. Without it every program
the test runs under Wine pays for the desktop's process (explorer.exe),
which Wine ends a second after the last program using the desktop and
starts again for the next one (scripts/wine-run.sh keeps the server and its
services for 30 s after the last program, but not the desktop). A process
that Wine starts so inherits the standard output of the program that needed
it: a test reading that program's output waits until the process ends too.

share_wine_session() starts the prefix's Wine server to stay, and one
windowed program that holds the desktop for the test's life; the services
and the desktop's process are started for that program, with no output of
the test's, before the test runs anything. At the end everything in the
prefix is ended. A watcher does the same if the test is killed (as by the
harness's time-out). Without a WINEPREFIX (a test run by hand on the
default prefix), or when the desktop's process does not come, nothing is
shared."""
import atexit
import os
import shutil
import subprocess
import time

# How long the server stays after its last program, should the programs of
# the session end without the server being told to end.
SERVER_LINGERS = 30
# How long the desktop's process may take to start.
DESKTOP_WAIT = 60


def prefix_processes(prefix):
    """The Linux processes running in the Wine prefix: {pid: process name}."""
    mark = ("WINEPREFIX=" + prefix).encode()
    found = {}
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open("/proc/%s/environ" % pid, "rb") as environ:
                if mark not in environ.read().split(b"\0"):
                    continue
            with open("/proc/%s/comm" % pid) as comm:
                found[int(pid)] = comm.read().strip()
        except OSError:
            continue
    return found


def _end_session():
    subprocess.run(["wineserver", "-k"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)


def fresh_prefix(mark):
    """Starts the test on a prefix made afresh (no value stored by an earlier
    run) when its WINEPREFIX is one of the test's own, named starting with
    `mark`. A session of an earlier run may still linger
    (scripts/wine-run.sh): it is ended first, or a prefix made later on the
    same inode would be served by it and its programs ended with it."""
    prefix = os.environ.get("WINEPREFIX", "")
    if not os.path.basename(prefix.rstrip("/")).startswith(mark):
        return
    if os.path.isdir(prefix):
        _end_session()
    shutil.rmtree(prefix, ignore_errors=True)


def share_wine_session(wine_run):
    prefix = os.environ.get("WINEPREFIX")
    if not prefix:
        return
    quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    prefix_script = os.path.join(os.path.dirname(os.path.abspath(wine_run)), "wine-prefix.sh")
    subprocess.run([prefix_script, prefix], check=True, timeout=600)
    subprocess.run(["wineserver", "-p%d" % SERVER_LINGERS], timeout=60, **quiet)
    watcher = subprocess.Popen(["sh", "-c", "while kill -0 $PPID 2>/dev/null; do sleep 1; done; wineserver -k"],
                               start_new_session=True, **quiet)
    holder = subprocess.Popen([wine_run, "notepad.exe"], start_new_session=True, **quiet)

    def end():
        watcher.kill()
        watcher.wait()
        _end_session()
        holder.wait(timeout=60)

    atexit.register(end)
    waited = time.monotonic() + DESKTOP_WAIT
    while not {"explorer.exe", "notepad.exe"} <= set(prefix_processes(prefix).values()):
        if time.monotonic() > waited or holder.poll() is not None:
            # The test runs as without the session, each program in one of its own.
            print("the shared Wine session did not start; every program runs in a session of its own")
            _end_session()
            return
        time.sleep(0.1)
