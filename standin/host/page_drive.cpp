#include "page_drive.h"

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>
#include <winspool.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/loader/bind_export.h"
#include "common/oemdev/oemdev_checksum.h"
#include "debug_capture.h"
#include "host_devmode.h"
#include "host_sheet.h"
#include "printer_commands.h"
#include "plugin_module.h"
#include "printer_install.h"
#include "user_preferences.h"

void Pump(DWORD milliseconds) {
  const DWORD end = GetTickCount() + milliseconds;
  MSG msg;
  while (static_cast<LONG>(end - GetTickCount()) > 0) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(10);
  }
}

namespace {

// Writes `bytes` to a new file; false when it cannot.
bool WriteWholeFile(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size();
  CloseHandle(file);
  return ok;
}

// The title on the sheet's tab `index`.
std::wstring TabTitle(HWND tab, int index) {
  WCHAR title[128] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = title;
  item.cchTextMax = ARRAYSIZE(title);
  SendMessageW(tab, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return title;
}

bool OpenAndDrive(HWND page, const std::wstring& opener, const std::wstring& steps, std::wstring* out);

std::wstring g_printerName;

// The clip test as a translator asks for it: the printer's "ClipTest" set
// to `mode`, left Shift, Ctrl and Alt held, and Help asked for on a page
// (the sheet's help notification) or in a dialog (F1). The lines the
// driver writes to the debugger are reported as "clip: ...".
bool RunClipTest(HWND window, bool page, DWORD mode, std::wstring* out) {
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterW(const_cast<LPWSTR>(g_printerName.c_str()), &printer, &access)) return false;
  WCHAR name[] = L"ClipTest";
  SetPrinterDataW(printer, name, REG_DWORD, reinterpret_cast<BYTE*>(&mode), sizeof mode);
  BYTE keys[256] = {}, held[256] = {};
  GetKeyboardState(keys);
  memcpy(held, keys, sizeof held);
  held[VK_LSHIFT] = held[VK_LCONTROL] = held[VK_LMENU] = 0x80;
  held[VK_SHIFT] = held[VK_CONTROL] = held[VK_MENU] = 0x80;
  SetKeyboardState(held);
  std::string lines;
  {
    DebugCapture capture;
    if (page) {
      NMHDR header{GetParent(window), 0, static_cast<UINT>(PSN_HELP)};
      SendMessageW(window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    } else {
      HELPINFO info{sizeof info, HELPINFO_WINDOW, GetDlgCtrlID(window), window, 0, {}};
      SendMessageW(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    }
    lines = capture.text();
  }
  SetKeyboardState(keys);
  DWORD off = 0;  // the value back to "no clip test"
  SetPrinterDataW(printer, name, REG_DWORD, reinterpret_cast<BYTE*>(&off), sizeof off);
  ClosePrinter(printer);
  size_t start = 0;
  while (start < lines.size()) {
    size_t end = lines.find('\n', start);
    if (end == std::string::npos) end = lines.size();
    *out += L"clip: " + std::wstring(lines.begin() + static_cast<std::ptrdiff_t>(start),
                                      lines.begin() + static_cast<std::ptrdiff_t>(end)) + L"\n";
    start = end + 1;
  }
  return true;
}

// Selects the row of a report list that shows `text` in its first column, as
// a user clicks it: the list tells its dialog itself.
bool SelectRow(HWND list, const std::wstring& text, std::wstring* out) {
  LVFINDINFOW find{};
  find.flags = LVFI_STRING;
  find.psz = text.c_str();
  const int row = static_cast<int>(SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
  if (row < 0) {
    *out += L"no row \"" + text + L"\" in the list\n";
    return false;
  }
  SetFocus(list);
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  return true;
}

// The text of the tool that a tooltip window of the thread keeps for a
// control; empty when none does.
struct TIPSEARCH {
  HWND control;
  std::wstring text;
};

BOOL CALLBACK FindControlTip(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<TIPSEARCH*>(lParam);
  WCHAR cls[32] = {};
  GetClassNameW(window, cls, ARRAYSIZE(cls));
  if (_wcsicmp(cls, TOOLTIPS_CLASSW) != 0) return TRUE;
  const auto count = static_cast<UINT>(SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0));
  for (UINT i = 0; i < count; ++i) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    if (SendMessageW(window, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool)) == 0 || tool.hwnd != search->control) {
      continue;
    }
    std::vector<WCHAR> text(4096, L'\0');
    tool.lpszText = text.data();
    SendMessageW(window, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    search->text = text.data();
    return FALSE;
  }
  return TRUE;
}

// "<id>:icon=report": whether a stop or information icon is in sight, and
// the text its tooltip shows.
void ReportIcon(HWND control, int id, std::wstring* out) {
  RECT r{};
  GetWindowRect(control, &r);
  const bool shown = IsWindowVisible(control) && r.right > r.left && r.bottom > r.top;
  TIPSEARCH search{control, {}};
  EnumThreadWindows(GetCurrentThreadId(), &FindControlTip, reinterpret_cast<LPARAM>(&search));
  std::wstring tip = search.text;
  for (WCHAR& c : tip) {
    if (c == L'\r' || c == L'\n') c = L' ';
  }
  *out += L"icon " + std::to_wstring(id) + (shown ? L": shown" : L": hidden") + L", tip \"" + tip + L"\"\n";
}

// What the tooltip windows of the thread in sight show, as "tip: <text>"
// lines: the text of the tool `ask` names (TTM_ENUMTOOLSW, the first tool;
// TTM_GETCURRENTTOOLW, the tool showing now), its line breaks made blanks
// when `flat`.
struct TIPREPORT {
  std::wstring* out;
  UINT ask;
  bool flat;
};

BOOL CALLBACK ReportShownTip(HWND window, LPARAM lParam) {
  const auto* report = reinterpret_cast<const TIPREPORT*>(lParam);
  WCHAR cls[32] = {};
  GetClassNameW(window, cls, ARRAYSIZE(cls));
  if (_wcsicmp(cls, TOOLTIPS_CLASSW) != 0 || !IsWindowVisible(window)) return TRUE;
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  if (SendMessageW(window, report->ask, 0, reinterpret_cast<LPARAM>(&tool)) == 0) return TRUE;
  std::vector<WCHAR> text(4096, L'\0');
  tool.lpszText = text.data();
  SendMessageW(window, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
  std::wstring line = text.data();
  for (WCHAR& c : line) {
    if (report->flat && (c == L'\r' || c == L'\n')) c = L' ';
  }
  *report->out += L"tip: " + line + L"\n";
  return TRUE;
}

// "<id>:hover=report": the pointer comes to rest on the middle of the
// control as a person's does: the move goes to the window the pointer is
// over there, which is not the control when the control lets the pointer
// pass through (a static control without SS_NOTIFY) or is disabled. Once
// the tips have had their time, what the tips in sight say is reported.
void HoverAtAndReport(POINT centre, int id, std::wstring* out) {
  SetCursorPos(centre.x, centre.y);
  HWND under = WindowFromPoint(centre);
  if (under != nullptr) {
    POINT at = centre;
    ScreenToClient(under, &at);
    SendMessageW(under, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  }
  Pump(500);
  *out += L"pointer on " + std::to_wstring(id) + L"\n";
  TIPREPORT report{out, TTM_GETCURRENTTOOLW, true};
  EnumThreadWindows(GetCurrentThreadId(), &ReportShownTip, reinterpret_cast<LPARAM>(&report));
}

void HoverAndReport(HWND control, int id, std::wstring* out) {
  RECT r{};
  GetWindowRect(control, &r);
  HoverAtAndReport(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, id, out);
}

// "<id>:hoverrow=<text>": the same over the middle of the report list's row
// that shows `text` in its first column.
bool HoverRowAndReport(HWND list, int id, const std::wstring& text, std::wstring* out) {
  LVFINDINFOW find{};
  find.flags = LVFI_STRING;
  find.psz = text.c_str();
  const int row = static_cast<int>(SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
  RECT r{};
  if (row < 0 || !ListView_GetItemRect(list, row, &r, LVIR_BOUNDS)) {
    *out += L"no row \"" + text + L"\" in the list\n";
    return false;
  }
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&r), 2);
  HoverAtAndReport(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, id, out);
  return true;
}

// "<id>:pick=<item>": a combo's item picked as a user picks it with the
// mouse: the list dropped, the pointer on the item's row, the button pressed
// and let go there; the combo closes its list and confirms the choice
// itself (a question the choice raises comes while it does).
bool PickWithMouse(HWND combo, int id, const std::wstring& item, std::wstring* out) {
  const auto index = SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(item.c_str()));
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (index < 0 || !GetComboBoxInfo(combo, &info) || info.hwndList == nullptr) {
    *out += L"no item \"" + item + L"\" in control " + std::to_wstring(id) + L"\n";
    return false;
  }
  SetFocus(combo);
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  RECT row{};
  SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row));
  const LPARAM at = MAKELPARAM((row.left + row.right) / 2, (row.top + row.bottom) / 2);
  SendMessageW(info.hwndList, WM_MOUSEMOVE, 0, at);
  SendMessageW(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(info.hwndList, WM_LBUTTONUP, 0, at);
  Pump(100);
  return true;
}

// "<id>:droptip=<item>": the combo's list dropped as a user opens it, the
// item highlighted as the pointer rests on it; once the tips have had their
// time, what the tips in sight say is reported, and the list is closed
// again without a choice.
bool ReportDroppedItemTip(HWND combo, const std::wstring& item, std::wstring* out) {
  const auto index = SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(item.c_str()));
  if (index < 0) {
    *out += L"no item \"" + item + L"\" in the combo\n";
    return false;
  }
  SetFocus(combo);
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  Pump(400);
  *out += L"dropped " + std::to_wstring(GetDlgCtrlID(combo)) + L" at \"" + item + L"\"\n";
  TIPREPORT report{out, TTM_ENUMTOOLSW, false};
  EnumThreadWindows(GetCurrentThreadId(), &ReportShownTip, reinterpret_cast<LPARAM>(&report));
  SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
  Pump(100);
  return true;
}

