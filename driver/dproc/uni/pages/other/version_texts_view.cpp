/*
 * Turns the label tables and the current version values into finished strings, puts them into a
 * view's controls and paints the logo. LoadVersionViewTexts fills both tables first, since
 * BuildVersionTexts takes its labels and the three closing lines from them by key.
 * ShowVersionTexts joins the two halves: it collects the values for a printer, builds the texts
 * and sets the controls. PaintVersionView works separately on each WM_PAINT and uses only the
 * positions of the controls, not the texts.
 */
#include "dproc/uni/pages/other/version_texts_view.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "common/facts/printer_facts.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/model/attach/load_helpers.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/attach/version_texts.h"

DISPSTRTBL g_DispPropVersion[10] = {
    {{106}, L"", "Prop_Version"},
    {{kDispCodeOnly}, L"", "Version"},
    {{kDispCodeOnly}, L"", "Version_Core"},
    {{kDispCodeOnly}, L"", "Version_Sub"},
    {{kDispCodeOnly}, L"", "Version_XQF"},
    {{kDispCodeOnly}, L"", "Copyright1"},
    {{kDispCodeOnly}, L"", "Copyright2"},
    {{kDispCodeOnly}, L"", "Copyright3"},
    {{1176}, L"", "DriverInfo"},
    {{0}, L"", ""},
};

// Differs from the page's table in its first row and in the key "Version_Driver", by which
// BuildVersionTexts finds the version label here.
DISPSTRTBL g_DispVersionInfo[10] = {
    {{186}, L"", "Dlg_VersionInfo"},
    {{kDispCodeOnly}, L"", "Version_Driver"},
    {{kDispCodeOnly}, L"", "Version_Core"},
    {{kDispCodeOnly}, L"", "Version_Sub"},
    {{kDispCodeOnly}, L"", "Version_XQF"},
    {{kDispCodeOnly}, L"", "Copyright1"},
    {{kDispCodeOnly}, L"", "Copyright2"},
    {{kDispCodeOnly}, L"", "Copyright3"},
    {{1176}, L"", "DriverInfo"},
    {{0}, L"", ""},
};

namespace {

constexpr size_t kLineChars = 259;
constexpr size_t kComponentChars = 289;

// The row of `key` (any case, 31 characters) or null.
const DISPSTRTBL* FindRow(const DISPSTRTBL* table, const char* key) {
  // The walk stops at the first row whose leading id is 0, so rows placed after such a row are
  // never found. A null table gives null.
  for (const DISPSTRTBL* row = table; row != nullptr && row->ids[0] != 0; ++row) {
    if (_strnicmp(row->key, key, 31) == 0) return row;
  }
  return nullptr;
}

// The length is bounded by the array, so a text that fills it without a terminator is not read
// past its end. A null row gives an empty string.
std::wstring RowText(const DISPSTRTBL* row) {
  return row != nullptr ? std::wstring(row->text, wcsnlen(row->text, kDispTextChars)) : std::wstring();
}

std::wstring Cut(std::wstring text, size_t chars) {
  if (text.size() > chars) text.resize(chars);
  return text;
}

}  // namespace

VERSIONTEXTS BuildVersionTexts(const DISPSTRTBL* table, const VERSIONVALUES& values) {
  VERSIONTEXTS t{};
  t.driverName = Cut(values.driverName, kLineChars);
  // The dialog's label is "Version_Driver", the page's "Version".
  const DISPSTRTBL* label = FindRow(table, "Version_Driver");
  if (label == nullptr) label = FindRow(table, "Version");
  std::wstring versionLabel = RowText(label);
  if (label == nullptr || versionLabel.empty()) versionLabel = L"Version";
  t.versionLine = versionLabel;
  // The space goes in only while there is room, and the final cut keeps label, space and version
  // together within 259 characters.
  if (t.versionLine.size() < kLineChars) t.versionLine += L' ';
  t.versionLine = Cut(t.versionLine + values.driverVersion, kLineChars);
  struct COMPONENT {
    const char* key;
    std::wstring value;
  };
  const COMPONENT components[] = {{"Version_Core", kCoreComponentVersion},
                                  {"Version_Sub", kSubComponentVersion},
                                  {"Version_XQF", values.dataFiles}};
  size_t longest = 0;
  for (const COMPONENT& c : components) {
    if (const DISPSTRTBL* row = FindRow(table, c.key)) longest = std::max(longest, RowText(row).size());
  }
  // Tab stops count in quarters of an average character width, so this is the longest label plus
  // one character: a longest label of 12 characters gives 4 * 12 + 4 = 52.
  t.tabStop = static_cast<int>(4 * longest + 4);
  for (const COMPONENT& c : components) {
    const DISPSTRTBL* row = FindRow(table, c.key);
    // A component without a label row is left out whole, and because the line break is added
    // before a line rather than after it, no blank line appears.
    if (row == nullptr) continue;
    if (!t.components.empty()) t.components += L"\r\n";
    t.components += RowText(row) + L"\t: " + c.value;
  }
  // The limit applies to the joined text, so overlong labels cost the end of the last line first.
  t.components = Cut(t.components, kComponentChars);
  const char* lineKeys[] = {"Copyright1", "Copyright2", "Copyright3"};
  for (int i = 0; i < 3; ++i) t.lines[i] = RowText(FindRow(table, lineKeys[i]));
  return t;
}

