// A hidden check for translators: with the printer data "ClipTest" set and
// left Shift, Ctrl and Alt held while Help is pressed, a page measures its
// controls' texts in their fonts and writes to the debugger output which
// texts do not fit.
#pragma once

#include <windows.h>

#include <string>

// Control kinds and the margins their decoration takes.
inline constexpr int kClipButton = 1;
inline constexpr int kClipStatic = 2;
inline constexpr int kClipCheck = 3;
// A group box's title, drawn in from its frame on both sides.
inline constexpr int kClipGroupBox = 5;
inline constexpr int kClipComboItem = 6;
inline constexpr int kClipListItem = 7;

int ClipTestMargin(int kind);
// The usable width for a control: 95 % of its width less the margins, and at
// least 4 pixels of slack.
int ClipTestLimit(int controlWidth, int margin, int extraMargin);
// The report line for one text, or empty when the mode reports only texts
// that do not fit and this one fits.
std::wstring ClipTestReport(int kind, const WCHAR* name, int controlWidth, int textWidth, int margin, int extraMargin,
                            const WCHAR* text, int mode);
// The report line for a text against the exact area it is drawn in (a
// wrapping hint area or label: its text wrapped at the area's width; a
// list-view cell: the text with the cell's margins): the extent it needs
// against the area's; empty when it fits and only misfits are asked.
std::wstring ClipTestAreaReport(const WCHAR* name, SIZE area, SIZE needed, const WCHAR* text, int mode);
std::wstring ClipTestBannerLine(const WCHAR* pageName, bool start);
// The narrowest width of the control in which its own text (mnemonic markers
// taken out) fits by the rule above, measured as a control of `kind`.
int ClipTestFitWidth(HWND dialog, HWND control, int kind);
// A control's text with its mnemonic markers taken out ("&&" is one '&').
std::wstring StripMnemonics(const std::wstring& text);

// The mode: 0 unless all three keys are held, then "ClipTest" of the
// printer (0 when it cannot be read).
int IsClipTestMode(HWND dialog, HANDLE printer);
void ClipTestBanner(const WCHAR* pageName, bool start);
void ClipTestControl(HWND dialog, int controlId, int kind, int mode);
// The same for a control given by its window (labels without an id of their own).
void ClipTestWindow(HWND dialog, HWND control, int kind, int mode);
void ClipTestComboControl(HWND dialog, int controlId, const WCHAR* name, int extraMargin, int mode);
void ClipTestListControl(HWND dialog, int controlId, const WCHAR* name, int extraMargin, int mode);
// A wrapping label or hint area: its whole text wrapped at its width must fit
// its height. `boxRoom` is what the control draws before its text (the box
// of a check box or radio button that wraps its text), which the text lacks.
void ClipTestWrappedText(HWND dialog, HWND control, int mode, int boxRoom = 0);
// A list view in report view: each column's heading and each item's text in
// that column must fit the column's width.
void ClipTestListViewColumns(HWND dialog, HWND control, int mode);
