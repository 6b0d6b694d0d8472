// The windows of the stop icons and of tooltips: storing where each icon
// sits on its page, its tooltip window, drawing it shown or moving it out of
// sight, and the tools that carry reason texts.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class PageControls;
struct STOPICONINFO;

// Every tool: subclassing, id 0, tips up to 1024 pixels wide, shown at once
// and for 30 seconds.
inline constexpr int kTooltipMaxWidth = 1024;
inline constexpr int kTooltipAutoPopMs = 30000;

RECT GetDlgItemClientRect(HWND page, int controlId);
void StoreStopIconRect(HWND page);
HWND CreateToolTipWnd(HWND owner);
// Gives the page's stop icons one tooltip window: `shared` when given (a
// window the page's other tips use too), or a new one of their own.
void CreateStopIconToolWnds(HWND page, HWND shared = nullptr);
HWND RecreateStopIconToolWnd(HWND page, int iconId);
void ReqDrawStopInfoIcon(HWND page, int iconId, const DRAWITEMSTRUCT* item);
// Draws one icon row on its control: shown, moved to its place (when not
// there yet) and drawn, or moved out of sight.
void DrawStopIconRow(const STOPICONINFO& row, HWND control, const DRAWITEMSTRUCT* item);
void DrawStopInfoIcon(HWND control, int bitmap, int mask);
void DrawStopIconAt(HWND page, int controlId, const DRAWITEMSTRUCT* item, const RECT& rect, int show);
// Adds the icon rows' reasons as tools of their tooltip windows (the pass's end).
void SetStopIconToolTips(HWND page);
void SetStopIconToolTips(const PageControls& controls);
void SetControlToolTipRow(HWND control, HWND tooltip, int row);
void AddToolTipRect(HWND owner, HWND tooltip, const WCHAR* text, const RECT& rect);
// The reason of row `row` of a list its dialog draws itself, as a tip over
// the row's place in the list (`place`, the list's client coordinates), set
// as the row is drawn: an empty `text` takes the row's tip off, and a tip of
// another row that lay there (before the list scrolled) goes. The list's
// tooltip window is made with its first tip and owned by the dialog.
void SetListRowToolTip(HWND list, int row, const std::wstring& text, const RECT& place);
// That tooltip window; null while the list has had no tip.
HWND ListRowToolTipWnd(HWND list);
// The list's row tips go with their window (the dialog closes).
void DropListRowToolTips(HWND list);
// The Summary panel's tip over `rect` (relative to control 1123): the
// "ViewTipsStr" rows joined with CR LF; rows 151 and 152 take the watermark
// title (at most 31 characters) in their one "%s".
void SetPictureAreaToolTip(HWND page, HWND tooltip, const RECT& rect, const std::vector<int>& rows,
                           const WCHAR* watermarkTitle, size_t titleChars);
// Takes the Summary cells' tools of the drawing before off the page's tooltip
// window, so that a cell no longer drawn shows no tip.
void ClearPictureAreaToolTips(HWND page, HWND tooltip);
std::wstring PictureAreaTipText(const std::vector<int>& rows, const WCHAR* watermarkTitle, size_t titleChars);
