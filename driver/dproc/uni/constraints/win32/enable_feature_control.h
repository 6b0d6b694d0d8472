// Enabling a page's feature control the way the constraint pass left it.
#pragma once

#include <windows.h>

#include <cstdint>

// flag 0: disables the control and answers 0. Otherwise enables it (only
// while visible) unless the feature row of that control on that page (page
// id 0: any page) is disabled by a holding rule; a control without a row is
// enabled. Answers whether it was enabled.
int EnableFeatureControl(HWND window, int32_t pageId, int32_t controlId, int flag);

// The feature row of `controlId` on `pageId` (0: any page) is disabled by a
// holding rule.
bool IsDisabledByRules(int32_t pageId, int32_t controlId);
// As IsDisabledByRules, for a control that is the row's own or one of the
// companions greyed with it.
bool IsGreyedByRules(int32_t pageId, int32_t controlId);
