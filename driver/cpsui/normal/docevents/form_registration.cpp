#include "cpsui/normal/docevents/form_registration.h"

#include <cstring>
#include <cwchar>
#include <memory>

#include "common/contracts/dproc_funcs.h"
#include "common/devaccess/dxlk_exports.h"
#include "common/handles/handles.h"
#include "cpsui/normal/events/user_printer_key.h"
#include "common/facts/printer_facts.h"
#include "common/facts/vendor_word.h"
#include "common/jobrecords/form_file.h"
#include "common/jobrecords/form_list_values.h"
#include "common/stores/named_values.h"

namespace {

constexpr DWORD kPathChars = 260;

}  // namespace

std::wstring RegisterFormFile(HMODULE uiLibrary, HANDLE printer, const OEMDEV& oem) {
  auto getFormFileName = ZEPLOR_BIND_DPROC(uiLibrary, GetFormFileName);
  if (getFormFileName == nullptr) return L"";
  WCHAR printerName[256] = {};
  WCHAR driverName[kDriverNameChars] = {};
  QueryPrinterName(printer, printerName, 256);
  QueryDriverName(printer, driverName);
  auto request = std::make_unique<FORMFILEREQUEST>();
  std::memset(request.get(), 0, sizeof *request);
  request->mode = 0;
  request->vendor = GetVendorWord();
  request->printerName = printerName;
  request->driverName = driverName;
  request->owner = GetActiveWindow();
  if (!getFormFileName(request.get())) return L"";
  request->path[kPathChars - 1] = L'\0';
  request->formName[63] = L'\0';
  std::wstring path = request->path;
  if (path.empty()) return L"";
  FileHandle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return L"";
  // The head first: a sheet that reads the list meanwhile finds a form file
  // where the new entry points.
  FORMFILEHEADER header;
  BuildFormFileHeader(oem, request->formName, &header);
  DWORD written = 0;
  if (!WriteFile(file.get(), &header, sizeof header, &written, nullptr) || written != sizeof header) return L"";
  file.reset();
  RegistryValues list(RegKey(OpenPrinterUserKey(printer, true)));
  return list.IsOpen() && AppendFormPath(list, printerName, path) ? path : L"";
}

HANDLE OpenFormFileForRecording(const std::wstring& path) {
  FileHandle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return INVALID_HANDLE_VALUE;
  FORMFILEHEADER header{};
  DWORD read = 0;
  bool ours = ReadFile(file.get(), &header, sizeof header, &read, nullptr) && read == sizeof header &&
              std::memcmp(header.magic, "VFO2", 4) == 0 && header.headerSize == sizeof header;
  if (!ours || SetFilePointer(file.get(), sizeof header, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER ||
      !SetEndOfFile(file.get())) {
    return INVALID_HANDLE_VALUE;
  }
  // The caller's now (the renderer's, once the escape hands it over).
  return file.release();
}
