// Runs a child process as its debugger and kills it at a trace line: the
// child runs with ZEPLOR_TRACE=1, each trace line it writes stops it until
// this process has read it, and the first line that contains `killAt` ends
// the child there and then (TerminateProcess while it is stopped). So the
// child dies right after the write its line names, every time at the same
// point, with nothing of its own done after it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct TraceStopRun {
  bool started = false;
  bool killed = false;      // killed at the line asked for
  DWORD exitCode = 0;       // when it ended by itself
  std::vector<std::string> lines;  // every trace line seen, in order
};

// `commandLine` as CreateProcessW takes it; an empty `killAt` lets the child
// run to its end.
TraceStopRun RunUntilTrace(const std::wstring& commandLine, const std::string& killAt);
