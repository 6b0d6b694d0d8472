// The job's identity texts that the PJL values and the separator pages print:
// the user the job belongs to, the host name and the account number stored
// for the printer.
#pragma once

#include <windows.h>

#include <cstddef>

#include "common/facts/printer_data_reader.h"

inline constexpr size_t kJobUserNameChars = 260;
inline constexpr size_t kHostNameChars = 17;  // "Host", 16 characters and a zero

// What a separator page prints of the job; each text cut to its width less
// one byte and terminated, in the separator code page.
struct SEPARATORJOBINFO {
  char szUserName[81];
  char szHostName[17];
  char szAccountNumber[5];
};
static_assert(sizeof(SEPARATORJOBINFO) == 103);

// The owner of the print job (`GetJobW` level 2), at most 259 characters into
// the zero-filled output; 1 when a name was copied.
BOOL GetJobUserNameW(HANDLE printer, DWORD jobId, WCHAR out[kJobUserNameChars]);

// The calling user's name, or the job owner's when the caller is the system
// account ("system" or "SYSTEM") or has no name; 1 when a non-empty name was
// written in UTF-8 or in the system's ANSI code page, cut at a character
// boundary.
BOOL GetJobUserNameUtf8(HANDLE printer, DWORD jobId, char* out, size_t outSize);
BOOL GetJobUserNameAnsi(HANDLE printer, DWORD jobId, char* out, size_t outSize);

// Printer data "Host" (at most 16 characters; a longer value counts as
// absent) into the zero-filled output; 1 when it was read.
BOOL GetHostPrinterData(WCHAR out[kHostNameChars], const PrinterDataReader& data);

// "Host" in UTF-8 (kind 1) or the system's ANSI code page (kind 2); 1 when a
// non-empty name was written, 0 for any other kind.
BOOL GetHostNameText(const PrinterDataReader& data, size_t outSize, char* out, int kind);

// The three texts in `codePage` (the separator code page; CP_ACP when none
// was chosen). 1 only when all three were had; the others are filled all the
// same.
BOOL GetSeparatorJobInfo(SEPARATORJOBINFO* info, const PrinterDataReader& data, DWORD jobId, UINT codePage);
