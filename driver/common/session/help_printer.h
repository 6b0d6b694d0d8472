// The printer a page's or dialog's help hands to the clip test, for the length
// of a scope: the session's own printer, or on the empty session (no sheet
// and no printer handle behind it) the printer its caller names, opened for
// reading and closed again at the scope's end.
#pragma once

#include <windows.h>

#include "common/handles/printer_by_name.h"
#include "common/session/session_accessors.h"

class HelpPrinter {
 public:
  explicit HelpPrinter(PAGECONTEXT* context)
      : named_(GetEmptySessionPrinterName(context)), own_(GetCurPrinter(context)) {}
  HANDLE get() const { return named_.get() != nullptr ? named_.get() : own_; }

 private:
  PrinterByName named_;
  HANDLE own_;
};