// "<id>:rows=report": how a list box or a report list ends, as a person
// sees it: "rows <id>: <n> whole, <p> px of a further row" (the whole rows
// its client area shows under the header, and what shows of the next).
void ReportRows(HWND list, int id, std::wstring* out) {
  RECT client{};
  GetClientRect(list, &client);
  WCHAR cls[64] = {};
  GetClassNameW(list, cls, ARRAYSIZE(cls));
  int top = 0, height = 0;
  if (_wcsicmp(cls, WC_LISTBOXW) == 0) {
    height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  } else if (_wcsicmp(cls, WC_LISTVIEWW) == 0 && ListView_GetItemCount(list) > 0) {
    RECT first{};
    ListView_GetItemRect(list, ListView_GetTopIndex(list), &first, LVIR_BOUNDS);
    top = first.top;
    height = first.bottom - first.top;
  }
  if (height <= 0) {
    *out += L"rows " + std::to_wstring(id) + L": no rows to measure\n";
    return;
  }
  const int room = client.bottom - top;
  *out += L"rows " + std::to_wstring(id) + L": " + std::to_wstring(room / height) + L" whole, " +
          std::to_wstring(room % height) + L" px of a further row\n";
}

// "<id>:cells=report": a report list's column titles and each row's cells,
// parted by " | ", whether the list can be used, and whether some of its
// columns stand past its width.
void ReportCells(HWND list, int id, std::wstring* out) {
  HWND header = ListView_GetHeader(list);
  const int columns = header != nullptr ? Header_GetItemCount(header) : 0;
  std::wstring line = L"list " + std::to_wstring(id) + (IsWindowEnabled(list) ? L" enabled" : L" disabled") +
                      L", columns:";
  for (int c = 0; c < columns; ++c) {
    WCHAR title[64] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = title;
    column.cchTextMax = ARRAYSIZE(title);
    ListView_GetColumn(list, c, &column);
    line += (c == 0 ? L" " : L" | ") + std::wstring(title);
  }
  *out += line + L"\n";
  const int rows = ListView_GetItemCount(list);
  for (int r = 0; r < rows; ++r) {
    line = L"list " + std::to_wstring(id) + L" row " + std::to_wstring(r) + L":";
    for (int c = 0; c < columns; ++c) {
      WCHAR text[128] = {};
      ListView_GetItemText(list, r, c, text, ARRAYSIZE(text));
      line += (c == 0 ? L" " : L" | ") + std::wstring(text);
    }
    *out += line + L"\n";
  }
  // Said only of a list with columns that must be scrolled to.
  int width = 0;
  for (int c = 0; c < columns; ++c) width += ListView_GetColumnWidth(list, c);
  RECT client{};
  GetClientRect(list, &client);
  if (width > client.right - client.left) *out += L"list " + std::to_wstring(id) + L" columns past its width\n";
}

