// The system's program for web addresses, played for the tests that open
// one: started as "web_launcher <exit code> <file> <address>", it first asks
// each visible window of the program that started it to answer (as a
// launcher's exchange with its caller does, and as a hung window never
// does), then writes the address to the file (the address handed on to a
// browser) and ends with the exit code given.
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cwchar>

namespace {

DWORD ParentProcess() {
  const DWORD self = GetCurrentProcessId();
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  DWORD parent = 0;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ProcessID == self) parent = entry.th32ParentProcessID;
  }
  CloseHandle(snapshot);
  return parent;
}

BOOL CALLBACK AskToAnswer(HWND window, LPARAM parent) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != static_cast<DWORD>(parent) || !IsWindowVisible(window)) return TRUE;
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result);
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4) return 2;
  EnumWindows(&AskToAnswer, static_cast<LPARAM>(ParentProcess()));
  if (FILE* out = _wfopen(argv[2], L"w")) {
    std::fputws(argv[3], out);
    std::fclose(out);
  }
  return _wtoi(argv[1]);
}
