#include "cpsui/normal/docevents/form_registration.h"

#include <cstring>
#include <cwchar>
#include <memory>

#include "common/contracts/dproc_funcs.h"
#include "common/devaccess/dxlk_exports.h"
#include "common/devaccess/dxlk_messages.h"
#include "common/handles/handles.h"
#include "cpsui/normal/events/user_printer_key.h"
#include "common/facts/printer_facts.h"
#include "common/facts/vendor_word.h"
#include "common/jobrecords/form_file.h"
#include "common/jobrecords/form_list_values.h"
#include "common/stores/named_values.h"
#include "common/trace/trace.h"

namespace {

constexpr DWORD kPathChars = 260;

// Why a form file made for the job is not kept, told over the active window.
void TellFormNotKept(const std::wstring& path, FormAppend why) {
  const WCHAR* reason = nullptr;
  switch (why) {
    case FormAppend::kFull:
      reason = L"the list of forms is full. Delete forms you no longer use from the list and print again.";
      break;
    case FormAppend::kNotLocked:
      reason = L"another program is changing the list of forms. Print again in a moment.";
      break;
    case FormAppend::kNotWritten:
    case FormAppend::kListed:
      reason = L"the form file or the list of forms cannot be written.";
      break;
  }
  const std::wstring text = L"The overlay form \"" + path + L"\" cannot be recorded: " + reason +
                            L"\nThe job is cancelled.";
  const WCHAR* caption = GetDXLKMessageText(kDxlkMsgCaption);
  MessageBoxW(GetActiveWindow(), text.c_str(), caption != nullptr ? caption : L"", MB_OK | MB_ICONWARNING);
}

// The file made for the job goes again, and the user is told why.
FormRegistration Refuse(const std::wstring& path, FormAppend why) {
  if (!DeleteFileW(path.c_str())) Trace(L"form file: %ls cannot be deleted (error %lu)", path.c_str(), GetLastError());
  Trace(L"form file: %ls is not recorded (%d)", path.c_str(), static_cast<int>(why));
  TellFormNotKept(path, why);
  FormRegistration refused;
  refused.refused = true;
  return refused;
}

}  // namespace

FormRegistration RegisterFormFile(HMODULE uiLibrary, HANDLE printer, const OEMDEV& oem) {
  auto getFormFileName = ZEPLOR_BIND_DPROC(uiLibrary, GetFormFileName);
  if (getFormFileName == nullptr) return {};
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
  if (!getFormFileName(request.get())) return {};
  request->path[kPathChars - 1] = L'\0';
  request->formName[63] = L'\0';
  const std::wstring path = request->path;
  if (path.empty()) return {};
  FileHandle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return {};
  // The head first: a sheet that reads the list meanwhile finds a form file
  // where the new entry points.
  FORMFILEHEADER header;
  BuildFormFileHeader(oem, request->formName, &header);
  DWORD written = 0;
  const bool headed = WriteFile(file.get(), &header, sizeof header, &written, nullptr) && written == sizeof header;
  file.reset();
  if (!headed) return Refuse(path, FormAppend::kNotWritten);
  RegistryValues list(RegKey(OpenPrinterUserKey(printer, true)));
  const FormAppend listed = list.IsOpen() ? AppendFormPath(list, printerName, path) : FormAppend::kNotWritten;
  if (listed != FormAppend::kListed) return Refuse(path, listed);
  FormRegistration registered;
  registered.path = path;
  return registered;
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
