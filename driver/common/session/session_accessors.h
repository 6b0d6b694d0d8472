// The only way pages, dialogs and the device library reach a session: each
// accessor takes the page context a window keeps (null allowed) and answers
// for a document session, a printer session (partly from its parent document
// session) or the empty session.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/session/ui_session.h"

// The settings the session's pages and dialogs edit: the sheet's record, a
// printer session's own, or on the empty session the record its caller
// handed with it (none for the driver's own empty session).
OEMDEV* GetCurOEMDev(PAGECONTEXT* context);
// The invalid handle value without a context or for a session of an unknown kind.
HANDLE GetCurPrinter(PAGECONTEXT* context);
// On the empty session, the printer its caller names with its settings record
// (the session has no printer handle of its own); null on every other session
// and on the driver's own empty session.
const WCHAR* GetEmptySessionPrinterName(PAGECONTEXT* context);
DWORD GetSheetFlags(PAGECONTEXT* context);
BOOL IsDocPermitted(PAGECONTEXT* context);
BOOL IsPrnPermitted(PAGECONTEXT* context);
BOOL IsJobSettingsMode(PAGECONTEXT* context);
DEVMODEW* GetCurPublicDM(PAGECONTEXT* context);
BOOL IsSessionChanged(PAGECONTEXT* context);
SESSIONWORK* GetSessionWork(PAGECONTEXT* context);
OEMDEV* GetScratchOEMDev(PAGECONTEXT* context);
DEVOPTION* GetCurDevOption(PAGECONTEXT* context);
PERPAGEWORK* GetPerPageWork(PAGECONTEXT* context);
// The document session that answers for the page's sheet: a document session
// itself, or a printer session's parent; null for the empty session.
DOCSESSION* GetSheetDocSession(PAGECONTEXT* context);
OEMDEV* GetSavedOEMDev(PAGECONTEXT* context);
int32_t GetApplyFlag(PAGECONTEXT* context);
// Stores the flag; a non-zero flag also snapshots the current OEMDEV into the saved one.
void SetApplyFlag(PAGECONTEXT* context, int32_t value);

// Refills the session's default slot on every call and returns it: the
// printer's "DefaultOEMDEV" when it is exactly one record long, else the
// library's built-in default (see SetSessionDefaults).
OEMDEV* GetDefaultOEMDev(PAGECONTEXT* context);
// 1 only when the printer data "DefaultOEMDEV" is exactly 10592 bytes (copied
// to `out` when given); 0 without a printer.
BOOL ReadDefaultOEMDev(HANDLE printer, OEMDEV* out);

// Tells the host's option callback of the document sheet to apply now, then
// marks a changed session as applied.
void SendApplyNow(PAGECONTEXT* context);

// What each library supplies for GetDefaultOEMDev's fallback.
struct SESSIONDEFAULTS {
  const OEMDEV* builtinDefault;                 // the library's built-in default record
  void (*refreshDefaultPaper)();                // writes the locale's paper into that record
  BOOL (*isMonoDriverPrinter)(HANDLE printer);  // the printer's driver is the monochrome one
};
// Each library sets these at attach and clears them (null) at detach.
void SetSessionDefaults(const SESSIONDEFAULTS* defaults);

// 1 when the context's session is the empty session (no sheet behind it).
BOOL IsEmptySession(PAGECONTEXT* context);

// The library-wide zeroed context whose session is the empty session; the
// context is cleared again on every call, the session keeps what was set in it.
PAGECONTEXT* GetEmptyPageContext();