VERSIONVALUES CurrentVersionValues(HANDLE printer) {
  VERSIONVALUES v;
  WCHAR driver[kDriverNameChars] = L"";
  // The name stays empty without a printer or when the query fails; the versions below do not
  // depend on it.
  if (printer != nullptr && QueryDriverName(printer, driver)) v.driverName = driver;
  v.driverVersion = GetVersionText(VersionText::Driver);
  const VersionText parts[] = {VersionText::Basic, VersionText::UISetup, VersionText::Localize, VersionText::Command,
                               VersionText::Constraint};
  for (VersionText part : parts) {
    // The dot is added only once something stands before it: parts 1, 2, 3, 4 and 5 give
    // 1.2.3.4.5, and an empty first part leaves no leading dot.
    if (!v.dataFiles.empty()) v.dataFiles += L'.';
    v.dataFiles += GetVersionText(part);
  }
  return v;
}

void ShowVersionTexts(HWND view, const DISPSTRTBL* table, HANDLE printer) {
  const VERSIONTEXTS t = BuildVersionTexts(table, CurrentVersionValues(printer));
  SetDlgItemTextW(view, IDC_VERSION_DRIVER_NAME, t.driverName.c_str());
  SetDlgItemTextW(view, IDC_VERSION_LINE, t.versionLine.c_str());
  UINT tabStop = static_cast<UINT>(t.tabStop);
  // Sent before the text is set because EM_SETTABSTOPS does not redraw text that the edit control
  // already shows.
  SendDlgItemMessageW(view, IDC_VERSION_COMPONENTS, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
  SetDlgItemTextW(view, IDC_VERSION_COMPONENTS, t.components.c_str());
  const int lineIds[] = {IDC_VERSION_TEXT1, IDC_VERSION_TEXT2, IDC_VERSION_TEXT3};
  for (int i = 0; i < 3; ++i) SetDlgItemTextW(view, lineIds[i], t.lines[i].c_str());
}

void PaintVersionView(HWND view) {
  ShowWindow(GetDlgItem(view, IDC_VERSION_LOGO), SW_HIDE);
  RECT client{};
  GetClientRect(view, &client);
  int y = 0;
  if (HWND name = GetDlgItem(view, IDC_VERSION_DRIVER_NAME)) {
    RECT r{};
    GetWindowRect(name, &r);
    MapWindowPoints(nullptr, view, reinterpret_cast<POINT*>(&r), 2);
    // Half the space above the driver name: a name starting at 120 gives 60. Without that control
    // y stays 0.
    y = r.top / 2;
  }
  const int x = client.left + (client.right - client.left) / 2;
  PAINTSTRUCT paint{};
  // BeginPaint and EndPaint run even when the device library offers no logo function; otherwise
  // the area would stay invalid and WM_PAINT would keep coming.
  HDC dc = BeginPaint(view, &paint);
  if (dc != nullptr && DDProc().DrawLogoVersionTab != nullptr) DDProc().DrawLogoVersionTab(dc, view, x, y);
  EndPaint(view, &paint);
  for (int id : {IDC_VERSION_DRIVER_NAME, IDC_VERSION_LINE, IDC_VERSION_COMPONENTS, IDC_VERSION_TEXT1,
                 IDC_VERSION_TEXT2, IDC_VERSION_TEXT3}) {
    HWND control = GetDlgItem(view, id);
    if (control == nullptr) continue;
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, view, reinterpret_cast<POINT*>(&r), 2);
    const int width = r.right - r.left;
    // A control 300 wide in a client area 400 wide gets left = 50. Only the horizontal place
    // changes; top and size are kept.
    const int left = client.left + (client.right - client.left - width) / 2;
    // Controls already centred are not touched, so later paints move nothing as long as the sizes
    // stay the same.
    if (left != r.left) {
      SetWindowPos(control, nullptr, left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
  }
}

void LoadVersionViewTexts(XQFHANDLE* file) {
  ReadTexts(file, "Prop_Version", g_DispPropVersion);
  ReadTexts(file, "Dlg_VersionInfo", g_DispVersionInfo);
}
