// The prologue's window work on a real property sheet under Wine: the tab
// tips made once by the first page, imported settings committed by closing
// the sheet out of sight, and the hint area shown or moved away.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/host/oem_records.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/protocol/page_items.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/hints/hint_area.h"
#include "dproc/uni/sheet/hints/hint_table.h"
#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"
#include "dproc/uni/sheet/prologue/imported_settings.h"
#include "dproc/uni/sheet/prologue/tab_tips.h"
#include "message_rows.h"

namespace {

// Opens real modeless property sheets from page templates built in memory and reads back what the
// code did to their windows. OpenSheet gives its pages one template and one dialog procedure; in
// most tests that procedure runs the code to be checked while the page initialises. The tests then
// ask the tab control, the tooltip window and the page's controls for the outcome. The tables for
// tab tips, stop icons and hints outlast a sheet, so tests that fill them clear or free them at
// the end.
constexpr uint16_t kStopIcon = 1115;

// A page template with the hint icon and text controls (and a stop icon
// when asked), as 16-bit words.
std::vector<uint16_t> PageTemplate(bool stopIcon = false) {
  std::vector<uint16_t> t;
  auto put32 = [&](uint32_t v) {
    // Low word first, the order in which a 32-bit field lies in memory on Windows.
    t.push_back(static_cast<uint16_t>(v & 0xFFFF));
    t.push_back(static_cast<uint16_t>(v >> 16));
  };
  put32(DS_SETFONT | WS_CHILD | WS_CAPTION);
  put32(0);
  // Sets both the header's item count and the length of the loop below. The stop icon stands last
  // in the items array so that a count of 2 leaves it out.
  const uint16_t count = stopIcon ? 3 : 2;
  for (uint16_t v : {count, uint16_t{0}, uint16_t{0}, uint16_t{220}, uint16_t{150}, uint16_t{0}, uint16_t{0},
                     uint16_t{0}, uint16_t{8}}) {
    t.push_back(v);  // items, box, menu, class, title, font size
  }
  for (const wchar_t* c = L"MS Shell Dlg";; ++c) {
    t.push_back(static_cast<uint16_t>(*c));
    // Leaves only after the zero has been written, since the font name needs its terminator.
    if (*c == 0) break;
  }
  const uint16_t items[][5] = {{kHintIconControl, 10, 100, 8, 8}, {kHintTextControl, 30, 100, 150, 30},
                               {kStopIcon, 10, 10, 8, 8}};
  for (uint16_t n = 0; n < count; ++n) {
    const uint16_t* item = items[n];
    // An item begins on a 4-byte boundary, which is an even number of words.
    if (t.size() % 2 != 0) t.push_back(0);
    put32(WS_CHILD | WS_VISIBLE | SS_LEFT);
    put32(0);
    for (int i = 1; i < 5; ++i) t.push_back(item[i]);
    // The id follows the position and size. 0xFFFF with 0x0082 names the static control class; the
    // two zeros are an empty title and no creation data.
    for (uint16_t v : {item[0], uint16_t{0xFFFF}, uint16_t{0x0082}, uint16_t{0}, uint16_t{0}}) t.push_back(v);
  }
  return t;
}

// The pages get a pointer into these words, and a page is created only when it is first shown, so
// the object must live as long as its sheet.
struct Sheet {
  std::vector<uint16_t> page = PageTemplate();
  HWND window = nullptr;
};

INT_PTR CALLBACK TipPage(HWND page, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(page, DWLP_USER, lParam);
    CreatePropSheetTabTips(page);
    return TRUE;
  }
  return FALSE;
}

