/*
 * Prepares a printer at its first set-up and offers the smaller printer reads and writes that go
 * with it. CUI_InitPrinterData drives the set-up: it works on a private copy of the built-in
 * DEVOPTION, lets the device's answers and key change it, stores it as "DevOption" and then
 * selects the print processor. "InitializeData", read by CUI_IsDataInitialized and set by
 * CUI_SetDataInitialized, records that this was done; CUI_InitPrinterData does not set it, so its
 * caller must.
 */
#include "cpsui/normal/events/printer_setup.h"

#include <winspool.h>

#include <cstring>
#include <cwchar>
#include <memory>
#include <utility>
#include <vector>

#include "common/auth/auth_record.h"
#include "common/handles/handles.h"
#include "common/contracts/dproc_funcs.h"
#include "cpsui/normal/attach/module.h"
#include "common/devaccess/printer_queue.h"
#include "cpsui/normal/events/device_options.h"
#include "cpsui/normal/events/encryption_key.h"
#include "common/facts/system_facts.h"
#include "common/loader/sibling_path.h"
#include "common/oemdev/oemdev_locate.h"
#include "common/plugin_devmode/collate_state.h"
#include "common/plugin_devmode/printer_values.h"

namespace {

constexpr WCHAR kUserModeDriver[] = L"TARVEX_Y.dll";

// Watermarks, presets and the printer's key material from ZEPLOR_U, each
// when its export exists.
void RunLibrarySetUp(const WCHAR* printerName, HANDLE printer) {
  const ModuleHandle library(LoadSiblingLibrary(CuiModule(), L"ZEPLOR_U.DLL"));
  if (!library) return;
  if (auto fn = ZEPLOR_BIND_DPROC(library.get(), Prc_RegDefWMarkW)) fn(printerName);
  if (auto fn = ZEPLOR_BIND_DPROC(library.get(), SetEasySetPreset)) fn(printerName);
  if (auto fn = ZEPLOR_BIND_DPROC(library.get(), SetUIAesKeyInfo)) fn(printer);
}

// The device's encryption key into the default DEVOPTION, when the model uses
// one and ZEPLOR_U can ask the device for it.
void StoreDefaultDeviceKey(HANDLE printer, const PluginModel& model, DEVOPTION* defaults) {
  if (CuiDevDesc().sw(DevSwitch::EncryptionKey) == 0 || defaults->AutoAcquisition == 0) return;
  const ModuleHandle library(LoadSiblingLibrary(CuiModule(), L"ZEPLOR_U.DLL"));
  if (!library) return;
  // The model is const, while the fetch takes a writable OEMDEV, so it gets a heap copy of its
  // own.
  auto oem = std::make_unique<OEMDEV>(model.defaultOEMDev);
  FetchDeviceKey(library.get(), printer, defaults, oem.get());
}

}  // namespace

BOOL CUI_GetPrinterName(HANDLE printer, WCHAR (&name)[260]) {
  std::memset(name, 0, sizeof name);
  std::vector<BYTE> info = ReadPrinterInfo(printer, 1);
  if (info.empty()) return FALSE;
  const auto* p1 = reinterpret_cast<const PRINTER_INFO_1W*>(info.data());
  if (p1->pName == nullptr) return FALSE;
  // At most 259 characters go into the zeroed buffer, so the last element stays the terminator; a
  // 300-character name is cut to 259.
  std::wcsncpy(name, p1->pName, 259);
  return TRUE;
}

BOOL CUI_IsDataInitialized(HANDLE* printer) {
  // The caller's handle is taken over and closed here.
  const PrinterHandle owned(std::exchange(*printer, nullptr));
  BOOL initialised = TRUE;
  DWORD value = 0;
  DWORD type = 0;
  DWORD needed = 0;
  DWORD status = GetPrinterDataW(owned.get(), const_cast<LPWSTR>(L"InitializeData"), &type,
                                 reinterpret_cast<BYTE*>(&value), sizeof value, &needed);
  // Example: on a new printer the value is missing, 0 is written, the second read gives needed 4
  // and value 0, and the answer is FALSE. If the write fails, status stays ERROR_FILE_NOT_FOUND
  // and the answer stays TRUE.
  if (status == ERROR_FILE_NOT_FOUND) {
    if (WritePrinterDword(owned.get(), L"InitializeData", 0)) {
      status = GetPrinterDataW(owned.get(), const_cast<LPWSTR>(L"InitializeData"), &type,
                               reinterpret_cast<BYTE*>(&value), sizeof value, &needed);
    }
  }
  if (status == ERROR_SUCCESS && needed == sizeof value) initialised = value != 0;
  return initialised;
}

BOOL CUI_SetDataInitialized(const WCHAR* printerName) {
  PrinterHandle printer(OpenPrinterForSetup(printerName));
  if (!printer) return FALSE;
  return WritePrinterDword(printer.get(), L"InitializeData", 1);
}

