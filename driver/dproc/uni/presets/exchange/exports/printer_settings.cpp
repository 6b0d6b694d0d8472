#include "dproc/uni/presets/exchange/exports/printer_settings.h"

#include <winspool.h>

#include <cstring>

#include "common/auth/auth_record.h"
#include "common/devaccess/printer_queue.h"
#include "common/files/file_name_check.h"
#include "common/oemdev/oemdev_locate.h"
#include "common/oemdev/oemdev_validate.h"
#include "dproc/uni/presets/exchange/exports/import_stage.h"
#include "dproc/uni/presets/exchange/exports/sprinst_result.h"
#include "dproc/uni/presets/exchange/text/file_bytes.h"
#include "dproc/uni/presets/exchange/text/refusal_note.h"

namespace {

constexpr size_t kEscapeHalf = 4096;

// The stored DEVMODE of level 9 (the user's) or 2 (the printer's), when it
// carries the private settings.
std::vector<BYTE> StoredDevMode(HANDLE printer, DWORD level) {
  std::vector<BYTE> info = ReadPrinterInfo(printer, level);
  if (info.empty()) return {};
  DEVMODEW* dm = level == 9 ? reinterpret_cast<PRINTER_INFO_9W*>(info.data())->pDevMode
                            : reinterpret_cast<PRINTER_INFO_2W*>(info.data())->pDevMode;
  if (dm == nullptr) return {};
  const size_t size = static_cast<size_t>(dm->dmSize) + dm->dmDriverExtra;
  std::vector<BYTE> copy(reinterpret_cast<const BYTE*>(dm), reinterpret_cast<const BYTE*>(dm) + size);
  return FindOEMDevPtr(reinterpret_cast<DEVMODEW*>(copy.data())) != nullptr ? copy : std::vector<BYTE>{};
}

}  // namespace

bool SetPrinterDevMode(HANDLE printer, DWORD level, DEVMODEW* dm) {
  // No DEVMODE stored here carries credentials: the printer's (level 8) is
  // every user's, and the user's own needs none, as every job and sheet
  // reads them from the user's store.
  ClearDevModeCredentials(dm);
  if (level == 9) {
    PRINTER_INFO_9W info{dm};
    return SetPrinterW(printer, 9, reinterpret_cast<BYTE*>(&info), 0) != FALSE;
  }
  PRINTER_INFO_8W info{dm};
  return SetPrinterW(printer, 8, reinterpret_cast<BYTE*>(&info), 0) != FALSE;
}

bool TakeSprinstName(const char* text, std::wstring* name, size_t longest) {
  name->clear();
  if (text == nullptr) return false;
  const size_t length = strnlen(text, kEscapeHalf);
  if (length == 0 || length == kEscapeHalf) return false;
  std::wstring wide;
  if (!DecodeAnsi(text, &wide) || wide.empty() || wide.size() > longest) return false;
  *name = wide;
  return true;
}

PrinterSettings::~PrinterSettings() {
  if (!devmode_.empty()) SecureZeroMemory(devmode_.data(), devmode_.size());
}

uint32_t PrinterSettings::Begin(const char* printerA, const char* pathA, uint32_t badPathCode, PrinterAccess access) {
  // Every entry point starts here: what an earlier call noted is not this
  // call's reason.
  BeginRefusalNote(nullptr);
  std::wstring printerName;
  if (!TakeSprinstName(printerA, &printerName)) return kSprinstPrinterOpen;
  // The path is taken whole, however long, so that a refusal says why.
  if (!TakeSprinstName(pathA, &path_, kEscapeHalf)) return badPathCode;
  // The path comes in the system's code page: a character of the name that
  // the code page lacks arrives as "?", which no file name holds (beyond
  // the "\\?\" that opens a long path). Another file must not be named in
  // its place, and the refusal says why.
  if (path_.find(L'?', path_.rfind(L"\\\\?\\", 0) == 0 ? 4 : 0) != std::wstring::npos) {
    NoteRefusal(nullptr, nullptr, 0,
                L"the file name holds a character the system's code page cannot carry (it arrives as \"?\"): "
                L"name the file with characters of that code page");
    return badPathCode;
  }
  if (const wchar_t* cause = FileNameFaultText(CheckFileName(path_.c_str()))) {
    NoteRefusal(nullptr, nullptr, 0, cause);
    return badPathCode;
  }
  if (uint32_t code = Open(printerName, access != PrinterAccess::Default, access == PrinterAccess::Administer)) return code;
  // An import that a process left half written is finished first: what is
  // read or written next is all of it.
  if (uint32_t code = FinishStagedImport(printer_.get(), name_)) return code;
  return LoadDevMode();
}

