// The Basic page's own pictures: the icons beside orientation, output size,
// collate and job offset that follow the settings, the information icon of
// the media type, and the images of the job-retention list.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"

// An image and its mask in the image library, drawn mask first (SRCAND),
// then image (SRCINVERT); 0, 0 for none.
struct MASKEDPAIR {
  int image;
  int mask;
};

inline bool operator==(const MASKEDPAIR& a, const MASKEDPAIR& b) { return a.image == b.image && a.mask == b.mask; }

// The picture an icon control of the page shows for the settings in `oem`;
// 0, 0 for a control that is not one of the page's icons.
MASKEDPAIR BasicIconPicture(int controlId, const OEMDEV& oem);
// The job-retention list's image of an option value (0 to 4).
MASKEDPAIR JobRetentionPicture(int32_t value);
// Laid over the image of a job-retention option the rules make unavailable.
inline constexpr MASKEDPAIR kUnavailableOverlay{779, 780};
// The height of a job-retention list item, in pixels: its images are 32 high.
inline constexpr UINT kJobRetentionItemHeight = 32;

// WM_DRAWITEM of the page's own pictures and its job-retention list; false
// for any other control.
// `work`: the session whose sheet shows the item (its constraint marks).
bool DrawBasicPageItem(const DRAWITEMSTRUCT* item, const OEMDEV* oem, const SESSIONWORK* work);
