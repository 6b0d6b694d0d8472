/*
 * Keeps one number per user and printer in the registry. Finding and storing build the key path
 * the same way from the printer handle, so a stored value is found again under the same vendor;
 * ReadExcelJobCtrl skips that step and takes an open key. Reads end in ReadExcelJobCtrlValue,
 * whose bool result tells a stored 0 from no value.
 */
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
  // The path needs all three parts, so one missing name gives an empty path, which callers take as
  // failure before they touch the registry.
  if (vendor == nullptr || !QueryDriverName(printer, driver) ||
      !QueryPrinterName(printer, printerName, kDriverNameChars)) {
    return {};
  }
  return BuildUserPrinterKeyPath(vendor, driver, SkipLeadingBackslashes(printerName), nullptr);
}

// The value of an opened per-user key; false when it is missing or no
// 32-bit number.
bool ReadExcelJobCtrlValue(HKEY userPrinterKey, DWORD* value) {
  if (userPrinterKey == nullptr) return false;
  DWORD bytes = sizeof *value;
  // The type filter makes a value of another type fail instead of having its bytes taken as a
  // number.
  return RegGetValueW(userPrinterKey, nullptr, L"ExcelJobCtrl", RRF_RT_REG_DWORD, nullptr, value, &bytes) ==
         ERROR_SUCCESS;
}

}  // namespace

DWORD GetExcelJobCtrl(HANDLE printer, const WCHAR* vendor, DWORD defaultValue) {
  DWORD value = 0;
  return FindExcelJobCtrl(printer, vendor, &value) ? value : defaultValue;
}

bool FindExcelJobCtrl(HANDLE printer, const WCHAR* vendor, DWORD* value) {
  const std::wstring path = ExcelJobCtrlKeyPath(printer, vendor);
  if (path.empty()) return false;
  RegKey key;
  if (OpenUserRegKeyEx(path.c_str(), false, KEY_READ, key.out()) != ERROR_SUCCESS) return false;
  return ReadExcelJobCtrlValue(key.get(), value);
}

bool StoreExcelJobCtrl(HANDLE printer, const WCHAR* vendor, DWORD value) {
  const std::wstring path = ExcelJobCtrlKeyPath(printer, vendor);
  if (path.empty()) return false;
  RegKey key;
  // Storing passes true to have the key created and asks only for the right to set values.
  if (OpenUserRegKeyEx(path.c_str(), true, KEY_SET_VALUE, key.out()) != ERROR_SUCCESS) return false;
  return RegSetValueExW(key.get(), L"ExcelJobCtrl", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                        sizeof value) == ERROR_SUCCESS;
}

DWORD ReadExcelJobCtrl(HKEY userPrinterKey, DWORD defaultValue) {
  DWORD value = 0;
  return ReadExcelJobCtrlValue(userPrinterKey, &value) ? value : defaultValue;
}
