// Owner-drawn combo items of option lists, as both user-interface libraries
// draw them: the background in the colours of the item's state, a system
// icon before the text while the item's row is constrained, the item's
// text, and the focus rectangle.
#pragma once

#include <windows.h>

#include <string>

#include "common/features/option_item.h"

// The text of item `index` of combo box `combo`; empty when it has none.
std::wstring OwnerComboItemText(HWND combo, UINT index);

// The icon an item of `row` shows: the row's icon while `constrained`, none
// (0) otherwise or without a row.
int OptionRowIcon(const OPTIONITEM* row, bool constrained);

// Draws a combo item with the system icon `iconId` (0: none) before its
// text. The focus rectangle alone for ODA_FOCUS and for item -1; with the
// item otherwise while it has the focus and the combo the keyboard focus.
BOOL DrawOptionRowItem(const DRAWITEMSTRUCT* item, int iconId);

// An item whose data is an option row that carries its own mark (the row's
// `constrained` field): the row's icon while the mark is set. Item data of
// CB_ERR or null draws the text alone.
BOOL DrawOwnMarkOptionItem(const DRAWITEMSTRUCT* item);
