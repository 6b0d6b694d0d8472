// What one DevMode call of either plug-in asks of the printer and of the
// process it runs in, each asked once: the printer's and its driver's names,
// the user's per-printer key built from them and opened once, and the
// program's file name.
#pragma once

#include <windows.h>

#include <string>

#include "common/handles/handles.h"

class DevModeFacts {
 public:
  explicit DevModeFacts(HANDLE printer) : printer_(printer) {}
  DevModeFacts(const DevModeFacts&) = delete;
  DevModeFacts& operator=(const DevModeFacts&) = delete;

  HANDLE printer() const { return printer_; }
  // The user's key "Software\<vendor>\<driver>\<printer>" for the printer
  // (the name without its leading backslashes) in the calling user's own
  // hive, opened for reading; null when the names cannot be had or the key
  // is not there. Reading makes no key.
  HKEY UserPrinterKey();
  // File name and extension of the program, at most 15 characters.
  const WCHAR* ProgramName();
  // The program is the spreadsheet program (file "EXCEL.EXE", any case).
  bool ProgramIsExcel();
  // The program is the spooler ("spoolsv.exe", any case).
  bool ProgramIsSpooler();

 private:
  void ReadProgram();
  HANDLE printer_;
  bool keyAsked_ = false;
  RegKey key_;
  bool programRead_ = false;
  WCHAR program_[16] = {};
  bool excel_ = false;
};
