/*
 * Answers what a DevMode call asks about its printer and its process, and keeps each answer in the
 * object for later calls. UserPrinterKey works alone, from names to path to opened key. The
 * program questions share ReadProgram, which fills the name and the Excel flag in one pass.
 */
#include "common/plugin_devmode/devmode_facts.h"

#include <cwchar>

#include "common/facts/printer_facts.h"
#include "common/facts/printer_reg_path.h"
#include "common/facts/system_facts.h"
#include "common/facts/user_reg_key.h"
#include "common/facts/vendor_word.h"

HKEY DevModeFacts::UserPrinterKey() {
  if (keyAsked_) return key_.get();
  // Set before the attempt, so a failure is remembered too and later calls return null without
  // asking again.
  keyAsked_ = true;
  WCHAR driver[kDriverNameChars];
  WCHAR name[kDriverNameChars];
  if (!QueryDriverName(printer_, driver) || !QueryPrinterName(printer_, name, kDriverNameChars)) return nullptr;
  const std::wstring path = BuildUserPrinterKeyPath(GetVendorWord(), driver, SkipLeadingBackslashes(name), nullptr);
  if (OpenUserRegKeyEx(path.c_str(), false, KEY_READ, key_.out()) != ERROR_SUCCESS) key_.reset();
  return key_.get();
}

void DevModeFacts::ReadProgram() {
  if (programRead_) return;
  programRead_ = true;
  WCHAR path[520];
  const DWORD n = GetModuleFileNameW(nullptr, path, ARRAYSIZE(path));
  // A return equal to the buffer size means a cut path; the name then stays empty.
  if (n == 0 || n >= ARRAYSIZE(path)) return;
  excel_ = IsExcelImagePath(path);
  // The file name of a path that fits MAX_PATH, as the program name is
  // recorded in the private settings.
  if (n >= MAX_PATH) return;
  const WCHAR* file = path;
  for (const WCHAR* c = path; *c != L'\0'; ++c) {
    if (*c == L'\\' || *c == L'/') file = c + 1;
  }
  std::wcsncpy(program_, file, 15);
  program_[15] = L'\0';
}

const WCHAR* DevModeFacts::ProgramName() {
  ReadProgram();
  return program_;
}

bool DevModeFacts::ProgramIsExcel() {
  ReadProgram();
  return excel_;
}

bool DevModeFacts::ProgramIsSpooler() { return _wcsicmp(ProgramName(), L"spoolsv.exe") == 0; }
