// What Save Easy Set and Edit Easy Set share around their own controls: the
// stop icons with their tooltips, the constraint pass's tooltip, the hint
// area, the owner-drawn icons and help.
#pragma once

#include <windows.h>

#include "dproc/uni/sheet/dialogs/model_hook.h"

inline constexpr int kPresetHintIcon = 1015;
inline constexpr int kPresetIconCombo = 1903;

// The stop icons' tooltips and places and the constraint tooltip, made once
// when the dialog opens.
void InitPresetDialogFrame(HWND dialog);
// The constraint pass over the dialog (0: all of it), which sets the stop
// icons and the hint rows, then the hint area of the template.
void RefreshPresetDialogMarks(HWND dialog, WORD changedControl, int templateId);
// Draws the hint icon, a stop icon or an icon list item; false for another control.
bool DrawPresetDialogItem(HWND dialog, const DRAWITEMSTRUCT* item);
// The icon list's items are as tall as an icon.
bool MeasurePresetDialogItem(MEASUREITEMSTRUCT* item);
// Help, F1 and the context menu with the dialog's topics; true when the
// message was one of them.
bool AnswerPresetDialogHelp(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const DWORD* helpIds,
                            DWORD topic);
