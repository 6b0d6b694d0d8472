// Records each job notification as one line "<job identifier> TAB <printer
// name>" appended to the file that the environment variable ZEPLOR_N_RECORD
// names; without it the call is only answered.
#include <windows.h>

#include <cstring>
#include <type_traits>

#include "common/contracts/notify_funcs.h"

namespace {

constexpr DWORD kPathChars = 1024;

void AppendLine(const char* jobId, const char* printer) {
  WCHAR path[kPathChars];
  const DWORD length = GetEnvironmentVariableW(L"ZEPLOR_N_RECORD", path, kPathChars);
  if (length == 0 || length >= kPathChars) return;
  HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  char line[512];
  const size_t idLength = strnlen(jobId, 64);
  const size_t nameLength = strnlen(printer, sizeof line - idLength - 3);
  memcpy(line, jobId, idLength);
  line[idLength] = '\t';
  memcpy(line + idLength + 1, printer, nameLength);
  line[idLength + 1 + nameLength] = '\n';
  DWORD written = 0;
  WriteFile(file, line, static_cast<DWORD>(idLength + nameLength + 2), &written, nullptr);
  CloseHandle(file);
}

}  // namespace

extern "C" int WINAPI BdcSetNotifyPrint(const char* jobId, const char* printerName) {
  if (jobId == nullptr || printerName == nullptr) return 0;
  AppendLine(jobId, printerName);
  return 1;
}
static_assert(std::is_same_v<decltype(&BdcSetNotifyPrint), PFN_BdcSetNotifyPrint>);
