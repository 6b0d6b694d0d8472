// Display-text tables of the preset dialogs, filled from the model's data at
// attach and put into each dialog when it opens.
#pragma once

#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispSaveEasySet[];
extern DISPSTRTBL g_DispEditEasySet[];
extern DISPSTRTBL g_DispEasySetOpt[];
extern DISPSTRTBL g_DispImportEasySet[];
extern DISPSTRTBL g_DispExportEasySet[];

// The file dialog's filter of a preset file import (mode 1) or export
// (mode 0), with "|" between its parts; read whole from the model's data,
// as filters are longer than a table row's text.
inline constexpr size_t kEasySetFilterChars = 261;
const WCHAR* EasySetFileFilter(int mode);
// The display table of the import (mode 1) or export (mode 0) file dialog.
const DISPSTRTBL* EasySetFileTexts(int mode);

// Puts a preset dialog's texts into it: the pages' common table first (OK,
// Cancel, Default, Help), then the dialog's own table over it.
void ApplyPresetDialogTexts(HWND dialog, const DISPSTRTBL* table);

// The text of the table's row with that key; null when the row is missing
// or empty.
const WCHAR* DispRowText(const DISPSTRTBL* table, const char* key);

// The device data load's step of the preset dialogs.
struct DEVICEDATAREAD;
void LoadPresetDialogTexts(const DEVICEDATAREAD& data);
