// The Watermark / Overlay page's and its dialogs' row of the sheet
// (page_rows.h).
#pragma once

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kWatermarkPageRow;

// What the stop icons of the Watermark / Overlay page and its dialogs read
// besides what every page gives. The watermark and form list items are not
// read for the page: they count as none.
struct WATERMARKSTOPFACTS : STOPICONFACTS {
  int32_t sharedWatermarks = 0;
  int32_t personalWatermarks = 0;
  bool watermarkSharingOn = false;
  bool watermarkSelected = false;  // the watermark list
  bool selectedWatermarkKeywordEmpty = false;
  bool watermarkAtOptionFirstIsOne = false;  // item at the Watermark_op index: its first int32 is 1
  bool watermarkAtOptionKeywordEmpty = false;
  bool formListSelected = false;             // the form list
  bool formAtSelectionKeywordEmpty = false;  // the watermark list's item at that index
  bool formSharedMark = false;               // the form list item's shared mark
  bool overlayDataMissing = false;           // no overlay form list open, or none to choose
};

void ApplyWatermarkStopIcons(const WATERMARKSTOPFACTS& facts, const STOPICONPAGE& icons, STOPICONEFFECTS& effects);

// What the built-in hints of the overlay form management dialogs read
// besides what every page shows.
struct FORMHINTFACTS : HINTFACTS {
  bool formListHasItems = false;  // the form list
  bool formNameEmpty = false;     // the name field
  bool formNameIsNew = false;     // no other form has the name
};

// The built-in hint of overlay form dialog `pageId`.
int FormHintText(int pageId, const FORMHINTFACTS& facts, HINTLINES& lines);
