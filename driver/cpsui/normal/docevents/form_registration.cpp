#include "cpsui/normal/docevents/form_registration.h"

#include <cstdio>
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

namespace {

constexpr DWORD kPathChars = 260;

std::wstring ReadFormPath(HKEY key, DWORD index) {
  WCHAR name[32];
  std::swprintf(name, 32, kFormValueFormat, static_cast<int>(index));
  WCHAR path[kPathChars + 1] = {};
  DWORD size = kPathChars * sizeof(WCHAR);  // one character kept for the terminator
  DWORD type = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(path), &size) != ERROR_SUCCESS ||
      type != REG_SZ) {
    return L"";
  }
  return path;
}

// Appends the path to the list unless it is listed; false when a value could
// not be written.
bool ListFormFile(HKEY key, const std::wstring& path) {
  DWORD count = 0, size = sizeof count, type = 0;
  if (RegQueryValueExW(key, kFormCountValue, nullptr, &type, reinterpret_cast<BYTE*>(&count), &size) != ERROR_SUCCESS ||
      type != REG_DWORD) {
    count = 0;
  }
  for (DWORD i = 1; i <= count; ++i) {
    if (_wcsicmp(ReadFormPath(key, i).c_str(), path.c_str()) == 0) return true;
  }
  WCHAR name[32];
  std::swprintf(name, 32, kFormValueFormat, static_cast<int>(count + 1));
  // Written with its terminator; readers take values with or without it.
  if (RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                     static_cast<DWORD>((path.size() + 1) * sizeof(WCHAR))) != ERROR_SUCCESS) {
    return false;
  }
  DWORD next = count + 1;
  return RegSetValueExW(key, kFormCountValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&next), sizeof next) ==
         ERROR_SUCCESS;
}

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
  bool listed = false;
  if (const RegKey key{OpenPrinterUserKey(printer, true)}) {
    listed = ListFormFile(key.get(), path);
  }
  if (listed) {
    FORMFILEHEADER header;
    BuildFormFileHeader(oem, request->formName, &header);
    DWORD written = 0;
    listed = WriteFile(file.get(), &header, sizeof header, &written, nullptr) && written == sizeof header;
  }
  file.reset();
  return listed ? path : L"";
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
