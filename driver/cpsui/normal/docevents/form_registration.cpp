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
    case FormAppend::kNotMade:
    case FormAppend::kListed:
      reason = L"the form file or the list of forms cannot be written.";
      break;
  }
  const std::wstring text =
      L"The overlay form \"" + path + L"\" cannot be recorded: " + reason + L"\nThe job is cancelled.";
  const WCHAR* caption = GetDXLKMessageText(kDxlkMsgCaption);
  MessageBoxW(GetActiveWindow(), text.c_str(), caption != nullptr ? caption : L"", MB_OK | MB_ICONWARNING);
}

// The user is told why the form is not recorded; a file made for it that
// no list names goes again (one the list names stays, whatever it holds:
// the list must not point at nothing).
FormRegistration Refuse(const std::wstring& path, FormAppend why, bool remove) {
  if (remove && !DeleteFileW(path.c_str()))
    Trace(L"form file: %ls cannot be deleted (error %lu)", path.c_str(), GetLastError());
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
  FORMFILEHEADER header;
  BuildFormFileHeader(oem, request->formName, &header);
  // The file is made anew only once the list is known to take it (or to
  // name it already), under the list's lock: a list that cannot take it
  // leaves every file as it was.
  bool made = false;
  const auto make = [&]() {
    FileHandle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    made = true;
    // The head first: a sheet that reads the list meanwhile finds a form
    // file where the new entry points.
    DWORD written = 0;
    return WriteFile(file.get(), &header, sizeof header, &written, nullptr) && written == sizeof header;
  };
  RegistryValues list(RegKey(OpenPrinterUserKey(printer, true)));
  bool named = false;
  const FormAppend listed =
      list.IsOpen() ? AppendFormPath(list, printerName, path, make, &named) : FormAppend::kNotWritten;
  // A file that cannot be made at all: no form file for the job, which
  // prints as an ordinary one.
  if (listed == FormAppend::kNotMade && !made) return {};
  if (listed != FormAppend::kListed) return Refuse(path, listed, made && !named);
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
  // The head again, with no recorded size: until the recording ends whole
  // and the renderer notes its size, the body is not known whole.
  header.recordedBody = 0;
  DWORD written = 0;
  if (!ours || SetFilePointer(file.get(), 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER ||
      !WriteFile(file.get(), &header, sizeof header, &written, nullptr) || written != sizeof header ||
      !SetEndOfFile(file.get())) {
    return INVALID_HANDLE_VALUE;
  }
  // The caller's now (the renderer's, once the escape hands it over).
  return file.release();
}
