// The Basic page's and the paper dialogs' row of the sheet (page_rows.h).
#pragma once

#include <string>

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kPaperPageRow;

// The stop icons of the Basic page and the paper dialogs read besides what
// every page gives.
struct PAPERSTOPFACTS : STOPICONFACTS {
  int32_t customPaperEntries = 0;  // the custom paper list
  int16_t droppedTray = 0;         // the kept tray the printer lacks, which the rules replaced (0: none)
  std::wstring droppedTrayName;    // its name in the tray list, empty when the model names it not
};

void ApplyPaperStopIcons(const PAPERSTOPFACTS& facts, const STOPICONPAGE& icons, STOPICONEFFECTS& effects);

// What the built-in hints of the custom paper dialogs read besides what
// every page shows.
struct PAPERHINTFACTS : HINTFACTS {
  int32_t customPaperCount = 0;  // entries of the session's custom papers
  bool paperNameEmpty = false;   // the paper name field
};

// The built-in hint of the Basic page and of paper dialog `pageId` (Custom
// Paper Setting and its list).
int PaperHintText(int pageId, const PAPERHINTFACTS& facts, HINTLINES& lines);