BOOL CUI_EnsureDefaultDevMode(HANDLE printer) {
  std::vector<BYTE> info = ReadPrinterInfo(printer, 8);
  if (info.empty()) return FALSE;
  auto* p8 = reinterpret_cast<PRINTER_INFO_8W*>(info.data());
  if (p8->pDevMode != nullptr) return TRUE;
  WCHAR name[260];
  if (!CUI_GetPrinterName(printer, name)) return FALSE;
  // Mode 0 without buffers only asks for the size, which covers the driver's private bytes too;
  // sizeof(DEVMODEW) would be too small.
  LONG size = DocumentPropertiesW(nullptr, printer, name, nullptr, nullptr, 0);
  if (size <= 0) return FALSE;
  std::vector<BYTE> devmode(size);
  if (DocumentPropertiesW(nullptr, printer, name, reinterpret_cast<DEVMODEW*>(devmode.data()), nullptr,
                          DM_OUT_BUFFER) != IDOK) {
    return FALSE;
  }
  // Every user's default.
  ClearDevModeCredentials(reinterpret_cast<DEVMODEW*>(devmode.data()));
  PRINTER_INFO_8W update{reinterpret_cast<DEVMODEW*>(devmode.data())};
  return SetPrinterW(printer, 8, reinterpret_cast<BYTE*>(&update), 0);
}

BOOL CUI_GetPrinterOEMDevMode(HANDLE printer, OEMDEV* out) {
  std::vector<BYTE> info = ReadPrinterInfo(printer, 2);
  if (info.empty()) return FALSE;
  DEVMODEW* dm = reinterpret_cast<PRINTER_INFO_2W*>(info.data())->pDevMode;
  if (dm == nullptr) return FALSE;
  // The private bytes are searched within dmDriverExtra only.
  OEMDEV* found = FindOEMDevPtr(dm);
  if (found == nullptr) return FALSE;
  // found points into info, which is freed on return, so the record is copied out.
  std::memcpy(out, found, sizeof *out);
  return TRUE;
}

bool PrintProcessorFilePath(WCHAR (&path)[MAX_PATH]) {
  path[0] = L'\0';
  WCHAR folder[260];
  DWORD needed = 0;
  if (!GetPrintProcessorDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &needed)) {
    return false;
  }
  int n = _snwprintf(path, MAX_PATH, L"%ls\\%ls", folder, kPrintProcessorFile);
  // _snwprintf leaves no terminator when the text fills the buffer. A 250-character folder, the
  // backslash and the 12-character file name make 263, over the 260 available, so the path is
  // emptied rather than left cut off.
  if (n <= 0 || n >= MAX_PATH) {
    path[0] = L'\0';
    return false;
  }
  return true;
}

HRESULT SetDriverPrintProcessor(HANDLE printer) {
  WCHAR file[MAX_PATH];
  if (!PrintProcessorFilePath(file) || GetFileAttributesW(file) == INVALID_FILE_ATTRIBUTES) return S_FALSE;
  std::vector<BYTE> info = ReadPrinterInfo(printer, 2);
  if (info.empty()) return E_FAIL;
  auto* p2 = reinterpret_cast<PRINTER_INFO_2W*>(info.data());
  // Level 2 writes the whole record back, so it is read first and only two fields are changed. The
  // other strings lie inside info, which must live until SetPrinterW returns.
  p2->pPrintProcessor = const_cast<LPWSTR>(kPrintProcessorName);
  // The security descriptor is left as it is.
  p2->pSecurityDescriptor = nullptr;
  return SetPrinterW(printer, 2, info.data(), 0) ? S_OK : E_FAIL;
}

void CUI_InitPrinterData(const WCHAR* printerName) {
  PrinterHandle owned(OpenPrinterForSetup(printerName));
  if (!owned) return;
  HANDLE printer = owned.get();
  const PluginModel& model = CuiModel();
  // This printer's own copy of the built-in options: the device's answers
  // and key are this printer's and must not reach the next printer set up
  // in this process.
  auto defaults = std::make_unique<DEVOPTION>(*CuiDefaultDevOption());
  CUI_RefreshDevOption(printerName, defaults.get());
  // The printer's key material is made first, so the device key is
  // enciphered with what will decipher it later.
  RunLibrarySetUp(printerName, printer);
  StoreDefaultDeviceKey(printer, model, defaults.get());
  // Worked out after the refresh, so that options the device reported count here and not just the
  // built-in ones.
  WritePrinterDword(printer, L"LDCol", GetDeviceCollateState(CuiDevDesc(), model.optionList, defaults.get()));
  SetPrinterDataW(printer, const_cast<LPWSTR>(L"SPLUserModePrinterDriver"), REG_SZ,
                  reinterpret_cast<BYTE*>(const_cast<WCHAR*>(kUserModeDriver)), sizeof kUserModeDriver);
  // Comes after the key step so that the stored record holds the device key; it replaces any
  // "DevOption" the refresh wrote earlier.
  SetPrinterDataW(printer, const_cast<LPWSTR>(L"DevOption"), REG_BINARY, reinterpret_cast<BYTE*>(defaults.get()),
                  sizeof *defaults);
  if (GetOSVersionClass() >= kOs2000) SetDriverPrintProcessor(printer);
}

HANDLE OpenPrinterForSetup(const WCHAR* name) {
  // Without these defaults the handle would carry only the right to print, and the later
  // SetPrinterW and SetPrinterDataW calls would be denied. An account that may not administer the
  // printer gets null. The caller closes the handle.
  PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE printer = nullptr;
  return OpenPrinterW(const_cast<LPWSTR>(name), &printer, &defaults) ? printer : nullptr;
}
