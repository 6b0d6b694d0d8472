// What the previews take from the library around them: the image library,
// the model, the common display texts, the view-tip texts, the device
// library's printer picture and the Summary tooltips: what the library's
// attach loaded and bound, unless a test put its own in place.
#pragma once

#include <windows.h>

#include <vector>

#include "common/contracts/ddproc_funcs.h"
#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "dproc/uni/model/features/disp_str_table.h"

// Joins rows of the view-tip texts into the tooltip of one Summary cell; the
// watermark title (at most `titleChars`, maybe without a terminator) fills
// the rows that name it.
using PFN_SetPictureAreaToolTip = void (*)(HWND page, HWND tooltip, const RECT& area, const std::vector<int>& rows,
                                           const WCHAR* watermarkTitle, size_t titleChars);
using PFN_ClearPictureAreaToolTips = void (*)(HWND page, HWND tooltip);

struct VIEWSERVICES {
  HMODULE imageModule;  // ZEPLOR_R
  const DEVDESC* desc;  // null: the empty description
  const DEVOPTITEM* devOptionList;
  const DISPSTRTBL* property0;  // the common display-string table of the document pages
  size_t property0Rows;
  PFN_DrawPrinterView drawPrinterView;
  PFN_SetPictureAreaToolTip setPictureAreaToolTip;
  PFN_ClearPictureAreaToolTips clearPictureAreaToolTips;  // before a drawing's cells

  const DEVDESC& Desc() const { return DevDescOrEmpty(desc); }
};

const VIEWSERVICES& ViewServices();
// Puts `services` in place of the library's (null: the library's again).
void OverrideViewServices(const VIEWSERVICES* services);