HWND OpenSheet(Sheet& s, const std::vector<const wchar_t*>& titles, DLGPROC proc, LPARAM param) {
  std::vector<HPROPSHEETPAGE> pages;
  for (const wchar_t* title : titles) {
    PROPSHEETPAGEW p{};
    p.dwSize = sizeof(p);
    // The template lies in memory, and the tab takes its name from pszTitle because the template's
    // own title is empty.
    p.dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
    p.pResource = reinterpret_cast<const DLGTEMPLATE*>(s.page.data());
    p.pszTitle = title;
    p.pfnDlgProc = proc;
    p.lParam = param;
    pages.push_back(CreatePropertySheetPageW(&p));
  }
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof(header);
  // Makes PropertySheetW return the window at once instead of running a modal loop. Without
  // PSH_PROPSHEETPAGE the header is read as an array of page handles.
  header.dwFlags = PSH_MODELESS;
  header.pszCaption = L"Printing Preferences";
  header.nPages = static_cast<UINT>(pages.size());
  header.phpage = pages.data();
  s.window = reinterpret_cast<HWND>(PropertySheetW(&header));
  return s.window;
}

void Pump() {
  MSG msg;
  // Handles what is already waiting and returns; it never waits for new messages.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

std::wstring ToolText(HWND tooltip, HWND owner, UINT_PTR id) {
  WCHAR text[600] = {};
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = owner;
  tool.uId = id;
  tool.lpszText = text;
  SendMessageW(tooltip, TTM_GETTEXTW, ARRAYSIZE(text), reinterpret_cast<LPARAM>(&tool));
  return text;
}

// Pages that set their tips up as the document pages do: the tab tips,
// then their own tips on the window of the tab tips. Each page is a kind of
// its own.
constexpr int kFirstKind = 9100;
int g_nextKind = kFirstKind;

INT_PTR CALLBACK SharedTipPage(HWND page, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) {
    CreatePropSheetTabTips(page);
    // The tab tips come first because their tooltip window is what this call hands over. The
    // counter gives the first page kind 9100 and the second 9101.
    CreatePageTooltips(g_nextKind++, page, PropSheetTabTooltip(page));
    return TRUE;
  }
  return FALSE;
}

STOPICONINFO& StopIconRow(int id) {
  // Walks the table up to the row with this id; a row with id 0 marks the end.
  STOPICONINFO* row = StopIconTable();
  while (row->id != 0 && row->id != id) ++row;
  return *row;
}

// The sheet makes one tooltip window: the tab tips and every page's tips
// are its tools, each showing its own text, and it goes with the sheet.
TEST(SheetWindows, ThePagesGiveTheirTipsToTheWindowOfTheTabTips) {
  InitCommonControls();
  ResetStopIconTable();
  TABTIPROW* rows = TabTipTable();
  wcscpy(rows[0].caption, L"Basics");
  wcscpy(rows[0].tip, L"Paper and copies.");
  Sheet s;
  s.page = PageTemplate(true);
  g_nextKind = kFirstKind;
  HWND sheet = OpenSheet(s, {L"Basics", L"Layout"}, &SharedTipPage, 0);
  ASSERT_NE(sheet, nullptr);
  Pump();
  HWND tab = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
  HWND tooltip = reinterpret_cast<HWND>(SendMessageW(tab, TCM_GETTOOLTIPS, 0, 0));
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(PageTooltip(kFirstKind), tooltip);
  // Only the first page exists so far; the second is created when it is selected further down.
  HWND first = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
  ASSERT_NE(GetDlgItem(first, kStopIcon), nullptr);
  // Both pages have a stop icon with the same id and share this row, so the text is set just
  // before each page takes it over.
  wcscpy(StopIconRow(kStopIcon).reason, L"Not available");
  SetStopIconToolTips(first);
  EXPECT_EQ(ToolText(tooltip, GetDlgItem(first, kStopIcon), 0), L"Not available");
  EXPECT_EQ(ToolText(tooltip, tab, 0), L"Paper and copies.");
  SendMessageW(sheet, PSM_SETCURSEL, 1, 0);
  Pump();
  HWND second = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
  ASSERT_NE(second, first);
  EXPECT_EQ(PageTooltip(kFirstKind + 1), tooltip) << "the next page takes the same window";
  wcscpy(StopIconRow(kStopIcon).reason, L"Not with stapling");
  SetStopIconToolTips(second);
  EXPECT_EQ(ToolText(tooltip, GetDlgItem(second, kStopIcon), 0), L"Not with stapling");
  EXPECT_EQ(ToolText(tooltip, GetDlgItem(first, kStopIcon), 0), L"Not available") << "the first page keeps its tip";
  EXPECT_EQ(ToolText(tooltip, tab, 0), L"Paper and copies.");
  // One tab tip, as Layout has no row in this test, and one stop icon on each of the two pages.
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 3);
  DestroyWindow(sheet);
  EXPECT_FALSE(IsWindow(tooltip));
  // An empty caption takes the row out of use for the tests that follow.
  rows[0].caption[0] = L'\0';
  ResetStopIconTable();
}

