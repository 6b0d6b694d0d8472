// A print processor that knows one data type, RAW, and hands each job's
// bytes to the printer unchanged.
#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <cwchar>
#include <string>

namespace {

// The one spelling used for listing the data type, comparing a job's type and starting the output
// document. Its size is 8 bytes, terminator included.
constexpr wchar_t kRaw[] = L"RAW";

// What the spooler passes to OpenPrintProcessor.
struct PrintProcessorOpenData {
  // The spooler fills this memory, so the order and types of the fields are a binary contract and
  // must not be changed.
  PDEVMODEW pDevMode;
  LPWSTR pDatatype;
  LPWSTR pParameters;
  LPWSTR pDocumentName;
  DWORD JobId;
  LPWSTR pOutputFile;
  LPWSTR pPrinterName;
};

struct Processor {
  std::wstring printer;
  std::wstring document;
  std::wstring output;  // the file the job prints to, empty for the port itself
  DWORD job = 0;
  // ControlPrintProcessor sets this while PrintDocumentOnPrintProcessor may be looping on another
  // thread, so the loop must read it afresh each time.
  volatile LONG aborted = 0;
};

}  // namespace

extern "C" {

BOOL WINAPI EnumPrintProcessorDatatypesW(LPWSTR, LPWSTR, DWORD level, LPBYTE datatypes, DWORD size, LPDWORD needed,
                                         LPDWORD returned) {
  if (needed == nullptr || returned == nullptr || level != 1) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *returned = 0;
  *needed = sizeof(DATATYPES_INFO_1W) + sizeof kRaw;
  // The size is stored before this test, so a first call without a buffer learns what to allocate:
  // 16 bytes in a 64-bit build, an 8-byte pointer plus 8 bytes of text.
  if (datatypes == nullptr || size < *needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  auto* info = reinterpret_cast<DATATYPES_INFO_1W*>(datatypes);
  // The text lies directly behind the structure in the caller's buffer, so pName stays valid as
  // long as that buffer and needs no separate release.
  auto* text = reinterpret_cast<wchar_t*>(datatypes + sizeof(DATATYPES_INFO_1W));
  std::memcpy(text, kRaw, sizeof kRaw);
  info->pName = text;
  *returned = 1;
  return TRUE;
}

HANDLE WINAPI OpenPrintProcessor(LPWSTR printerName, PrintProcessorOpenData* data) {
  if (data == nullptr || data->pDatatype == nullptr || _wcsicmp(data->pDatatype, kRaw) != 0) {
    SetLastError(ERROR_INVALID_DATATYPE);
    return nullptr;
  }
  auto* processor = new Processor();
  // The strings are copied, so the processor does not depend on the spooler's memory after this
  // call.
  processor->printer = printerName != nullptr ? printerName : L"";
  processor->document = data->pDocumentName != nullptr ? data->pDocumentName : L"";
  processor->job = data->JobId;
  if (data->pOutputFile != nullptr) processor->output = data->pOutputFile;
  return processor;
}

// `documentName` is "<printer>, Job <n>": reading it gives the job's bytes.
BOOL WINAPI PrintDocumentOnPrintProcessor(HANDLE handle, LPWSTR documentName) {
  auto* processor = static_cast<Processor*>(handle);
  if (processor == nullptr || documentName == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  HANDLE source = nullptr;
  if (!OpenPrinterW(documentName, &source, nullptr)) return FALSE;
  HANDLE target = nullptr;
  if (!OpenPrinterW(const_cast<LPWSTR>(processor->printer.c_str()), &target, nullptr)) {
    ClosePrinter(source);
    return FALSE;
  }
  // A job printed to a file goes to that file, as the port's monitor writes it.
  DOC_INFO_1W doc{const_cast<LPWSTR>(processor->document.c_str()),
                  processor->output.empty() ? nullptr : const_cast<LPWSTR>(processor->output.c_str()),
                  const_cast<LPWSTR>(kRaw)};
  // If the document cannot be started, the loop is skipped, but the handles below are still
  // closed.
  BOOL ok = StartDocPrinterW(target, 1, reinterpret_cast<LPBYTE>(&doc)) != 0;
  BYTE buffer[4096];
  DWORD read = 0;
  // Cancelling takes effect between blocks: a block already read is still written. Zero bytes read
  // marks the end of the job, and a short write ends the loop with FALSE.
  while (ok && processor->aborted == 0 && ReadPrinter(source, buffer, sizeof buffer, &read) && read > 0) {
    DWORD written = 0;
    ok = WritePrinter(target, buffer, read, &written) && written == read;
  }
  EndDocPrinter(target);
  ClosePrinter(target);
  ClosePrinter(source);
  return ok;
}

BOOL WINAPI ControlPrintProcessor(HANDLE handle, DWORD command) {
  auto* processor = static_cast<Processor*>(handle);
  if (processor == nullptr) return FALSE;
  // The flag is never reset, so a cancelled processor copies no further data.
  if (command == JOB_CONTROL_CANCEL) InterlockedExchange(&processor->aborted, 1);
  return TRUE;
}

BOOL WINAPI ClosePrintProcessor(HANDLE handle) {
  // Ends the ownership that OpenPrintProcessor handed out; a null handle is harmless because
  // deleting null does nothing.
  delete static_cast<Processor*>(handle);
  return TRUE;
}

DWORD WINAPI GetPrintProcessorCapabilities(LPWSTR, DWORD, LPBYTE, DWORD, LPDWORD needed) {
  if (needed != nullptr) *needed = 0;
  SetLastError(ERROR_NOT_SUPPORTED);
  return 0;
}

}  // extern "C"
