// Facts about a printer that the settings model needs, read from the spooler
// and the registry. Every query answers 0 (false) when the printer's
// information cannot be read.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

inline constexpr DWORD kDriverNameChars = 260;

// While a scope lives on a thread, the spooler's records of its printer that
// the queries below read (the printer's level-1 and level-2 information, its
// driver's level-1 information) are asked for once and kept: one page message
// asks for them from many places, and each question costs the spooler a walk
// of the printer's registry key. Only the handle the scope names is kept, as
// that handle stays open while the scope lives; records of other handles are
// read every time. Scopes nest; a printer's records are kept by the innermost
// scope that names it.
class PrinterRecordsScope {
 public:
  explicit PrinterRecordsScope(HANDLE printer);
  ~PrinterRecordsScope();
  PrinterRecordsScope(const PrinterRecordsScope&) = delete;
  PrinterRecordsScope& operator=(const PrinterRecordsScope&) = delete;

  // The record kept under `kind` for `printer` in this thread's scopes, read
  // by `read` when no scope holds it yet; null when it cannot be read. A
  // record that cannot be read is not kept.
  static std::shared_ptr<const BYTE[]> Find(HANDLE printer, int kind,
                                           std::shared_ptr<const BYTE[]> (*read)(HANDLE printer, int kind));

 private:
  HANDLE printer_;
  std::map<int, std::shared_ptr<const BYTE[]>> records_;
  PrinterRecordsScope* outer_;
};

// The printer's name (level-1 information) into `name`; its last slot is set
// to 0 first. 0 when it cannot be read or has `capacity` characters or more
// (a cut name would name another printer).
BOOL QueryPrinterName(HANDLE printer, WCHAR* name, DWORD capacity);

// The printer's driver name (level-1 driver information), at most 259
// characters, into a zeroed 260-character buffer.
BOOL QueryDriverName(HANDLE printer, WCHAR* name);

// The queue accepts RAW data only (PRINTER_ATTRIBUTE_RAW_ONLY).
BOOL IsPrinterRawOnly(HANDLE printer);

// The printer's ports (a pooled printer's separated by commas) and its
// attributes, from its level-2 information. 0 when it cannot be read.
BOOL QueryPrinterPort(HANDLE printer, std::wstring* port, DWORD* attributes);

// The driver name of the printer's level-2 information; empty when it cannot
// be read.
std::wstring QueryPrinterDriverName(HANDLE printer);

// The name under which the system lists a printer's key: backslashes become
// commas ("\\server\queue" gives ",,server,queue").
std::wstring PrinterKeyName(const WCHAR* printerName);

// The path of a local printer's key below HKEY_LOCAL_MACHINE.
std::wstring LocalPrinterKeyPath(const WCHAR* printerName);

// 1 when the system has no key for the printer under
// HKLM\System\CurrentControlSet\Control\Print\Printers (the printer is a
// connection to a server's printer); 0 when it has one, when the key cannot
// be opened for another reason, or when the printer cannot be read.
BOOL IsPrinterKeyMissing(HANDLE printer);