TEST(SheetWindows, TabTipsAreMadeOnceForTheTabsTheyDescribe) {
  InitCommonControls();
  TABTIPROW* rows = TabTipTable();
  wcscpy(rows[0].caption, L"Basics");
  wcscpy(rows[0].tip, L"Paper and copies.");
  wcscpy(rows[1].caption, L"Layout");
  wcscpy(rows[1].tip, L"Pages per sheet.");
  Sheet s;
  // The tabs stand in another order than the table's rows. Tips are matched by caption and
  // registered under the tab's index: Layout is 0 and Basics is 2.
  HWND sheet = OpenSheet(s, {L"Layout", L"Unknown", L"Basics"}, &TipPage, 0);
  ASSERT_NE(sheet, nullptr);
  Pump();
  HWND tab = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
  HWND tooltip = reinterpret_cast<HWND>(SendMessageW(tab, TCM_GETTOOLTIPS, 0, 0));
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 2) << "the unknown tab has no tip";
  EXPECT_EQ(ToolText(tooltip, tab, 0), L"Pages per sheet.");
  EXPECT_EQ(ToolText(tooltip, tab, 2), L"Paper and copies.");
  // Selecting the third tab creates its page, whose initialisation asks for the tab tips again;
  // the count must stay at 2.
  SendMessageW(sheet, PSM_SETCURSEL, 2, 0);  // a later page finds the tips made
  Pump();
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 2);
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(tab, TCM_GETTOOLTIPS, 0, 0)), tooltip);
  DestroyWindow(sheet);
  rows[0].caption[0] = rows[1].caption[0] = L'\0';
}

// A document session with an imported record.
struct ImportedSession {
  // The members point at one another, so an object of this type must stay where it was built; a
  // copy would still point into the first one.
  ImportedSession() {
    host.pOEMDM = &oem;
    doc->head = {1, kSessionKindDocument};
    doc->uipsParam = &host;
    oem.bSettingsImported = 1;
    page.lParam = reinterpret_cast<LPARAM>(doc.get());
  }
  std::unique_ptr<DOCSESSION> doc = std::make_unique<DOCSESSION>();
  OEMDEV oem{};
  OEMUIPSPARAM host{};
  PAGECONTEXT page{};
};

INT_PTR CALLBACK CommitPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // A property page receives its PROPSHEETPAGE record at initialisation, not the caller's value;
    // that value is the record's own lParam.
    auto* record = reinterpret_cast<PROPSHEETPAGEW*>(lParam);
    CommitImportedSettings(page, wParam, reinterpret_cast<PAGECONTEXT*>(record->lParam));
    return TRUE;
  }
  return FALSE;
}

TEST(SheetWindows, ImportedSettingsCloseTheSheetWithOkOutOfSight) {
  ImportedSession session;
  Sheet s;
  HWND sheet = OpenSheet(s, {L"Basics"}, &CommitPage, reinterpret_cast<LPARAM>(&session.page));
  ASSERT_NE(sheet, nullptr);
  RECT r{};
  GetWindowRect(sheet, &r);
  // Measured before the waiting messages run, while the sheet still has its page; the commit has
  // already shrunk it to 1 by 1.
  EXPECT_EQ(r.right - r.left, 1);
  EXPECT_EQ(r.bottom - r.top, 1);
  EXPECT_EQ(session.oem.bSettingsImported, 0);
  Pump();
  // A modeless sheet answers this message with null once it has ended, and its owner must then
  // destroy the window.
  EXPECT_EQ(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0), 0) << "OK was pressed: the sheet is done";
  DestroyWindow(sheet);
}