// A control of the window or, when it has none of that id, of a dialog it
// holds (the driver's part of the system's file dialog; the pages a dialog
// holds in its tab control, where the page in sight is searched first).
HWND FindControl(HWND window, int id) {
  if (HWND control = GetDlgItem(window, id)) return control;
  struct Search {
    int id;
    HWND found;
    HWND visible;
  } search{id, nullptr, nullptr};
  EnumChildWindows(
      window,
      [](HWND child, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        if (GetDlgCtrlID(child) != s->id) return TRUE;
        if (s->found == nullptr) s->found = child;
        if (!IsWindowVisible(GetParent(child))) return TRUE;
        s->visible = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.visible != nullptr ? search.visible : search.found;
}

// The colours an owner-drawn item drew besides the ground, most used first
// (at most sixteen, each of at least eight pixels, so that a picture's small
// marks show beside the shades of smoothed text): "r,g,b count" each.
std::wstring CommonColours(const BYTE* px, int count, COLORREF ground) {
  std::map<COLORREF, int> used;
  for (int i = 0; i < count; ++i) {
    const COLORREF c = RGB(px[4 * i + 2], px[4 * i + 1], px[4 * i]);
    if (c != ground) ++used[c];
  }
  std::vector<std::pair<int, COLORREF>> ranked;
  for (const auto& [colour, n] : used) {
    if (n >= 8) ranked.emplace_back(n, colour);
  }
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::wstring text;
  for (size_t i = 0; i < ranked.size() && i < 16; ++i) {
    const COLORREF c = ranked[i].second;
    text += (i == 0 ? L"" : L"; ") + std::to_wstring(GetRValue(c)) + L"," + std::to_wstring(GetGValue(c)) + L"," +
            std::to_wstring(GetBValue(c)) + L" " + std::to_wstring(ranked[i].first);
  }
  return text;
}

// What an owner-drawn control draws, asked of its window headless: the mean
// of its pixels and how many differ from the grey it is drawn on. An owner-
// drawn combo box is asked for its face, the item chosen (none: -1), and
// the colours it drew are told besides.
void ReportDrawn(HWND control, int id, std::wstring* out) {
  RECT r{};
  GetClientRect(control, &r);
  const int w = r.right, h = r.bottom;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || w <= 0 || h <= 0) {
    *out += L"drawn " + std::to_wstring(id) + L": nothing to draw on\n";
  } else {
    HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF ground = RGB(128, 128, 128);
    HBRUSH brush = CreateSolidBrush(ground);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    DRAWITEMSTRUCT item{ODT_BUTTON, static_cast<UINT>(id), 0, ODA_DRAWENTIRE, 0, control, dc, r, 0};
    WCHAR cls[32] = {};
    GetClassNameW(control, cls, ARRAYSIZE(cls));
    const bool combo = _wcsicmp(cls, L"ComboBox") == 0;
    if (combo) {
      const LRESULT chosen = SendMessageW(control, CB_GETCURSEL, 0, 0);
      item.CtlType = ODT_COMBOBOX;
      item.itemID = static_cast<UINT>(chosen);
      item.itemState = ODS_COMBOBOXEDIT;
      item.itemData = chosen < 0 ? 0 : static_cast<ULONG_PTR>(SendMessageW(control, CB_GETITEMDATA, chosen, 0));
    }
    SendMessageW(GetParent(control), WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&item));
    GdiFlush();
    const auto* px = static_cast<const BYTE*>(bits);
    double sum[3] = {};
    int changed = 0;
    for (int i = 0; i < w * h; ++i) {
      const BYTE b = px[4 * i], g = px[4 * i + 1], red = px[4 * i + 2];
      sum[0] += red;
      sum[1] += g;
      sum[2] += b;
      if (RGB(red, g, b) != ground) ++changed;
    }
    WCHAR line[160];
    swprintf(line, ARRAYSIZE(line), L"drawn %d: mean %.1f %.1f %.1f, %d pixels drawn\n", id, sum[0] / (w * h),
             sum[1] / (w * h), sum[2] / (w * h), changed);
    *out += line;
    if (combo) *out += L"drawn " + std::to_wstring(id) + L" colours: " + CommonColours(px, w * h, ground) + L"\n";
    SelectObject(dc, old);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

bool IsRadio(HWND control) {
  const LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// A radio button ticked as a user clicks it: the other radio buttons of its
// group (from the control that starts the group to the next that starts
// one), disabled ones too, go off.
void UncheckGroup(HWND radio) {
  HWND first = radio;
  while ((GetWindowLongW(first, GWL_STYLE) & WS_GROUP) == 0) {
    HWND previous = GetWindow(first, GW_HWNDPREV);
    if (previous == nullptr) break;
    first = previous;
  }
  for (HWND other = first; other != nullptr; other = GetWindow(other, GW_HWNDNEXT)) {
    if (other != first && (GetWindowLongW(other, GWL_STYLE) & WS_GROUP) != 0) break;
    if (other != radio && IsRadio(other)) SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

bool IsTabControl(HWND control) {
  WCHAR cls[32] = {};
  GetClassNameW(control, cls, ARRAYSIZE(cls));
  return _wcsicmp(cls, WC_TABCONTROLW) == 0;
}

// "<id>:select=<n>" on a tab control: the tab clicked as a user clicks it.
// The dialog that holds the tabs is asked first and may refuse the change.
bool ChooseTab(HWND dialog, HWND tabs, int id, int index, std::wstring* out) {
  if (index < 0 || index >= TabCtrl_GetItemCount(tabs)) {
    *out += L"no tab " + std::to_wstring(index) + L" in control " + std::to_wstring(id) + L"\n";
    return false;
  }
  NMHDR header{tabs, static_cast<UINT_PTR>(id), static_cast<UINT>(TCN_SELCHANGING)};
  if (SendMessageW(dialog, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&header)) != 0) {
    *out += L"the change to tab " + std::to_wstring(index) + L" was refused\n";
    return false;
  }
  TabCtrl_SetCurSel(tabs, index);
  header.code = static_cast<UINT>(TCN_SELCHANGE);
  SendMessageW(dialog, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&header));
  return true;
}

// "<id>:lines=report": how many lines a text control's text takes at its
// width, how many its area shows at once, and whether a scroll bar brings
// the others in sight ("lines <id>: <n> in <shown> shown, scroll bar
// shown|none"). An edit counts its own lines; a static's text is wrapped as
// it draws it.
void ReportLines(HWND control, int id, std::wstring* out) {
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  RECT area{};
  GetClientRect(control, &area);
  WCHAR kind[16] = {};
  GetClassNameW(control, kind, 16);
  int lines = 0;
  if (_wcsicmp(kind, L"Edit") == 0) {
    SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    lines = GetWindowTextLengthW(control) > 0 ? static_cast<int>(SendMessageW(control, EM_GETLINECOUNT, 0, 0)) : 0;
  } else {
    std::vector<WCHAR> text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
    RECT needed{0, 0, area.right - area.left, 0};
    if (text[0] != L'\0') DrawTextW(dc, text.data(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    lines = metrics.tmHeight > 0 ? (needed.bottom - needed.top + metrics.tmHeight - 1) / metrics.tmHeight : 0;
  }
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  const int shown = metrics.tmHeight > 0 ? (area.bottom - area.top) / metrics.tmHeight : 0;
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof bar;
  const bool scrolls = (GetWindowLongW(control, GWL_STYLE) & WS_VSCROLL) != 0 &&
                       GetScrollBarInfo(control, OBJID_VSCROLL, &bar) && (bar.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0;
  *out += L"lines " + std::to_wstring(id) + L": " + std::to_wstring(lines) + L" in " + std::to_wstring(shown) +
          L" shown, scroll bar " + (scrolls ? L"shown" : L"none") + L"\n";
}

// One action on a page control, with the notification a user's action sends
// to the window that holds the control.
bool Act(HWND page, const std::wstring& action, std::wstring* out) {
  const size_t colon = action.find(L':');
  const size_t equals = action.find(L'=', colon == std::wstring::npos ? 0 : colon);
  if (colon == std::wstring::npos || equals == std::wstring::npos) return false;
  const int id = _wtoi(action.substr(0, colon).c_str());
  const std::wstring verb = action.substr(colon + 1, equals - colon - 1);
  const std::wstring value = action.substr(equals + 1);
  HWND control = FindControl(page, id);
  if (control == nullptr) {
    *out += L"no control " + std::to_wstring(id) + L" on the page\n";
    return false;
  }
  if (GetParent(control) != page) page = GetParent(control);
  if (verb == L"icon") {
    ReportIcon(control, id, out);
    return true;
  }
  if (verb == L"hover") {
    HoverAndReport(control, id, out);
    return true;
  }
  if (verb == L"hoverrow") return HoverRowAndReport(control, id, value, out);
  if (verb == L"cells") {
    ReportCells(control, id, out);
    return true;
  }
  if (verb == L"rows") {
    ReportRows(control, id, out);
    return true;
  }
  if (verb == L"items" && value == L"report") {
    // "<id>:items=report": a list box's items as it shows them, one a line
    // ("item <id> <n>: <text>", a tab shown as " | ").
    const int count = static_cast<int>(SendMessageW(control, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      std::vector<WCHAR> text(static_cast<size_t>(SendMessageW(control, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
      SendMessageW(control, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
      std::wstring shown(text.data());
      for (size_t at = shown.find(L'\t'); at != std::wstring::npos; at = shown.find(L'\t', at)) shown.replace(at, 1, L" | ");
      *out += L"item " + std::to_wstring(id) + L" " + std::to_wstring(i) + L": " + shown + L"\n";
    }
    return true;
  }
  if (verb == L"draw") {
    ReportDrawn(control, id, out);
    return true;
  }
  if (verb == L"caption") {
    // "<id>:caption=report": the text the control shows.
    std::vector<WCHAR> text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
    *out += L"text " + std::to_wstring(id) + L": \"" + text.data() + L"\"\n";
    return true;
  }
  if (verb == L"lines") {
    ReportLines(control, id, out);
    return true;
  }
  if (verb == L"checked") {
    // "<id>:checked=report": the state a check box or radio button shows
    // (0 clear, 1 checked, 2 indeterminate) and whether it can be used.
    *out += L"checked " + std::to_wstring(id) + L": " +
            std::to_wstring(static_cast<int>(SendMessageW(control, BM_GETCHECK, 0, 0))) +
            (IsWindowEnabled(control) ? L"" : L", grey") + L"\n";
    return true;
  }
  if (verb == L"pos") {
    // "<id>:pos=report": where a slider's thumb stands.
    *out += L"position " + std::to_wstring(id) + L": " +
            std::to_wstring(static_cast<int>(SendMessageW(control, TBM_GETPOS, 0, 0))) + L"\n";
    return true;
  }
  if (verb == L"place") {
    // "<id>:place=report": where the control lies in its dialog's client area.
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
    *out += L"place " + std::to_wstring(id) + L": " + std::to_wstring(r.left) + L" " + std::to_wstring(r.top) + L" " +
            std::to_wstring(r.right) + L" " + std::to_wstring(r.bottom) + L"\n";
    return true;
  }
  if (verb == L"focus" && value == L"report") {
    // "<id>:focus=report": which control of the dialog has the keyboard focus.
    HWND focus = GetFocus();
    while (focus != nullptr && focus != page && GetParent(focus) != page) focus = GetParent(focus);
    *out += L"focus: " + std::to_wstring(focus != nullptr && focus != page ? GetDlgCtrlID(focus) : 0) + L"\n";
    return true;
  }
  if (!IsWindowEnabled(control) || !IsWindowVisible(control)) {
    *out += L"control " + std::to_wstring(id) + L" cannot be used (disabled or hidden)\n";
    return false;
  }
  if (verb == L"droptip") return ReportDroppedItemTip(control, value, out);
  if (verb == L"cliptest") {
    // F1 with the focus in the control: the help request goes to the
    // control, which hands it on to the dialog that holds it (the way into
    // a part that a dialog of the system holds, as the file dialog holds
    // the form file dialog's own part).
    SetFocus(control);
    return RunClipTest(control, false, static_cast<DWORD>(_wtoi(value.c_str())), out);
  }
  if (verb == L"dialog") {
    // A dialog opened from a dialog: its own steps are parted by '|', or
    // kept whole in brackets ("[steps]"), which may hold a dialog of their own.
    const bool bracketed = value.size() >= 2 && value.front() == L'[' && value.back() == L']';
    std::wstring steps = bracketed ? value.substr(1, value.size() - 2) : value;
    if (!bracketed) {
      for (WCHAR& c : steps) {
        if (c == L'|') c = L';';
      }
    }
    return OpenAndDrive(page, std::to_wstring(id) + L":click=1", steps, out);
  }
  if (verb == L"click") {
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
    return true;
  }
  if (verb == L"focus") {
    // "<id>:focus=1": the keyboard focus moved to the control, as Tab or a
    // press of the mouse on it moves it.
    SendMessageW(page, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    return true;
  }
  if (verb == L"f1") {
    // F1 with the focus in the control: the system's help request goes to
    // the control, whose window procedure hands it to the dialog.
    SetFocus(control);
    HELPINFO info{sizeof info, HELPINFO_WINDOW, id, control, 0, {}};
    SendMessageW(control, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    return true;
  }
  if (verb == L"row") {
    // A view that holds its list (the file dialog's folder view): its list.
    if (HWND list = FindWindowExW(control, nullptr, WC_LISTVIEWW, nullptr)) control = list;
    return SelectRow(control, value, out);
  }
  if (verb == L"pick") return PickWithMouse(control, id, value, out);
  if (verb == L"select" && IsTabControl(control)) return ChooseTab(page, control, id, _wtoi(value.c_str()), out);
  if (verb == L"select" || verb == L"text") {
    WCHAR cls[32] = {};
    GetClassNameW(control, cls, ARRAYSIZE(cls));
    const bool combo = _wcsicmp(cls, L"ComboBox") == 0;
    int index = _wtoi(value.c_str());
    if (verb == L"text") {
      // The item that shows this text, as a user picks it.
      index = static_cast<int>(
          SendMessageW(control, combo ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(value.c_str())));
      if (index < 0) {
        *out += L"no item \"" + value + L"\" in control " + std::to_wstring(id) + L"\n";
        return false;
      }
    }
    // A user can only choose an item the list holds: an absent one is
    // refused, with what the list holds, instead of clearing the choice.
    const auto count = static_cast<int>(SendMessageW(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
    if (index < 0 || index >= count) {
      *out += L"no item " + std::to_wstring(index) + L" in control " + std::to_wstring(id) + L" (it holds " +
              std::to_wstring(count < 0 ? 0 : count) + L")\n";
      return false;
    }
    if (SendMessageW(control, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0) ==
        (combo ? CB_ERR : LB_ERR)) {
      *out += L"item " + std::to_wstring(index) + L" of control " + std::to_wstring(id) + L" cannot be chosen\n";
      return false;
    }
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, combo ? CBN_SELCHANGE : LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(control));
    // A combo box confirms a choice the user made with CBN_SELENDOK, which
    // the pages act on.
    if (combo) SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), reinterpret_cast<LPARAM>(control));
  } else if (verb == L"check") {
    const bool on = _wtoi(value.c_str()) != 0;
    if (on && IsRadio(control)) UncheckGroup(control);
    SendMessageW(control, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
  } else if (verb == L"keys") {
    // Typed key by key into the field, its text selected first as a user
    // does to replace it: the field and its dialog see every keystroke.
    SetFocus(control);
    SendMessageW(control, EM_SETSEL, 0, -1);
    for (const WCHAR c : value) SendMessageW(control, WM_CHAR, c, 1);
  } else if (verb == L"paste") {
    // Pasted over the field's text as the edit's own paste inserts the
    // clipboard's: the edit keeps what fits its limit and says so itself.
    SetFocus(control);
    SendMessageW(control, EM_SETSEL, 0, -1);
    SendMessageW(control, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(value.c_str()));
  } else if (verb == L"spin") {
    // "<id>:spin=<n>": the up-down control's up arrow clicked n times (the
    // down arrow for a negative n).
    RECT r{};
    GetClientRect(control, &r);
    const int y = _wtoi(value.c_str()) >= 0 ? r.bottom / 4 : r.bottom * 3 / 4;
    const LPARAM at = MAKELPARAM(r.right / 2, y);
    for (int n = std::abs(_wtoi(value.c_str())); n > 0; --n) {
      SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
      SendMessageW(control, WM_LBUTTONUP, 0, at);
    }
  } else if (verb == L"type") {
    SetFocus(control);
    SetWindowTextW(control, value.c_str());  // the edit sends EN_CHANGE itself
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), reinterpret_cast<LPARAM>(control));
  } else {
    return false;
  }
  return true;
}

// The Apply button of the system's property sheet.
constexpr int kSheetApplyButton = 0x3021;

// Message boxes the page shows while the harness acts: each is reported and
// answered as a user would (Yes or No to a question as asked, OK otherwise).
struct BOXANSWERS {
  HWND sheet = nullptr;
  bool yes = true;
  std::wstring* out = nullptr;
  bool applyAtQuestions = false;  // each question's line tells first whether the sheet offered Apply
};
BOXANSWERS g_boxes;

// A sub-dialog a button opened: its steps ("<id>:<verb>=<value>" as on the
// page, "capture=<file.bmp>"), then "ok" or "cancel".
struct SUBDIALOGDRIVE {
  std::vector<std::wstring> steps;
  int firstControl = 0;  // the dialog is the window that holds this control
  HWND dialog = nullptr;
  int ticks = 0;  // since the press, to give up on a dialog that stays
  bool pressed = false;
  bool busy = false;
  int failed = 0;
  SUBDIALOGDRIVE* outer = nullptr;  // the drive of the dialog that opened this one
};
SUBDIALOGDRIVE* g_drive = nullptr;

// True for a dialog that a drive (this one or one that opened it) acts in.
bool IsDrivenDialog(HWND window) {
  for (const SUBDIALOGDRIVE* d = g_drive; d != nullptr; d = d->outer) {
    if (window == d->dialog) return true;
  }
  return false;
}

// The lines of a box's text that the box breaks because they are wider
// than its text field, as "box text broken: <line>" lines: each line of the
// text laid out as the field draws it (words wrapped at its width, in its
// font) takes more than one line on screen.
std::wstring BrokenLines(HWND field, const std::wstring& text) {
  RECT client{};
  GetClientRect(field, &client);
  HDC dc = GetDC(field);
  if (dc == nullptr) return {};
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(field, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  std::wstring report;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    RECT r{0, 0, client.right, 0};
    if (!line.empty() && metrics.tmHeight > 0 &&
        DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &r,
                  DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX) > metrics.tmHeight) {
      report += L"box text broken: " + line + L"\n";
    }
    start = end + 1;
  }
  SelectObject(dc, old);
  ReleaseDC(field, dc);
  return report;
}

BOOL CALLBACK AnswerBox(HWND window, LPARAM) {
  WCHAR cls[16] = {};
  GetClassNameW(window, cls, ARRAYSIZE(cls));
  if (window == g_boxes.sheet || wcscmp(cls, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
  if (IsDrivenDialog(window)) return TRUE;
  HWND text = GetDlgItem(window, 0xFFFF);
  if (text == nullptr) return TRUE;
  WCHAR caption[128] = {}, body[512] = {};
  GetWindowTextW(window, caption, ARRAYSIZE(caption));
  GetWindowTextW(text, body, ARRAYSIZE(body));
  const std::wstring broken = BrokenLines(text, body);
  for (WCHAR* c = body; *c != L'\0'; ++c) {
    if (*c == L'\r' || *c == L'\n') *c = L' ';
  }
  int button = IDOK;
  if (GetDlgItem(window, IDYES) != nullptr) button = g_boxes.yes ? IDYES : IDNO;
  if (g_boxes.applyAtQuestions && button != IDOK) {
    HWND applyButton = GetDlgItem(g_boxes.sheet, kSheetApplyButton);
    *g_boxes.out += std::wstring(L"apply while asked: ") +
                    (applyButton != nullptr && IsWindowEnabled(applyButton) ? L"offered" : L"grey") + L"\n";
  }
  *g_boxes.out += L"message box \"" + std::wstring(caption) + L"\": " + body + L" -> " +
                  (button == IDYES ? L"yes" : button == IDNO ? L"no" : L"ok") + L"\n";
  *g_boxes.out += broken;
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, button)));
  return TRUE;
}


BOOL CALLBACK FindDrivenDialog(HWND window, LPARAM) {
  WCHAR cls[16] = {};
  GetClassNameW(window, cls, ARRAYSIZE(cls));
  if (window == g_boxes.sheet || wcscmp(cls, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
  if (IsDrivenDialog(window)) return TRUE;
  const bool fits = g_drive->firstControl != 0 ? FindControl(window, g_drive->firstControl) != nullptr
                                               : GetDlgItem(window, 0xFFFF) == nullptr;
  if (!fits) return TRUE;
  g_drive->dialog = window;
  return FALSE;
}

void DriveSubDialog() {
  SUBDIALOGDRIVE& d = *g_drive;
  if (d.dialog == nullptr) EnumThreadWindows(GetCurrentThreadId(), &FindDrivenDialog, 0);
  if (d.dialog == nullptr || !IsWindow(d.dialog)) return;
  if (d.pressed) {
    // A dialog that keeps itself open after the press is cancelled.
    if (++d.ticks == 10) {
      *g_boxes.out += L"the dialog stayed open: cancelled\n";
      ++d.failed;
      PostMessageW(d.dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    return;
  }
  d.pressed = true;
  std::wstring press = L"ok";
  for (const std::wstring& step : d.steps) {
    if (step == L"ok" || step == L"cancel") {
      press = step;
    } else if (step.rfind(L"cliptest=", 0) == 0) {
      RunClipTest(d.dialog, false, static_cast<DWORD>(_wtoi(step.c_str() + 9)), g_boxes.out);
    } else if (step.rfind(L"capture=", 0) == 0) {
      // Drawn anew and given time to reach the screen.
      RedrawWindow(d.dialog, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      Pump(300);
      if (!CaptureWindow(d.dialog, step.substr(8))) *g_boxes.out += L"no picture taken\n";
    } else if (!Act(d.dialog, step, g_boxes.out)) {
      *g_boxes.out += L"dialog action failed: " + step + L"\n";
      ++d.failed;
    }
    // What the dialog posted to itself for the step is done before the next.
    Pump(50);
  }
  *g_boxes.out += L"dialog pressed " + press + L"\n";
  const int button = press == L"cancel" ? IDCANCEL : IDOK;
  PostMessageW(d.dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(d.dialog, button)));
}

void CALLBACK AnswerBoxes(HWND, UINT, UINT_PTR, DWORD) {
  if (g_drive != nullptr && !g_drive->busy) {
    g_drive->busy = true;
    DriveSubDialog();
    g_drive->busy = false;
  }
  EnumThreadWindows(GetCurrentThreadId(), &AnswerBox, 0);
}

// Runs the action that opens a modal sub-dialog (a button clicked, an item
// chosen); while it is open the box timer runs its steps and closes it.
bool OpenAndDrive(HWND page, const std::wstring& opener, const std::wstring& steps, std::wstring* out) {
  SUBDIALOGDRIVE drive;
  // Steps end at a ";" outside brackets: a bracketed part holds the steps of
  // a dialog this dialog opens.
  std::wstring step;
  int depth = 0;
  for (const WCHAR c : steps) {
    if (c == L';' && depth == 0) {
      if (!step.empty()) drive.steps.push_back(step);
      step.clear();
      continue;
    }
    depth += c == L'[' ? 1 : c == L']' && depth > 0 ? -1 : 0;
    step += c;
  }
  if (!step.empty()) drive.steps.push_back(step);
  for (const std::wstring& step : drive.steps) {
    const size_t colon = step.find(L':');
    if (colon != std::wstring::npos) {
      drive.firstControl = _wtoi(step.substr(0, colon).c_str());
      break;
    }
  }
  drive.outer = g_drive;
  g_drive = &drive;
  const bool acted = Act(page, opener, out);
  g_drive = drive.outer;
  if (!acted || drive.dialog == nullptr) {
    *out += L"no dialog opened by " + opener + L"\n";
    return false;
  }
  *out += L"dialog opened by " + opener + L" closed\n";
  return drive.failed == 0;
}

}  // namespace

bool CaptureWindow(HWND window, const std::wstring& path) {
  // The client area only: without a window manager nobody draws the frame
  // and caption, which would show as black bands or as whatever lies behind.
  // The window comes to the top and is painted whole first, so no part of a
  // window under it shows through what it has not drawn yet.
  RECT r{};
  if (!GetClientRect(window, &r)) return false;
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  for (MSG msg; PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  GdiFlush();
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return false;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool ok = false;
  if (bitmap != nullptr) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    ok = BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY) != FALSE;
    SelectObject(memory, old);
    GdiFlush();
    const DWORD stride = ((static_cast<DWORD>(w) * 3 + 3) & ~3u);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info.bmiHeader);
    file.bfSize = file.bfOffBits + stride * static_cast<DWORD>(h);
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof(file));
    bytes.append(reinterpret_cast<const char*>(&info.bmiHeader), sizeof(info.bmiHeader));
    bytes.append(static_cast<const char*>(bits), stride * static_cast<DWORD>(h));
    ok = ok && WriteWholeFile(path, bytes);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return ok;
}

bool ParseDriveArguments(const std::vector<std::wstring>& args, DRIVEREQUEST* r, std::wstring* error) {
  if (args.empty()) {
    *error = L"drive: no printer";
    return false;
  }
  r->printer = args[0];
  for (size_t i = 1; i < args.size(); ++i) {
    const std::wstring& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == L"--printer-sheet") {
      r->printerSheet = true;
    } else if (a == L"--page" && hasValue) {
      r->pageIndex = _wtoi(args[++i].c_str());
    } else if (a == L"--capture" && hasValue) {
      r->captureBmp = args[++i];
    } else if (a == L"--oemdev" && hasValue) {
      r->oemDevFile = args[++i];
    } else if (a == L"--devmode" && hasValue) {
      r->devModeFile = args[++i];
    } else if (a == L"--kept") {
      r->kept = true;
    } else if (a == L"--apply-at-questions") {
      r->applyAtQuestions = true;
    } else if (a == L"--answer" && hasValue) {
      r->answerYes = args[++i] != L"no";
    } else if (a == L"ok" || a == L"apply" || a == L"cancel") {
      r->press = a;
    } else if (a.find(L':') != std::wstring::npos || a.rfind(L"page=", 0) == 0 || a.rfind(L"cliptest=", 0) == 0 ||
               a.rfind(L"dialog=", 0) == 0 || a.rfind(L"wait=", 0) == 0 || a == L"help" || a == L"tabs-f1" ||
               a == L"apply=report") {
      r->actions.push_back(a);
    } else {
      *error = L"drive: cannot read " + a;
      return false;
    }
  }
  return true;
}

int DriveSheet(HWND window, const DRIVEREQUEST& request, std::wstring* out) {
  ShowWindow(window, SW_SHOW);
  if (request.pageIndex >= 0) SendMessageW(window, PSM_SETCURSEL, static_cast<WPARAM>(request.pageIndex), 0);
  Pump(200);
  HWND page = reinterpret_cast<HWND>(SendMessageW(window, PSM_GETCURRENTPAGEHWND, 0, 0));
  HWND tab = reinterpret_cast<HWND>(SendMessageW(window, PSM_GETTABCONTROL, 0, 0));
  *out += L"page: " + TabTitle(tab, static_cast<int>(SendMessageW(tab, TCM_GETCURSEL, 0, 0))) + L"\n";
  int failed = 0;
  g_boxes = {window, request.answerYes, out, request.applyAtQuestions};
  const UINT_PTR boxTimer = SetTimer(nullptr, 0, 200, &AnswerBoxes);
  g_printerName = request.printer;
  std::wstring dialogSteps;
  for (const std::wstring& action : request.actions) {
    if (action.rfind(L"dialog=", 0) == 0) {
      // The steps of the dialog that the next action opens.
      dialogSteps = action.substr(7);
      continue;
    }
    if (!dialogSteps.empty()) {
      if (!OpenAndDrive(page, action, dialogSteps, out)) ++failed;
      dialogSteps.clear();
      continue;
    }
    if (action.rfind(L"cliptest=", 0) == 0) {
      if (!RunClipTest(page, true, static_cast<DWORD>(_wtoi(action.c_str() + 9)), out)) ++failed;
      continue;
    }
    if (action.rfind(L"wait=", 0) == 0) {
      // The person waits: what the sheet does meanwhile (a box it shows) is
      // answered as at any other time.
      Pump(static_cast<DWORD>(_wtoi(action.c_str() + 5)));
      continue;
    }
    if (action == L"apply=report") {
      // Whether the sheet offers Apply: a page told it of a change.
      HWND applyButton = GetDlgItem(window, kSheetApplyButton);
      *out += std::wstring(L"apply: ") + (applyButton != nullptr && IsWindowEnabled(applyButton) ? L"offered" : L"grey") +
              L"\n";
      continue;
    }
    if (action == L"help") {
      // The sheet's Help button, which asks the page shown for its help.
      SendMessageW(window, PSM_PRESSBUTTON, PSBTN_HELP, 0);
      Pump(100);
      continue;
    }
    if (action == L"tabs-f1") {
      // F1 right after a tab was clicked: the focus on the sheet's tab
      // strip, whose window procedure hands the help request to the sheet.
      auto* tabs = reinterpret_cast<HWND>(SendMessageW(window, PSM_GETTABCONTROL, 0, 0));
      SetFocus(tabs);
      HELPINFO info{sizeof info, HELPINFO_WINDOW, GetDlgCtrlID(tabs), tabs, 0, {}};
      SendMessageW(tabs, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
      Pump(100);
      continue;
    }
    if (action.rfind(L"page=", 0) == 0) {
      // The user turns to another page of the same sheet.
      SendMessageW(window, PSM_SETCURSEL, static_cast<WPARAM>(_wtoi(action.c_str() + 5)), 0);
      Pump(200);
      page = reinterpret_cast<HWND>(SendMessageW(window, PSM_GETCURRENTPAGEHWND, 0, 0));
      continue;
    }
    if (!Act(page, action, out)) {
      *out += L"action failed: " + action + L"\n";
      ++failed;
    }
  }
  Pump(200);
  if (!request.captureBmp.empty() && !CaptureWindow(window, request.captureBmp)) {
    *out += L"no picture taken\n";
  }
  const int button = request.press == L"apply" ? PSBTN_APPLYNOW : request.press == L"cancel" ? PSBTN_CANCEL : PSBTN_OK;
  SendMessageW(window, PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0);
  // A message the press brings up (an entry refused) is answered too.
  Pump(300);
  KillTimer(nullptr, boxTimer);
  return failed;
}

int DriveCommand(const DRIVEREQUEST& request, std::wstring* out) {
  OpenedUi ui;
  if (!OpenUi(PrinterDriverFolder(), request.printer, &ui, out)) return 1;
  HostDevMode dm;
  if (request.kept && !request.printerSheet) {
    if (FAILED(UserDevMode(*ui.host, ui.printer, request.printer, &dm))) {
      *out += L"the plug-in gave no settings for " + request.printer + L"\n";
      return 1;
    }
  } else if (!DefaultSettings(ui, request.printer, &dm, out)) {
    return 1;
  }
  HRESULT result = S_OK;
  const auto kind = request.printerSheet ? HostSheet::Kind::Printer : HostSheet::Kind::Document;
  auto sheet = HostSheet::Open(ui.host->plugin(), kind, ui.printer, request.printer, &dm, 0, &result);
  if (sheet == nullptr) {
    *out += L"the plug-in refused the sheet\n";
    return 1;
  }
  HWND window = OpenSheetWindow(*sheet, out);
  if (window == nullptr) return 1;
  const int failed = DriveSheet(window, request, out);
  if (IsWindow(window) && SendMessageW(window, PSM_GETCURRENTPAGEHWND, 0, 0) == 0) DestroyWindow(window);
  const OEMDEV* oem = dm.oem();
  const bool fresh = oem->dwCheckSum == CalcOEMDevChecksum(oem);
  *out += L"pressed " + request.press + L": sheet result " + std::to_wstring(sheet->result()) + L", checksum " +
          (fresh ? L"fresh" : L"stale") + L"\n";
  *out += sheet->HostItemsText();
  if (request.kept && !request.printerSheet && sheet->result() == CPSUI_OK) {
    std::wstring error;
    if (!KeepUserPreferences(ui.printer, &dm, &error)) {
      *out += error + L"\n";
      return 1;
    }
  }
  if (!request.oemDevFile.empty() && !WriteRecordFile(request.oemDevFile, oem, sizeof(OEMDEV), out)) return 1;
  if (!request.devModeFile.empty() && !WriteRecordFile(request.devModeFile, dm.dm(), dm.size(), out)) return 1;
  if (IsWindow(window)) DestroyWindow(window);
  return failed == 0 ? 0 : 1;
}

bool WriteRecordFile(const std::wstring& path, const void* record, size_t size, std::wstring* out) {
  if (WriteWholeFile(path, std::string(static_cast<const char*>(record), size))) return true;
  *out += L"cannot write " + path + L"\n";
  return false;
}

int CountPagesCommand(const std::wstring& printer, bool printerSheet, bool titles, std::wstring* out) {
  OpenedUi ui;
  if (!OpenUi(PrinterDriverFolder(), printer, &ui, out)) return 1;
  HostDevMode dm;
  if (!DefaultSettings(ui, printer, &dm, out)) return 1;
  HRESULT result = S_OK;
  const auto kind = printerSheet ? HostSheet::Kind::Printer : HostSheet::Kind::Document;
  auto sheet = HostSheet::Open(ui.host->plugin(), kind, ui.printer, printer, &dm, 0, &result);
  if (sheet == nullptr) {
    *out += L"the plug-in refused the sheet\n";
    return 1;
  }
  HWND window = OpenSheetWindow(*sheet, out);
  if (window == nullptr) return 1;
  HWND tab = reinterpret_cast<HWND>(SendMessageW(window, PSM_GETTABCONTROL, 0, 0));
  const int count = static_cast<int>(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; titles && i < count; ++i) *out += L"page " + std::to_wstring(i) + L": " + TabTitle(tab, i) + L"\n";
  *out += std::to_wstring(count) + L"\n";
  DestroyWindow(window);
  return 0;
}

namespace {

std::wstring g_dialogCapture;

INT_PTR CALLBACK ShowOnce(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) {
    SetTimer(dialog, 1, 400, nullptr);
    return TRUE;
  }
  if (message == WM_TIMER) {
    KillTimer(dialog, 1);
    if (!g_dialogCapture.empty()) CaptureWindow(dialog, g_dialogCapture);
    EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  return FALSE;
}

BOOL CALLBACK ListDialog(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param) {
  if (IS_INTRESOURCE(name)) {
    *reinterpret_cast<std::wstring*>(param) += std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) + L"\n";
  }
  return TRUE;
}

}  // namespace

int DialogCommand(const std::wstring& id, const std::wstring& captureBmp, std::wstring* out) {
  const std::wstring folder = DriverFolder();
  HMODULE library = LoadLibraryW((folder + L"\\ZEPLOR_U.DLL").c_str());
  // ZEPLOR_U loads its dialog library on first use: a caller that shows a
  // template holds its own load of it.
  HMODULE dialogs = LoadLibraryW((folder + L"\\ZEPLOR_S.DLL").c_str());
  auto myDialogBox = ZEPLOR_BIND_DPROC(library, MyDialogBox);
  if (library == nullptr || dialogs == nullptr || myDialogBox == nullptr) {
    *out += L"cannot load ZEPLOR_U and ZEPLOR_S from " + folder + L"\n";
    return 1;
  }
  if (id == L"list") {
    EnumResourceNamesW(dialogs, MAKEINTRESOURCEW(5), &ListDialog, reinterpret_cast<LONG_PTR>(out));
    return 0;
  }
  g_dialogCapture = captureBmp;
  const INT_PTR answer = myDialogBox(dialogs, nullptr, static_cast<WORD>(_wtoi(id.c_str())), &ShowOnce, 0);
  *out += L"dialog " + id + L": " + std::to_wstring(answer) + L"\n";
  return answer == IDCANCEL ? 0 : 1;
}

bool ActOnControl(HWND page, const std::wstring& action, std::wstring* out) { return Act(page, action, out); }

void SetDrivenPrinter(const std::wstring& printer) { g_printerName = printer; }
