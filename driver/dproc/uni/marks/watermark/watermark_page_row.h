// The Watermark / Overlay page's and its dialogs' row of the sheet
// (page_rows.h).
#pragma once

#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"
#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kWatermarkPageRow;

// What the stop icons of the Watermark / Overlay page and its dialogs read
// besides what every page gives.
struct WATERMARKSTOPFACTS : STOPICONFACTS {
  // The Edit Watermark dialog's list while it is open, else the session's.
  int32_t sharedWatermarks = 0;
  int32_t personalWatermarks = 0;
  bool watermarkSharingOn = false;
  // The Edit Watermark dialog's list: its selection, and the item at the
  // edited position (wWmkListPos).
  bool watermarkSelected = false;
  bool selectedWatermarkKeywordEmpty = false;
  bool watermarkAtOptionFirstIsOne = false;  // that item is in the shared list
  bool watermarkAtOptionKeywordEmpty = false;
  // The page's watermark list: its selection and the order row chosen.
  bool pageWatermarkSelected = false;
  bool pageWatermarkKeywordEmpty = false;  // not one of the model's own
  bool pageWatermarkShared = false;
  bool overlayDataMissing = false;  // no overlay form list open, or none to choose
};

// The hint areas of the overlay form management dialogs: the list's when the
// dialog opens, the name field's after an edit.
inline constexpr int kFormListHints = 2516;
inline constexpr int kFormNameHints = 2517;

void ApplyWatermarkStopIcons(const WATERMARKSTOPFACTS& facts, const STOPICONPAGE& icons, STOPICONEFFECTS& effects);

// The facts of the watermark lists of `view` (the page's list or the Edit
// Watermark dialog's, whichever it holds) and of the session.
void CollectWatermarkListFacts(const DlgView& view, const SESSIONWORK* work, const OEMDEV* oem,
                               WATERMARKSTOPFACTS& facts);

// What the built-in hints of the overlay form management dialogs read
// besides what every page shows.
struct FORMHINTFACTS : HINTFACTS {
  bool formListHasItems = false;  // the form list
  bool formNameEmpty = false;     // the name field
  bool formNameIsNew = false;     // no other form has the name
};

// The built-in hint of overlay form dialog `pageId`.
int FormHintText(int pageId, const FORMHINTFACTS& facts, HINTLINES& lines);