INT_PTR CALLBACK HintPage(HWND page, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(page, DWLP_USER, lParam);
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

RECT ClientRect(HWND page, int id) {
  RECT r{};
  GetWindowRect(GetDlgItem(page, id), &r);
  // A RECT is two points in a row, so both corners are converted from screen to page coordinates
  // in one call.
  MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

TEST(SheetWindows, TheHintAreaShowsItsLineOrMovesAway) {
  MessageRows rows;
  // The hint that page 101 shows while nDuplex is 3; with 2 the same page has none.
  rows.Set(MsgBlock::Hint, 75, L"Booklet printing folds the sheets.\\nCheck the binding.");
  AllocateHintTable();
  ImportedSession session;
  session.oem.nDuplex = 3;
  Sheet s;
  HWND sheet = OpenSheet(s, {L"Layout"}, &HintPage, 0);
  HWND page = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
  // The template's place, taken before the hint code has moved anything; the later rectangles are
  // compared with it.
  const RECT text = ClientRect(page, kHintTextControl);
  DispHintControl(page, &session.page, 101);
  // In a control the break becomes a carriage return and a line feed, unlike in the tooltips.
  EXPECT_EQ(WindowText(GetDlgItem(page, kHintTextControl)), L"Booklet printing folds the sheets.\r\nCheck the binding.");
  const RECT shown = ClientRect(page, kHintTextControl);
  EXPECT_TRUE(EqualRect(&text, &shown) != FALSE) << "at its measured place";
  session.oem.nDuplex = 2;
  DispHintControl(page, &session.page, 101);
  const RECT gone = ClientRect(page, kHintTextControl);
  EXPECT_EQ(gone.right - gone.left, 0) << "no hint: moved to 0,0 with no size";
  EXPECT_EQ(ClientRect(page, kHintIconControl).bottom - ClientRect(page, kHintIconControl).top, 0);
  // If the place were measured on every call, this one would find the empty rectangle at 0,0 and
  // the hint would not come back.
  session.oem.nDuplex = 3;
  DispHintControl(page, &session.page, 101);
  const RECT back = ClientRect(page, kHintTextControl);
  EXPECT_TRUE(EqualRect(&text, &back) != FALSE) << "shown again at the place measured once";
  DestroyWindow(sheet);
  FreeHintTable();
}

// A dialog without a row of the hint table (template 156) shows its bulb
// only with words beside it.
TEST(SheetWindows, AHintAreaWithoutWordsIsNotShown) {
  MessageRows rows;
  AllocateHintTable();
  ImportedSession session;
  Sheet s;
  HWND sheet = OpenSheet(s, {L"Configure"}, &HintPage, 0);
  HWND page = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
  HWND icon = GetDlgItem(page, kHintIconControl), text = GetDlgItem(page, kHintTextControl);
  const RECT place = ClientRect(page, kHintTextControl);
  struct Step {
    const wchar_t* hint;
    bool shown;
  };
  // Empty, filled and empty again, so both showing and hiding are tested from the opposite state.
  for (const Step& step : {Step{L"", false}, Step{L"Acquire reads the device.", true}, Step{L"", false}}) {
    SCOPED_TRACE(step.shown);
    // Replaces the row's words between two calls, so the text has to be looked up each time and
    // not kept from the first.
    rows.Set(MsgBlock::Hint, 304, step.hint);
    DispHintControl(page, &session.page, 156);
    EXPECT_EQ(IsWindowVisible(icon) != FALSE, step.shown);
    EXPECT_EQ(IsWindowVisible(text) != FALSE, step.shown);
    EXPECT_EQ(WindowText(text), step.hint);
    const RECT now = ClientRect(page, kHintTextControl);
    // Here the controls are hidden where they stand; they are not moved to 0,0 as on page 101.
    EXPECT_TRUE(EqualRect(&place, &now) != FALSE) << "where the template put it";
  }
  DestroyWindow(sheet);
  FreeHintTable();
}

}  // namespace