uint32_t PrinterSettings::Open(const std::wstring& printerName, bool administer, bool requireAdminister) {
  name_ = printerName;
  if (administer) {
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    if (OpenPrinterW(const_cast<WCHAR*>(name_.c_str()), printer_.out(), &all)) {
      admin_ = true;
      return kSprinstDone;
    }
    printer_.reset();
    if (requireAdminister) return kSprinstPrinterOpen;
  }
  if (!OpenPrinterW(const_cast<WCHAR*>(name_.c_str()), printer_.out(), nullptr)) {
    printer_.reset();
    return kSprinstPrinterOpen;
  }
  return kSprinstDone;
}

uint32_t PrinterSettings::LoadDevMode() {
  // The DEVMODEs stored for the user and for the printer, as the spooler
  // holds them now: a driver may keep its own copy for the life of the
  // process, which an import earlier in the same process did not change.
  devmode_ = StoredDevMode(printer_.get(), 9);
  if (devmode_.empty()) devmode_ = StoredDevMode(printer_.get(), 2);
  // Where none is stored with the private part, the driver's.
  WCHAR* name = const_cast<WCHAR*>(name_.c_str());
  const LONG size = devmode_.empty() ? DocumentPropertiesW(nullptr, printer_.get(), name, nullptr, nullptr, 0) : 0;
  if (size > 0) {
    try {
      devmode_.assign(static_cast<size_t>(size), 0);
    } catch (const std::bad_alloc&) {
      return kSprinstMemory;
    }
    if (DocumentPropertiesW(nullptr, printer_.get(), name, devmode(), nullptr, DM_OUT_BUFFER) != IDOK) devmode_.clear();
  }
  if (devmode_.empty()) return kSprinstDevMode;
  oem_ = FindOEMDevPtr(devmode());
  if (oem_ == nullptr) return kSprinstDevMode;
  SanitizeOEMDev(oem_);
  return kSprinstDone;
}

uint32_t PrinterSettings::StoreDevMode() {
  const std::vector<BYTE> before9 = StoredDevMode(printer_.get(), 9);
  if (!SetPrinterDevMode(printer_.get(), 9, devmode())) return kSprinstStore;
  if (admin_ && !SetPrinterDevMode(printer_.get(), 8, devmode())) {
    if (!before9.empty())
      SetPrinterDevMode(printer_.get(), 9, reinterpret_cast<DEVMODEW*>(const_cast<BYTE*>(before9.data())));
    return kSprinstStore;
  }
  return kSprinstDone;
}

bool ReadPrinterBytes(HANDLE printer, const WCHAR* value, void* data, DWORD size) {
  DWORD type = 0;
  DWORD needed = 0;
  const DWORD status =
      GetPrinterDataW(printer, const_cast<WCHAR*>(value), &type, static_cast<BYTE*>(data), size, &needed);
  if (status != ERROR_SUCCESS) {
    SetLastError(status);
    return false;
  }
  if (needed != size) {
    SetLastError(ERROR_INVALID_DATA);
    return false;
  }
  return true;
}

bool SnapshotPrinterValue(HANDLE printer, const WCHAR* value, std::vector<BYTE>* data, DWORD* type, bool* present) {
  data->clear();
  *present = false;
  DWORD needed = 0;
  DWORD status = GetPrinterDataW(printer, const_cast<WCHAR*>(value), type, nullptr, 0, &needed);
  if (status == ERROR_FILE_NOT_FOUND) return true;
  if (status != ERROR_MORE_DATA && status != ERROR_SUCCESS) return false;
  data->resize(needed);
  status = GetPrinterDataW(printer, const_cast<WCHAR*>(value), type, data->data(), needed, &needed);
  if (status != ERROR_SUCCESS) return false;
  data->resize(needed);
  *present = true;
  return true;
}

bool WritePrinterBytes(HANDLE printer, const WCHAR* value, DWORD type, const void* data, DWORD size) {
  const DWORD status = SetPrinterDataW(printer, const_cast<WCHAR*>(value), type,
                                       static_cast<BYTE*>(const_cast<void*>(data)), size);
  if (status != ERROR_SUCCESS) SetLastError(status);
  return status == ERROR_SUCCESS;
}
