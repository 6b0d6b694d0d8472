"""Runs a Windows program under Wine from a test, as subprocess.run does,
but a program that outlives its time is not just ended: before it is, the
test's output gets what the Wine prefix was doing. A hung test then says
where it waited instead of only that it did.

The report, in this order: the backtrace of every thread of every Windows
process of the prefix, from Wine's debugger (the session's services first,
the hung program last), then each Linux process of the prefix with the
state of its threads and where its standard handles lead (a pipe of the
hung program that another process still holds keeps the test reading)."""
import os
import re
import subprocess
import sys

from wine_session import prefix_processes

# How long the debugger may take to walk every thread of the prefix.
BACKTRACE_WAIT = 120
# Processes of the Wine session itself, whose backtraces come first.
_SESSION = ("services.exe", "winedevice.exe", "plugplay.exe", "svchost.exe", "rpcss.exe", "explorer.exe")


def run_wine(args, *, timeout, check=False, capture_output=False, **popen):
    """subprocess.run(args, ...) for a program started through
    scripts/wine-run.sh (args[0]); on a time-out the prefix is reported,
    then the program is ended and subprocess.TimeoutExpired raised."""
    if capture_output:
        popen["stdout"] = popen["stderr"] = subprocess.PIPE
    with subprocess.Popen(args, **popen) as process:
        try:
            out, err = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            # The program's file name, from a Windows path as from a Linux one.
            program = re.split(r"[\\/]", str(args[1]))[-1] if len(args) > 1 else ""
            print(hang_report(os.path.dirname(os.path.abspath(args[0])), process.pid, program,
                              (popen.get("env") or os.environ).get("WINEPREFIX", "")), flush=True)
            process.kill()
            process.wait()
            raise
    if check and process.returncode:
        raise subprocess.CalledProcessError(process.returncode, args, out, err)
    return subprocess.CompletedProcess(args, process.returncode, out, err)


def _read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return b""


def _linux_processes(prefix, hung_pid):
    """One line per process of the prefix (and per thread), the hung one marked."""
    lines = []
    pids = set(prefix_processes(prefix)) | ({hung_pid} if hung_pid else set())
    for pid in sorted(pids):
        handles = []
        for fd in (0, 1, 2):
            try:
                handles.append(os.readlink("/proc/%s/fd/%d" % (pid, fd)))
            except OSError:
                handles.append("-")
        comm = _read("/proc/%s/comm" % pid).decode(errors="replace").strip()
        lines.append("%s %s %s, standard handles %s" % ("=>" if pid == hung_pid else "  ", pid, comm,
                                                        " ".join(handles)))
        try:
            tids = sorted(os.listdir("/proc/%s/task" % pid), key=int)
        except OSError:
            continue
        for tid in tids:
            stat = _read("/proc/%s/task/%s/stat" % (pid, tid)).decode(errors="replace")
            state = stat.rsplit(")", 1)[-1].split()[:1]
            wchan = _read("/proc/%s/task/%s/wchan" % (pid, tid)).decode(errors="replace")
            lines.append("      thread %s %s %s" % (tid, "".join(state), wchan))
    return lines


def _backtraces(scripts, prefix, program):
    """The debugger's backtraces, grouped per process: the session's first,
    those of `program` last."""
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="winedbg.exe=b")
    command = 'source "$0/wine-loader.sh"; exec "${wine[@]}" winedbg --command "bt all"'
    try:
        text = subprocess.run(["bash", "-c", command, scripts], env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=BACKTRACE_WAIT).stdout.decode("utf-8", "replace")
    except subprocess.TimeoutExpired as expired:
        text = (expired.stdout or b"").decode("utf-8", "replace") + "\n(the debugger did not finish)\n"
    blocks = re.split(r"\n(?=Backtracing for thread)", text.replace("\r", ""))
    head = re.compile(r"Backtracing for thread \w+ in process \w+ \(.*?([^\\]+)\):")

    def order(block):
        found = head.match(block)
        name = found.group(1).lower() if found else ""
        return 0 if name in _SESSION else 2 if name == program.lower() else 1

    return [block.rstrip() for block in sorted(blocks, key=order) if block.strip()]


def hang_report(scripts, hung_pid, program, prefix):
    lines = ["%s did not end in time; what the Wine prefix %s was doing:" % (program or "the program", prefix)]
    if prefix:
        lines += _backtraces(scripts, prefix, program)
    lines.append("Linux processes of the prefix (=> the program that did not end):")
    lines += _linux_processes(prefix, hung_pid) if prefix else ["  (no WINEPREFIX)"]
    return "\n".join(lines)


if __name__ == "__main__":
    # By hand: the report of a prefix whose program seems hung.
    print(hang_report(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"), 0,
                      sys.argv[2] if len(sys.argv) > 2 else "", sys.argv[1]))
