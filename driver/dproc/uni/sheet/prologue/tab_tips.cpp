/*
 * Matches the tabs of a property sheet to tip texts by caption. LoadPropSheetTabTips fills g_rows
 * from the device data file; CreatePropSheetTabTips later makes the tooltip window, hands it to
 * the tab control and has AddPropSheetTabTools add a tool for each tab whose caption is found. The
 * load must come first, because captions are compared only while the tools are being added.
 */
#include "dproc/uni/sheet/prologue/tab_tips.h"

#include <commctrl.h>
#include <prsht.h>

#include <cstring>
#include <cwchar>

#include "common/xqf/xqf_walk.h"
#include "dproc/uni/sheet/actctx/library_activation.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

constexpr int kTabRows = 8;

// The loops over this table stop at an empty section name, so the blank last row must stay, and a
// new row needs kTabRows raised with it.
TABTIPROW g_rows[kTabRows + 1] = {
    {"Property_1", "Prop_Basic", {}, "Tab_Prop_Basic", {}},
    {"Property_2", "Prop_Layout", {}, "Tab_Prop_Layout", {}},
    {"Property_12", "Prop_Finisher", {}, "Tab_Prop_FinishingPage", {}},
    {"Property_3", "Prop_CoverPage", {}, "Tab_Prop_CoverPage", {}},
    {"Property_4", "Prop_WatermarksForms", {}, "Tab_Prop_WatermarksForms", {}},
    {"Property_6", "Prop_Quality", {}, "Tab_Prop_Quality", {}},
    {"Property_Other", "Prop_Other", {}, "Tab_Prop_Other", {}},
    {"Property_13", "Prop_Initialize", {}, "Tab_Prop_Initialize", {}},
    {},
};

// Calls `visit` with each item head of `section` in chain order until it
// answers false.
template <typename Visit>
void ForEachItem(XQFHANDLE* file, const char* section, Visit visit) {
  XqfItems items;
  // A section that cannot be opened gives no visits, which leaves the caller's cleared text empty.
  if (!XqfOpenItems(file, section, &items)) return;
  XqfChain chain = XqfChainStart(file, items);
  DWORD offset = 0;
  xqf::ItemHead head{};
  while (XqfChainNext(file, &chain, &offset, &head)) {
    if (!visit(head)) return;
  }
}

void LoadCaption(XQFHANDLE* file, TABTIPROW& row) {
  row.caption[0] = L'\0';
  ForEachItem(file, row.section, [&](const xqf::ItemHead& head) {
    char key[32] = {};
    // Answering true moves on to the next item, so an unreadable key does not end the search. The
    // buffer holds 31 characters and the terminator, hence the compare length; case is ignored.
    if (!XqfReadStringA(file, head.key, key, sizeof(key)) || _strnicmp(key, row.itemKey, 31) != 0) return true;
    XqfReadStringW(file, head.textW, row.caption, ARRAYSIZE(row.caption));
    return false;
  });
}

void LoadTip(XQFHANDLE* file, TABTIPROW& row) {
  // Cleared first because the lines below are appended: a second load would otherwise add to the
  // old tip.
  row.tip[0] = L'\0';
  ForEachItem(file, row.tipSection, [&](const xqf::ItemHead& head) {
    WCHAR text[291] = {};
    if (XqfReadStringW(file, head.textW, text, ARRAYSIZE(text)) && text[0] != L'\0') {
      AppendHintLine(row.tip, kTabTipChars, text);
    }
    return true;
  });
}

}  // namespace

TABTIPROW* TabTipTable() { return g_rows; }

void LoadPropSheetTabTips(XQFHANDLE* file) {
  if (file == nullptr) return;
  for (TABTIPROW* row = g_rows; row->section[0] != '\0'; ++row) LoadCaption(file, *row);
  for (TABTIPROW* row = g_rows; row->section[0] != '\0'; ++row) LoadTip(file, *row);
}

// Null means that no row has this caption; a row whose section gave no lines returns an empty
// string instead. The pointer leads into the table, so a reload changes the text behind it.
const WCHAR* FindTabTip(const WCHAR* caption) {
  if (caption == nullptr) return nullptr;
  for (const TABTIPROW* row = g_rows; row->section[0] != '\0'; ++row) {
    if (wcscmp(row->caption, caption) == 0) return row->tip;
  }
  return nullptr;
}

void AddPropSheetTabTools(HWND tabControl) {
  HWND tooltip = reinterpret_cast<HWND>(SendMessageW(tabControl, TCM_GETTOOLTIPS, 0, 0));
  if (tooltip == nullptr) return;
  const int count = static_cast<int>(SendMessageW(tabControl, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    RECT rect{};
    // A tab whose rectangle or text cannot be read is skipped, and the remaining tabs still get
    // their tips.
    if (!SendMessageW(tabControl, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rect))) continue;
    WCHAR text[256] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = ARRAYSIZE(text);
    if (!SendMessageW(tabControl, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item))) continue;
    const WCHAR* tip = FindTabTip(text);
    if (tip == nullptr) continue;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = tabControl;
    // The tab index is the tool id, so skipped tabs leave gaps: with tabs 0, 1 and 2 and no tip
    // for tab 1, the ids added are 0 and 2.
    tool.uId = static_cast<UINT_PTR>(i);
    tool.rect = rect;
    tool.lpszText = const_cast<WCHAR*>(tip);
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

namespace {

HWND SheetTabControl(HWND page) {
  HWND sheet = GetParent(page);
  return sheet != nullptr ? reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0)) : nullptr;
}

}  // namespace

HWND PropSheetTabTooltip(HWND page) {
  HWND tab = SheetTabControl(page);
  return tab != nullptr ? reinterpret_cast<HWND>(SendMessageW(tab, TCM_GETTOOLTIPS, 0, 0)) : nullptr;
}

void CreatePropSheetTabTips(HWND page) {
  HWND tab = SheetTabControl(page);
  if (tab == nullptr) return;
  // Not null at this point, as SheetTabControl reached the tab control through the same parent.
  HWND sheet = GetParent(page);
  InitCommonControlsInLibraryContext();
  if (SendMessageW(tab, TCM_GETTOOLTIPS, 0, 0) != 0) return;  // made by an earlier page
  HWND tooltip = nullptr;
  {
    // Lives only for the creation and ends with the block, so the messages sent below run outside
    // it.
    LibraryActivation activation;
    // Owned by the sheet, not the page: Windows destroys it with the sheet, and it outlives the
    // page that made it.
    tooltip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, sheet, nullptr, nullptr, nullptr);
  }
  if (tooltip == nullptr) return;
  SendMessageW(tooltip, TTM_SETDELAYTIME, TTDT_INITIAL, 0);
  SendMessageW(tooltip, TTM_SETDELAYTIME, TTDT_AUTOPOP, kTooltipAutoPopMs);
  // Setting a maximum width is what lets a tooltip break its text into several lines.
  SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, kTooltipMaxWidth);
  // Must precede AddPropSheetTabTools, which asks the tab control for its tooltip window and adds
  // nothing when there is none. It also makes the check above succeed for later pages.
  SendMessageW(tab, TCM_SETTOOLTIPS, reinterpret_cast<WPARAM>(tooltip), 0);
  AddPropSheetTabTools(tab);
}
