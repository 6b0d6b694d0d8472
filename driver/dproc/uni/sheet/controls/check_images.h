// The three check-state pictures (unchecked, checked, unavailable) of the
// lists that show a state per row.
#pragma once

#include <windows.h>
#include <commctrl.h>

// An image list of three 15 x 15 masked images cut from the image library's
// 15 x 45 strip and its mask; without images when either bitmap is missing.
HIMAGELIST CreateCheckImageList(HMODULE imageModule);
