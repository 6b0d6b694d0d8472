/*
 * Runs a child under the Windows debugging API and gathers its debug strings, ending it at the
 * first one that contains a given text. Each event holds the child still until ContinueDebugEvent,
 * and in that pause its memory is read and the kill decided. The loop ends at the child's exit
 * event, or after 120 seconds without an event.
 */
#include "support/trace_stop.h"

#include <cstring>
#include <vector>

#include "common/handles/handles.h"

namespace {

// The text of an OUTPUT_DEBUG_STRING_EVENT, read from the child's memory.
std::string DebugText(HANDLE process, const OUTPUT_DEBUG_STRING_INFO& info) {
  const size_t chars = info.nDebugStringLength;
  if (chars == 0 || chars > 65536) return {};
  if (info.fUnicode) {
    std::vector<WCHAR> wide(chars + 1, L'\0');
    SIZE_T got = 0;
    if (!ReadProcessMemory(process, info.lpDebugStringData, wide.data(), chars * sizeof(WCHAR), &got)) return {};
    // One UTF-16 unit needs at most three UTF-8 bytes, so 10 units get 31 bytes with the end zero.
    // The returned count includes that zero, hence `n - 1` below.
    std::string out(chars * 3 + 1, '\0');
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, out.data(), static_cast<int>(out.size()),
                                      nullptr, nullptr);
    out.resize(n > 0 ? n - 1 : 0);
    return out;
  }
  std::string out(chars, '\0');
  SIZE_T got = 0;
  if (!ReadProcessMemory(process, info.lpDebugStringData, out.data(), chars, &got)) return {};
  out.resize(strnlen(out.c_str(), got));
  return out;
}

}  // namespace

TraceStopRun RunUntilTrace(const std::wstring& commandLine, const std::string& killAt) {
  TraceStopRun run;
  // The child copies this environment when it is created, so the variable is needed only around
  // CreateProcessW and is removed even when that fails.
  SetEnvironmentVariableW(L"ZEPLOR_TRACE", L"1");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into its command line, so it gets a copy.
  std::wstring line = commandLine;
  run.started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, DEBUG_ONLY_THIS_PROCESS, nullptr,
                               nullptr, &startup, &process) != FALSE;
  SetEnvironmentVariableW(L"ZEPLOR_TRACE", nullptr);
  if (!run.started) return run;
  KernelHandle child(process.hProcess);
  KernelHandle thread(process.hThread);
  for (;;) {
    DEBUG_EVENT event{};
    if (!WaitForDebugEvent(&event, 120000)) {
      TerminateProcess(process.hProcess, 99);
      break;
    }
    DWORD status = DBG_CONTINUE;
    bool ended = false;
    switch (event.dwDebugEventCode) {
      case OUTPUT_DEBUG_STRING_EVENT: {
        std::string text = DebugText(process.hProcess, event.u.DebugString);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        // Wine reports a wide line twice: as it was written and as its ANSI
        // copy.
        if (!run.lines.empty() && run.lines.back() == text) break;
        const bool stop = !run.killed && !killAt.empty() && text.find(killAt) != std::string::npos;
        run.lines.push_back(std::move(text));
        if (stop) {
          // The child is still stopped here, so it runs no more of its own code. The loop goes on
          // to the exit event, which then stores 9 as the exit code.
          TerminateProcess(process.hProcess, 9);
          run.killed = true;
        }
        break;
      }
      case EXCEPTION_DEBUG_EVENT:
        // Windows raises a breakpoint when a debugged process starts, which must count as handled.
        // Other exceptions go back to the child's own handlers.
        if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT)
          status = DBG_EXCEPTION_NOT_HANDLED;
        break;
      case CREATE_PROCESS_DEBUG_EVENT:
        // The debugger owns the file handle this event carries and must close it.
        if (event.u.CreateProcessInfo.hFile != nullptr) CloseHandle(event.u.CreateProcessInfo.hFile);
        break;
      case LOAD_DLL_DEBUG_EVENT:
        if (event.u.LoadDll.hFile != nullptr) CloseHandle(event.u.LoadDll.hFile);
        break;
      case EXIT_PROCESS_DEBUG_EVENT:
        run.exitCode = event.u.ExitProcess.dwExitCode;
        ended = true;
        break;
      default:
        break;
    }
    ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
    if (ended) break;
  }
  WaitForSingleObject(child.get(), 30000);
  return run;
}
