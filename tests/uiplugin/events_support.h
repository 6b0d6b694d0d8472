// The print processor's file in the spooler's print-processor folder, and
// the printer's print processor, for the event tests.
#pragma once

#include <windows.h>

#include <string>

std::wstring PrintProcessorOf(HANDLE printer);
void SetPrintProcessor(HANDLE printer, const wchar_t* processor);
bool PrintProcessorFileExists();
// Copies ZEPLOR_P.DLL from `from` into the print-processor folder and registers it.
bool InstallPrintProcessor(const std::wstring& from);
void RemoveInstalledPrintProcessor();
