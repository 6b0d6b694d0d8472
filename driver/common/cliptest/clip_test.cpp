/*
 * Measures the texts of dialog controls in their own fonts, compares each extent with the room the
 * control leaves, and sends the resulting lines to the debugger output. IsClipTestMode yields the
 * mode, which the caller hands on to the measuring functions; nothing is kept between calls.
 * Single controls and combo or list items go through ClipTestLimit and ClipTestReport, which hold
 * some slack back, while wrapped text and list-view columns go through ClipTestAreaReport, which
 * compares exact sizes. Under a misfits-only mode both reports return an empty string for a text
 * that fits, and Write drops it.
 */
#include "common/cliptest/clip_test.h"

#include <commctrl.h>
#include <winspool.h>

#include <cwchar>
#include <vector>

#include "common/controls/window_text.h"
#include "common/handles/handles.h"

namespace {

constexpr int kItemMargin = 23;
constexpr int kListViewCellMargin = 12;
constexpr int kMinimumSlack = 4;
constexpr size_t kTextChars = 255;

// Mode 4 is in both sets: it reports only misfits, and with their measurements. A mode in neither
// set, such as 1, gives a short line for every text measured.
bool ReportsOnlyMisfits(int mode) { return mode == 2 || mode == 4; }
bool Detailed(int mode) { return mode == 3 || mode == 4; }

std::wstring Format(const WCHAR* format, ...) {
  std::vector<WCHAR> buffer(2048);
  va_list args;
  va_start(args, format);
  const int n = vswprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  // vswprintf returns a negative number when the result does not fit the 2048 characters, so an
  // overlong line becomes empty rather than cut. Callers in this file shorten control texts to 255
  // characters first.
  return n < 0 ? std::wstring() : std::wstring(buffer.data(), static_cast<size_t>(n));
}

// The extent of `text` in the control's font on the dialog's device context.
int TextWidth(HWND dialog, HWND control, const std::wstring& text) {
  const WindowDc dcOwner(dialog);
  HDC dc = dcOwner.get();
  if (dc == nullptr) return 0;
  // A null answer means the control uses the system font; the text is then measured in whatever
  // font the device context already holds.
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  if (old != nullptr) SelectObject(dc, old);
  return extent.cx;
}

int WindowWidth(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  return r.right - r.left;
}

void Write(const std::wstring& line) {
  if (!line.empty()) OutputDebugStringW(line.c_str());
}

// Password edits never have their text read for the report.
bool IsPasswordEdit(HWND control) {
  WCHAR name[16] = {};
  GetClassNameW(control, name, ARRAYSIZE(name));
  // A class name longer than the buffer arrives cut to 15 characters, which still cannot equal
  // "Edit".
  return CompareStringOrdinal(name, -1, L"Edit", -1, TRUE) == CSTR_EQUAL &&
         (GetWindowLongW(control, GWL_STYLE) & ES_PASSWORD) != 0;
}

void MeasureItems(HWND dialog, int controlId, const WCHAR* name, int extraMargin, int mode, int kind) {
  HWND control = GetDlgItem(dialog, controlId);
  if (control == nullptr || !IsWindowVisible(control)) return;
  const int width = WindowWidth(control);
  const int count = ItemCountOf(control);
  for (int i = 0; i < count; ++i) {
    std::wstring text = ItemTextAt(control, i);  // read by its length first
    // The cut comes before measuring, so for a longer item the width covers only its first 255
    // characters.
    if (text.size() > kTextChars) text.resize(kTextChars);
    Write(ClipTestReport(kind, name, width, TextWidth(dialog, control, text), ClipTestMargin(kind), extraMargin,
                         text.c_str(), mode));
  }
}

}  // namespace

// A kind without a case, kClipStatic among them, has no decoration and gets 0.
int ClipTestMargin(int kind) {
  switch (kind) {
    case kClipButton:
      return 10;
    case kClipCheck:
    case 4:
    case kClipGroupBox:
      return 18;
    case kClipComboItem:
    case kClipListItem:
      return kItemMargin;
    default:
      return 0;
  }
}

// Whichever rule leaves more slack wins. Width 100 with margin 10 leaves 90 usable, and 95 % of
// that is 85, so 85 stands. Width 60 leaves 50, where 95 % is 47 and the slack only 3, so the
// limit becomes 46. A control narrower than its margins gives a negative limit.
int ClipTestLimit(int controlWidth, int margin, int extraMargin) {
  const int usable = controlWidth - margin - extraMargin;
  const int limit = usable * 95 / 100;
  return usable - limit < kMinimumSlack ? usable - kMinimumSlack : limit;
}

