// The printer pages' row of the sheet (page_rows.h).
#pragma once

#include <string>

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kPrinterPageRow;

// What the printer pages' stop icons read besides what every page gives.
struct PRINTERSTOPFACTS : STOPICONFACTS {
  bool deviceHostEmpty = true;         // the session knows no device address
  int32_t orbisline = 0;               // the device option record's value
  bool authDevOptionSelected = false;  // the device option list's selection is the authentication option
};

void ApplyPrinterStopIcons(const PRINTERSTOPFACTS& facts, const STOPICONPAGE& icons, STOPICONEFFECTS& effects);

// What the built-in hints of the printer pages and dialogs read besides what
// every page shows.
struct PRINTERHINTFACTS : HINTFACTS {
  bool userSettingOpen = false;  // the User Setting dialog opened for a secured job
  bool deviceHostEmpty = true;   // the session knows no device address to ask
  bool trayMediaFromDevice = false;  // the trays' paper is read from the device (Configure)
  int32_t deviceRead = 0;            // kDeviceRead*: what the session's last read of the device found
  std::wstring untaken{};            // the answers of the page's last read that no choice names, joined
  bool readNotStored = false;        // a read changed the options shown, not yet stored
};

// The built-in hint of printer page or dialog `pageId` (Configure and its
// variants, User Setting, User Defined Paper, Consumables).
int PrinterHintText(int pageId, const PRINTERHINTFACTS& facts, HINTLINES& lines);
