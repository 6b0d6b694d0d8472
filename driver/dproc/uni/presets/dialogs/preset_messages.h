// The message boxes of the preset dialogs: "MessageStr" rows (caption,
// text and an appended row used as a format with one text).
#pragma once

#include <windows.h>

#include <string>

#include "dproc/uni/sheet/dlgview/dlg_view.h"

inline constexpr int kPresetCaptionRow = 1;
// A preset file that cannot be read or is none for this driver; an import
// or an export that failed.
inline constexpr int kPresetFileUnreadableRow = 89, kPresetImportFailedRow = 242, kPresetExportFailedRow = 243;

int ShowPresetMessage(DlgView& view, int textRow, int extraRow, UINT style, const WCHAR* argument = nullptr,
                      int captionRow = kPresetCaptionRow);

// A window's title as the caption of a box it owns (at most 259 characters).
std::wstring WindowTitle(HWND window);
