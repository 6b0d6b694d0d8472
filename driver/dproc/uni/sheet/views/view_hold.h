// Held values: while a page waits for the answer to a constraint question it
// keeps the previous value of the setting in the session's VIEWHOLD, and the
// previews draw that value instead of the record's.
#pragma once

#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"

// Writes every held slot of the paper view into the record.
void ApplyPaperViewHold(const VIEWHOLD& hold, OEMDEV& oem);

// The printer view's values: the record's, or the held ones.
struct PRINTERVIEWVALUES {
  int16_t inTray;
  int16_t outputTray;
  uint8_t centerStaple;
  uint8_t folding;
  uint8_t foldingOp;
};
PRINTERVIEWVALUES GetPrinterViewValues(const VIEWHOLD* hold, const OEMDEV& oem);

// Puts a record back as it was before the held values went in.
class ScopedViewHold {
 public:
  // Does nothing without a work area.
  ScopedViewHold(const SESSIONWORK* work, OEMDEV* oem);
  ~ScopedViewHold();
  ScopedViewHold(const ScopedViewHold&) = delete;
  ScopedViewHold& operator=(const ScopedViewHold&) = delete;

 private:
  OEMDEV* oem_;
  OEMDEV* saved_;
};
