// Tips on the items of combo boxes: while a list is dropped, the reason an
// unavailable item is not available follows the highlight; a cancelled
// drop-down puts back the selection it started with. A second tip shows the
// full text of the highlighted item of the Finishing page's folding combo.
#pragma once

#include <windows.h>

#include <cstdint>

inline constexpr int kDoubleSidesCombo = 1286;
inline constexpr int kFoldingCombo = 1053;
inline constexpr UINT kComboTipTickMs = 100;

// The selection a drop-down started with, per the one combo box dropped.
struct COMBOSELKEEP {
  int saved = -1;
};
// One notification: answers the selection to put back (CBN_SELENDCANCEL
// with one saved), else -1.
int ComboSelKeepStep(COMBOSELKEEP& keep, int notification, int currentSelection);

// The option value of a combo item: for DoubleSides the item data is a row
// of its option table (checked to be one before it is read), for the others
// the data is the value; -1 when it is no such row.
int32_t ComboItemValue(int controlId, LPARAM itemData);

void CmnDlgComboTipProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ComboSelKeep(HWND dialog, WPARAM wParam, HWND control);
void CALLBACK ComboListTipTimerProc(HWND dialog, UINT message, UINT_PTR id, DWORD time);
// Installed on combo 1053 by the Finishing page; the replaced procedure is
// kept by SetComboListTipOriginal.
LRESULT CALLBACK ComboListTipWndProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam);
void SetComboListTipOriginal(WNDPROC original);
// The replaced procedure (null before the combo is subclassed).
WNDPROC ComboListTipOriginal();
// Destroys the item tip of the subclassed combo (its list closed).
void DestroyComboListTip();
void ShowComboItemTrackTip(HWND combo, HWND list, HWND tip);
// The reason tip while one is shown, else null.
HWND ComboReasonTipWindow();
