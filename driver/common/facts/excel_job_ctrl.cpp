#include "common/facts/excel_job_ctrl.h"

#include "common/facts/printer_facts.h"
#include "common/facts/printer_reg_path.h"
#include "common/facts/user_reg_key.h"
#include "common/handles/handles.h"

namespace {

// The printer's per-user key, "Software\<vendor>\<driver>\<printer name>";
// empty when the printer's names cannot be asked.
std::wstring ExcelJobCtrlKeyPath(HANDLE printer, const WCHAR* vendor) {
  WCHAR driver[kDriverNameChars];
  WCHAR printerName[kDriverNameChars];
  if (vendor == nullptr || !QueryDriverName(printer, driver) ||
      !QueryPrinterName(printer, printerName, kDriverNameChars)) {
    return {};
  }
  return BuildUserPrinterKeyPath(vendor, driver, SkipLeadingBackslashes(printerName), nullptr);
}

}  // namespace

DWORD GetExcelJobCtrl(HANDLE printer, const WCHAR* vendor, DWORD defaultValue) {
  const std::wstring path = ExcelJobCtrlKeyPath(printer, vendor);
  if (path.empty()) return defaultValue;
  RegKey key;
  if (OpenUserRegKeyEx(path.c_str(), false, KEY_READ, key.out()) != ERROR_SUCCESS) return defaultValue;
  return ReadExcelJobCtrl(key.get(), defaultValue);
}

bool StoreExcelJobCtrl(HANDLE printer, const WCHAR* vendor, DWORD value) {
  const std::wstring path = ExcelJobCtrlKeyPath(printer, vendor);
  if (path.empty()) return false;
  RegKey key;
  if (OpenUserRegKeyEx(path.c_str(), true, KEY_SET_VALUE, key.out()) != ERROR_SUCCESS) return false;
  return RegSetValueExW(key.get(), L"ExcelJobCtrl", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                        sizeof value) == ERROR_SUCCESS;
}

DWORD ReadExcelJobCtrl(HKEY userPrinterKey, DWORD defaultValue) {
  if (userPrinterKey == nullptr) return defaultValue;
  DWORD value = 0;
  DWORD bytes = sizeof value;
  const LONG result = RegGetValueW(userPrinterKey, nullptr, L"ExcelJobCtrl", RRF_RT_REG_DWORD, nullptr, &value, &bytes);
  return result == ERROR_SUCCESS ? value : defaultValue;
}
