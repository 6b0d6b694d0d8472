#include "ddproc/uni/usb/usb_exchange.h"

#include <winspool.h>

#include <vector>

#include "common/handles/handles.h"
#include "common/trace/barrier.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/usb/usb_status_table.h"

namespace {

// A temporary file name that survives the trip through the ANSI code page:
// the short form of the user's own temporary folder, checked character for
// character. The file the name creates is removed again so only the answer
// can create it.
bool MakeAnswerPath(std::string* path) {
  WCHAR folder[MAX_PATH], shortFolder[MAX_PATH], file[MAX_PATH];
  DWORD n = GetTempPathW(MAX_PATH, folder);
  if (n == 0 || n >= MAX_PATH) return false;
  n = GetShortPathNameW(folder, shortFolder, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return false;
  if (GetTempFileNameW(shortFolder, L"dat", 0, file) == 0) return false;
  DeleteFileW(file);
  char ansi[MAX_PATH * 2];
  BOOL lossy = FALSE;
  int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, file, -1, ansi, sizeof ansi, nullptr, &lossy);
  if (bytes <= 0 || lossy) return false;
  // The path goes inside a quoted PJL value.
  for (const char* p = ansi; *p != '\0'; ++p) {
    if (*p == '"' || static_cast<unsigned char>(*p) < 0x20) return false;
  }
  *path = ansi;
  return true;
}

// The answer is there and no longer being written: it opens while writers are refused.
bool AnswerComplete(const std::string& path) {
  const FileHandle file(
      CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return static_cast<bool>(file);
}

struct SpoolerTarget {
  HANDLE printer;
};

bool SendThroughSpooler(void* context, const std::string& job) {
  HANDLE printer = static_cast<SpoolerTarget*>(context)->printer;
  DOC_INFO_1A info{const_cast<char*>("Printer Configuration"), nullptr, const_cast<char*>("RAW")};
  if (StartDocPrinterA(printer, 1, reinterpret_cast<BYTE*>(&info)) == 0) return false;
  DWORD written = 0;
  BOOL ok = WritePrinter(printer, const_cast<char*>(job.data()), static_cast<DWORD>(job.size()), &written) &&
            written == job.size();
  EndDocPrinter(printer);
  return ok;
}

void SleepFor(void*, DWORD ms) { Sleep(ms); }

}  // namespace

std::string BuildUsbStatusJob(const char* path) {
  std::string job = "\x1B%-12345X@PJL \r\n@PJL INFO QVOPTSTATUS\r\n@PJL COMMENT = \"";
  job += path;
  job += "\"\r\n\x1B%-12345X";
  return job;
}

USBSTATUS_TABLE* RunUsbStatusExchange(const UsbExchangeIo& io) {
  std::string path;
  if (!MakeAnswerPath(&path)) return nullptr;
  if (!io.sendJob(io.context, BuildUsbStatusJob(path.c_str()))) return nullptr;
  bool arrived = false;
  for (int attempt = 0; attempt < kUsbAnswerTries && !arrived; ++attempt) {
    arrived = AnswerComplete(path);
    if (!arrived) io.pause(io.context, kUsbAnswerPauseMs);
  }
  if (!arrived) return nullptr;
  USBSTATUS_TABLE* table = ReadUsbStatusFile(path.c_str());
  DeleteFileA(path.c_str());
  return table;
}

extern "C" USBSTATUS_TABLE* WINAPI DDProc_GetPrinterStatus_USB(HANDLE printer) {
  return Barrier("DDProc_GetPrinterStatus_USB", nullptr, [&]() -> USBSTATUS_TABLE* {
    if (printer == nullptr) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    SpoolerTarget target{printer};
    return RunUsbStatusExchange({SendThroughSpooler, SleepFor, &target});
  });
}
