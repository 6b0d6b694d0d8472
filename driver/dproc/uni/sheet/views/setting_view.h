// The preview pane (control 1235) of the pages: the printer view on the
// printer pages or while the view toggle is on, the quality view on the
// Quality pages, the paper view everywhere else.
#pragma once

#include <windows.h>

#include "dproc/uni/model/features/disp_str_table.h"
#include "common/session/ui_session.h"

inline constexpr int kViewToggleButton = 1130;
inline constexpr DWORD kViewFromSaved = 0x10000;  // draw from the saved record (a sub-dialog is open)

void DrawSettingView(int pageId, HWND window, HDC dc, const RECT* item, PAGECONTEXT* context, DWORD flags);

// Sets the caption of the view toggle to the view a press will show.
void SetViewToggleCaption(int pageId, HWND window, BOOL toggle);
// The text of that caption in the first `rows` rows of a display-string
// table (the key of 1130 compared with case); null when none.
const WCHAR* FindViewToggleText(const DISPSTRTBL* table, size_t rows, int pageId, BOOL toggle);
