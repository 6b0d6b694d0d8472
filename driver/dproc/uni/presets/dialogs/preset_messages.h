// The message boxes of the preset dialogs: "MessageStr" rows (caption,
// text and an appended row used as a format with one text).
#pragma once

#include <windows.h>

#include "dproc/uni/sheet/dlgview/dlg_view.h"

inline constexpr int kPresetCaptionRow = 1;

int ShowPresetMessage(DlgView& view, int textRow, int extraRow, UINT style, const WCHAR* argument = nullptr,
                      int captionRow = kPresetCaptionRow);