std::wstring ClipTestReport(int kind, const WCHAR* name, int controlWidth, int textWidth, int margin, int extraMargin,
                            const WCHAR* text, int mode) {
  const int limit = ClipTestLimit(controlWidth, margin, extraMargin);
  const bool fits = limit >= textWidth;
  if (fits && ReportsOnlyMisfits(mode)) return {};
  const WCHAR* status = fits ? L"Ok     " : L"Check!!";
  // Only item lines print the name, since many items share one control; other kinds are told apart
  // by their text alone.
  const bool item = kind == kClipComboItem || kind == kClipListItem;
  if (text == nullptr) text = L"";
  if (name == nullptr) name = L"";
  if (Detailed(mode)) {
    const WCHAR* tail = L"        #[DisplayWidth: %d, CharWidth: %d, Ctrl: %d, Mrgn: %d, MrgnAdd: %d]#\n";
    const std::wstring head = item ? Format(L"%ls   %ls -- \"%ls\"", status, name, text) : Format(L"%ls \"%ls\"", status, text);
    return head + Format(tail, limit, textWidth, controlWidth, margin, extraMargin);
  }
  return item ? Format(L"%ls   %ls -- \"%ls\"\n", status, name, text) : Format(L"%ls \"%ls\"\n", status, text);
}

std::wstring ClipTestAreaReport(const WCHAR* name, SIZE area, SIZE needed, const WCHAR* text, int mode) {
  const bool fits = needed.cx <= area.cx && needed.cy <= area.cy;
  if (fits && ReportsOnlyMisfits(mode)) return {};
  const WCHAR* status = fits ? L"Ok     " : L"Check!!";
  if (text == nullptr) text = L"";
  if (name == nullptr) name = L"";
  std::wstring line = Format(L"%ls   %ls -- \"%ls\"", status, name, text);
  if (Detailed(mode)) {
    line += Format(L"        #[Area: %d x %d, Needed: %d x %d]#", static_cast<int>(area.cx), static_cast<int>(area.cy),
                   static_cast<int>(needed.cx), static_cast<int>(needed.cy));
  }
  return line + L"\n";
}

std::wstring ClipTestBannerLine(const WCHAR* pageName, bool start) {
  return Format(start ? L"********** %ls Start  ********************\n" : L"********** %ls Finish ********************\n",
                pageName != nullptr ? pageName : L"");
}

// The search starts at the bare text plus margin and widens until the limit reaches the text. For
// a text of 50 and a margin of 10 it starts at 60, where the limit is 46, and stops at 64, where
// it is 50. It ends because the limit keeps growing with the width.
int ClipTestFitWidth(HWND dialog, HWND control, int kind) {
  const int text = TextWidth(dialog, control, StripMnemonics(WindowText(control)));
  const int margin = ClipTestMargin(kind);
  int width = text + margin;
  while (ClipTestLimit(width, margin, 0) < text) ++width;
  return width;
}

