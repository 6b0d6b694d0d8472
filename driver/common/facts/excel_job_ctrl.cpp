#include "common/facts/excel_job_ctrl.h"

#include "common/facts/printer_facts.h"
#include "common/facts/printer_reg_path.h"
#include "common/facts/user_reg_key.h"
#include "common/handles/handles.h"

DWORD GetExcelJobCtrl(HANDLE printer, const WCHAR* vendor, DWORD defaultValue) {
  WCHAR driver[kDriverNameChars];
  WCHAR printerName[kDriverNameChars];
  if (vendor == nullptr || !QueryDriverName(printer, driver) ||
      !QueryPrinterName(printer, printerName, kDriverNameChars)) {
    return defaultValue;
  }
  const std::wstring path = BuildUserPrinterKeyPath(vendor, driver, SkipLeadingBackslashes(printerName), nullptr);
  RegKey key;
  if (OpenUserRegKeyEx(path.c_str(), false, KEY_READ, key.out()) != ERROR_SUCCESS) return defaultValue;
  return ReadExcelJobCtrl(key.get(), defaultValue);
}

DWORD ReadExcelJobCtrl(HKEY userPrinterKey, DWORD defaultValue) {
  if (userPrinterKey == nullptr) return defaultValue;
  DWORD value = 0;
  DWORD bytes = sizeof value;
  const LONG result = RegGetValueW(userPrinterKey, nullptr, L"ExcelJobCtrl", RRF_RT_REG_DWORD, nullptr, &value, &bytes);
  return result == ERROR_SUCCESS ? value : defaultValue;
}
