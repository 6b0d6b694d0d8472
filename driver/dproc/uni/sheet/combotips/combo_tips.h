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

// The option value of a combo item. The items of a feature control's list
// stand for the feature's options (constraints/list_item_rows.h: its rows,
// or a dialog's own rows or plain values of the same values; data is read
// only once known; -1 when it stands for none); other lists hold the value
// itself.
int32_t ComboItemValue(int controlId, LPARAM itemData);

void CmnDlgComboTipProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ComboSelKeep(HWND dialog, WPARAM wParam, HWND control);
void CALLBACK ComboListTipTimerProc(HWND dialog, UINT message, UINT_PTR id, DWORD time);
// Installed on combo 1053 by the Finishing page. Each subclassed combo keeps
// its replaced procedure and its item tip with its own window, so two sheets
// open in one process never share them.
LRESULT CALLBACK ComboListTipWndProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam);
// Subclasses `combo` once (again does nothing).
void SubclassComboListTip(HWND combo);
// Puts the combo's own procedure back and destroys its item tip.
void RestoreComboListTip(HWND combo);
bool IsComboListTipSubclassed(HWND combo);
// Destroys the item tip of the subclassed combo (its list closed).
void DestroyComboListTip(HWND combo);
void ShowComboItemTrackTip(HWND combo, HWND list, HWND tip);
// The reason tip while one is shown, else null.
HWND ComboReasonTipWindow();
