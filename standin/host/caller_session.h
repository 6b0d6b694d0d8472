// The session record an application outside the driver builds for the
// pages it shows: a document session with the sheet parameters it points
// at, and for a printer sheet a printer session (its parent that document
// session, or none for the caller's own printer sheet of kind byte 0), or
// the empty session.
#pragma once

#include <windows.h>

#include <string>

#include "common/host/oem_records.h"
#include "common/session/ui_session.h"

struct CallerSession {
  DOCSESSION doc{};
  PRNSESSION prn{};
  OEMUIPSPARAM sheet{};
  OEMCUIPPARAM commonUi{};
  DEVMODEW publicDm{};
  OEMDEV oem{};
  std::wstring printerName;
};

// The record of kind `kind` (document, printer, outside or empty) that a
// page's lParam points at; null for another kind.
void* BuildSession(const std::wstring& kind, HANDLE printer, CallerSession* s);
// The session's DEVOPTION and current OEMDEV; null for the empty session.
const DEVOPTION* SessionDevOption(const std::wstring& kind, const CallerSession& s);
OEMDEV* SessionOEMDev(const std::wstring& kind, CallerSession& s);
