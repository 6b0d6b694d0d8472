// The stamps' and copy protection's row of the sheet (page_rows.h).
#pragma once

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kStampsPageRow;

// What the stamps' stop icons read besides what every page gives: what the
// device prints by itself.
struct STAMPSTOPFACTS : STOPICONFACTS {
  bool deviceCopyProtect = false;
  bool deviceHeaderFooter = false;
  bool deviceDateTime = false;
  bool devicePageNumber = false;
  // Why the device's own stamps are unknown: 0 it answered (or was not
  // asked), 1 it did not answer, 2 it refused or answered nothing usable.
  int32_t deviceStampsUnread = 0;
};

void ApplyStampStopIcons(const STAMPSTOPFACTS& facts, const STOPICONPAGE& icons, STOPICONEFFECTS& effects);
