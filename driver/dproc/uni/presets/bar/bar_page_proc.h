// The preset bar's share of every document page's messages, and its reset
// after a change by hand; the bar's row hands both to the sheet.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

void EasySetBar_PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// After a change by hand the settings' preset state is "changed" and the bar
// shows the untitled preset; with `onlyWhenPresetRestoresPaper` only when the
// preset it shows restores paper size and orientation.
void ResetPresetBar(HWND page, PAGECONTEXT* context, bool onlyWhenPresetRestoresPaper);
