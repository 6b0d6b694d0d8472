// The texts of a Colour Setting dialog from the library's data file: the
// caption and every label, group box, check box, radio and profile button
// from "Dlg_ColorSetting", OK, Cancel, Default and Help from the common
// texts. A text the file lacks leaves the template's own.
#pragma once

#include <windows.h>

void ApplyColourTexts(HWND dialog, HMODULE library);
