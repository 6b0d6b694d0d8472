// The items of a combo box listing settings the device may hold (its
// header and footer presets): the row's name, after "*" when the device
// reported it registered, with the row's icon while the rules mark it
// unavailable.
#pragma once

#include <windows.h>

// Draws one item whose data is its OPTIONITEM145 row; TRUE when drawn.
BOOL DrawDeviceSettingItem(HWND dialog, const DRAWITEMSTRUCT* item);