std::wstring StripMnemonics(const std::wstring& text) {
  std::wstring out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'&') {
      // A doubled marker yields one '&' and skips its partner. A single one is dropped, also at
      // the end of the text: "&Save && E&xit" becomes "Save & Exit".
      if (i + 1 < text.size() && text[i + 1] == L'&') {
        out.push_back(L'&');
        ++i;
      }
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

int IsClipTestMode(HWND, HANDLE printer) {
  BYTE keys[256] = {};
  if (!GetKeyboardState(keys)) return 0;
  // The high bit of a key's state means it is down; the low bit is only its toggle state. The
  // printer is not queried unless all three keys are held.
  if ((keys[VK_LSHIFT] & 0x80) == 0 || (keys[VK_LCONTROL] & 0x80) == 0 || (keys[VK_LMENU] & 0x80) == 0) return 0;
  DWORD type = 0;
  DWORD value = 0;
  DWORD needed = 0;
  WCHAR name[] = L"ClipTest";
  if (printer == nullptr || printer == INVALID_HANDLE_VALUE ||
      GetPrinterDataW(printer, name, &type, reinterpret_cast<BYTE*>(&value), sizeof(value), &needed) != ERROR_SUCCESS ||
      needed != sizeof(value)) {
    return 0;
  }
  return static_cast<int>(value);
}

void ClipTestBanner(const WCHAR* pageName, bool start) { Write(ClipTestBannerLine(pageName, start)); }

void ClipTestControl(HWND dialog, int controlId, int kind, int mode) {
  ClipTestWindow(dialog, GetDlgItem(dialog, controlId), kind, mode);
}

void ClipTestWindow(HWND dialog, HWND control, int kind, int mode) {
  // An id that GetDlgItem cannot find arrives from ClipTestControl as null and ends here.
  if (control == nullptr || !IsWindowVisible(control) || IsPasswordEdit(control)) return;
  std::wstring text = WindowText(control);
  if (text.size() > kTextChars) text.resize(kTextChars);
  text = StripMnemonics(text);
  Write(ClipTestReport(kind, nullptr, WindowWidth(control), TextWidth(dialog, control, text), ClipTestMargin(kind), 0,
                       text.c_str(), mode));
}

void ClipTestWrappedText(HWND, HWND control, int mode, int boxRoom) {
  if (control == nullptr || !IsWindowVisible(control)) return;
  std::wstring text = WindowText(control);
  if (text.empty()) return;
  // Without SS_NOPREFIX a label treats '&' as a marker, so measurement and report must both follow
  // the style.
  const bool prefix = (GetWindowLongW(control, GWL_STYLE) & SS_NOPREFIX) == 0;
  RECT client{};
  GetClientRect(control, &client);
  const WindowDc dcOwner(control);
  HDC dc = dcOwner.get();
  if (dc == nullptr) return;
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
  // Clamped to 0 when the box takes up the whole client width.
  const int width = client.right - client.left > boxRoom ? client.right - client.left - boxRoom : 0;
  RECT wrapped{0, 0, width, 0};
  // DT_CALCRECT draws nothing and resizes the rectangle to the text. Wrapping makes it taller, but
  // a single word wider than `width` makes it wider, so both directions have to be compared.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &wrapped,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | (prefix ? 0 : DT_NOPREFIX));
  if (old != nullptr) SelectObject(dc, old);
  const std::wstring name = std::to_wstring(GetDlgCtrlID(control));
  // Stripping and cutting wait until after the measurement: DrawTextW interprets the markers
  // itself and must see the whole text. From here on `text` serves only the report line.
  if (prefix) text = StripMnemonics(text);
  if (text.size() > kTextChars) text.resize(kTextChars);
  Write(ClipTestAreaReport(name.c_str(), SIZE{width, client.bottom - client.top},
                           SIZE{wrapped.right - wrapped.left, wrapped.bottom - wrapped.top}, text.c_str(), mode));
}

void ClipTestListViewColumns(HWND dialog, HWND control, int mode) {
  if (control == nullptr || !IsWindowVisible(control)) return;
  if ((GetWindowLongW(control, GWL_STYLE) & LVS_TYPEMASK) != LVS_REPORT) return;
  HWND header = reinterpret_cast<HWND>(SendMessageW(control, LVM_GETHEADER, 0, 0));
  // Without a header window the count is 0 and no column is visited.
  const int columns = header != nullptr ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
  const int rows = static_cast<int>(SendMessageW(control, LVM_GETITEMCOUNT, 0, 0));
  const std::wstring id = std::to_wstring(GetDlgCtrlID(control));
  for (int c = 0; c < columns; ++c) {
    const int width = static_cast<int>(SendMessageW(control, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0));
    WCHAR buffer[kTextChars + 1] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = buffer;
    column.cchTextMax = ARRAYSIZE(buffer);
    SendMessageW(control, LVM_GETCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
    const std::wstring name = id + L" column " + std::to_wstring(c);
    // A heading and a cell keep a margin of their own on each side; the list
    // draws in exactly that width, so no further slack is asked.
    const int heading = TextWidth(dialog, header, buffer);
    // Both heights are 1, so only the width decides. In a column of 100, a heading of 88 plus the
    // margin of 12 just fits, and one of 89 does not.
    Write(ClipTestAreaReport(name.c_str(), SIZE{width, 1}, SIZE{heading + kListViewCellMargin, 1}, buffer, mode));
    for (int r = 0; r < rows; ++r) {
      WCHAR cell[kTextChars + 1] = {};
      LVITEMW item{};
      item.iSubItem = c;
      item.pszText = cell;
      item.cchTextMax = ARRAYSIZE(cell);
      SendMessageW(control, LVM_GETITEMTEXTW, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(&item));
      if (cell[0] == L'\0') continue;
      // The list view measures the string in its own current font, so no device context is needed
      // here.
      const int textWidth = static_cast<int>(SendMessageW(control, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(cell)));
      Write(ClipTestAreaReport(name.c_str(), SIZE{width, 1}, SIZE{textWidth + kListViewCellMargin, 1}, cell, mode));
    }
  }
}

void ClipTestComboControl(HWND dialog, int controlId, const WCHAR* name, int extraMargin, int mode) {
  MeasureItems(dialog, controlId, name, extraMargin, mode, kClipComboItem);
}

void ClipTestListControl(HWND dialog, int controlId, const WCHAR* name, int extraMargin, int mode) {
  MeasureItems(dialog, controlId, name, extraMargin, mode, kClipListItem);
}
