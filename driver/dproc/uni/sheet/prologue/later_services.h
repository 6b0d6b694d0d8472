// Services of the preset bar, the authentication check and the header and
// footer load, which belong to their own areas; the framework's versions here
// do nothing.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

// Preset bar: its share of every page message.
void EasySetBar_PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Preset bar: the host driver's own option items take the current settings
// (a preset applied, settings imported).
void PushSettingsToHostItems(HWND page, PAGECONTEXT* context);
// Preset bar: after a change by hand the settings' preset state is
// "changed" and the bar shows the untitled preset; with
// `onlyWhenPresetRestoresPaper` only when the preset it shows restores paper
// size and orientation.
void ResetPresetBar(HWND page, PAGECONTEXT* context, bool onlyWhenPresetRestoresPaper);
// The authentication warning when a document page opens (printer/auth/).
void CheckAuthenticationSetting(HWND page, WPARAM wParam, LPARAM lParam);
// Stamps: the device's header and footer presets read when a document page
// opens (once per session; marks/stamps/headerfooter/).
BOOL ConnectAndLoadHeaderFooter(HWND page, PAGECONTEXT* context);
