// Help topics of the controls every document page shares: the pictures
// column, the hint area, the preset bar, the printer's web page and the view
// toggle. A page's table lists its own controls and ends with these rows.
#pragma once

#include <windows.h>

#include "common/resid/control_ids.h"

// A control that takes no help.
inline constexpr DWORD kNoHelpTopic = static_cast<DWORD>(-1);

// The shared rows and the (0, 0) that ends a help table.
#define DOC_PAGE_SHARED_HELP_IDS                                                                                    \
  1199, kNoHelpTopic, IDC_PREVIEW, kNoHelpTopic, IDC_SUMMARY, kNoHelpTopic, 1069, kNoHelpTopic, 1135, kNoHelpTopic, \
      1074, kNoHelpTopic, IDC_HINT_ICON, kNoHelpTopic, IDC_HINT_TEXT, kNoHelpTopic, 1131, 9570, 1132, 9570, 1133,   \
      9580, 1134, 9590, IDC_DEVICE_WEB_PAGE, 9520, IDC_VIEW_TOGGLE, 11000, 0, 0
