// The display texts of the stamp dialogs: each table ties controls to the
// key of their text in the device data file; the attach fills the texts,
// the dialog puts them into its controls when it opens. Rows without a
// control are texts the dialogs look up by key.
#pragma once

#include <windows.h>

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispHeaderFooterEdit[21];
extern DISPSTRTBL g_DispDateTimeFormat[5];
extern DISPSTRTBL g_DispDateTimePageEdit[16];

void LoadStampTexts(XQFHANDLE* file);

// The date, time and page dialog the model shows: 191 with its dialog type
// 2, else 2055.
int DateTimePageDialogId(int dateTimePageDlgType);

// The text of the row whose key is `key` (whole key, case-sensitive); the
// empty text when the table has none.
const WCHAR* StampTextOfKey(const DISPSTRTBL* table, const char* key);
