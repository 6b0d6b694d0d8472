// A page's controls found from one read of its children, the stop icons of a
// page on one tooltip window, and a real dialog view that leaves a control
// alone when it already shows what it is given.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/sheet/controls/page_controls.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

HWND Child(HWND parent, const wchar_t* cls, int id, DWORD style = 0) {
  return CreateWindowExW(0, cls, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 40, 20, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

// A parent that counts the edit-change notifications of its children.
int g_editChanges = 0;
LRESULT CALLBACK CountingParent(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) ++g_editChanges;
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND CountingPage() {
  static const ATOM kClass = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &CountingParent;
    wc.lpszClassName = L"ZeplorCountingPage";
    return RegisterClassW(&wc);
  }();
  return kClass != 0 ? CreateWindowExW(0, L"ZeplorCountingPage", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                       nullptr, nullptr)
                     : nullptr;
}

// What GetDlgItem finds, the list finds: the first of two children with one
// id, never a child's child, nothing for an id no child has.
TEST(PageControls, FindAsGetDlgItemDoes) {
  HWND page = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(page, nullptr);
  Child(page, L"BUTTON", 20);
  Child(page, L"BUTTON", 10);
  Child(page, L"EDIT", 20);
  HWND group = Child(page, L"STATIC", 30);
  Child(group, L"BUTTON", 40);
  Child(group, L"BUTTON", 10);
  const PageControls controls(page);
  for (int id : {10, 20, 30, 40, 50, 0}) {
    EXPECT_EQ(controls.Find(id), GetDlgItem(page, id)) << "control " << id;
  }
  EXPECT_EQ(PageControls(nullptr).Find(10), nullptr);
  DestroyWindow(page);
}

// Setting an edit field to the text it shows tells its page of no change;
// another text does, once. Checks and selections given again stay as they are.
TEST(Win32DlgView, AControlShowingTheValueIsLeftAlone) {
  HWND page = CountingPage();
  ASSERT_NE(page, nullptr);
  Child(page, L"EDIT", 11);
  Child(page, L"BUTTON", 12, BS_AUTOCHECKBOX);
  Child(page, L"COMBOBOX", 13, CBS_DROPDOWNLIST);
  Win32DlgView view(page);
  view.SetText(11, L"5");
  g_editChanges = 0;
  view.SetText(11, L"5");
  EXPECT_EQ(g_editChanges, 0);
  view.SetText(11, L"6");
  EXPECT_EQ(g_editChanges, 1);
  EXPECT_EQ(view.GetText(11), L"6");
  view.SetCheck(12, BST_CHECKED);
  view.SetCheck(12, BST_CHECKED);
  EXPECT_EQ(view.GetCheck(12), BST_CHECKED);
  view.SetCheck(12, BST_UNCHECKED);
  EXPECT_EQ(view.GetCheck(12), BST_UNCHECKED);
  view.AddItem(13, L"a", 1);
  view.AddItem(13, L"b", 2);
  view.SetSel(13, 1);
  view.SetSel(13, 1);
  EXPECT_EQ(view.GetSel(13), 1);
  view.SetSel(13, kNoItem);
  EXPECT_EQ(view.GetSel(13), kNoItem);
  EXPECT_FALSE(view.HasControl(99));
  EXPECT_EQ(view.GetText(99), L"");
  DestroyWindow(page);
}

// A list given the items it holds keeps them and its selection; other items,
// another order or another text replace them.
TEST(ReplaceItems, KeepsAListThatHoldsTheItemsAlready) {
  HWND page = CountingPage();
  ASSERT_NE(page, nullptr);
  Child(page, L"COMBOBOX", 13, CBS_DROPDOWNLIST);
  Win32DlgView view(page);
  const std::vector<ListItem> items = {{L"A4", 1}, {L"Letter", 2}};
  ReplaceItems(view, 13, items);
  view.SetSel(13, 1);
  ReplaceItems(view, 13, items);
  EXPECT_EQ(view.GetSel(13), 1) << "the same items: the list and its selection stay";
  const std::vector<std::vector<ListItem>> others = {
      {{L"A4", 1}}, {{L"Letter", 2}, {L"A4", 1}}, {{L"A4", 1}, {L"Legal", 2}}, {{L"A4", 1}, {L"Letter", 3}}, {}};
  for (const auto& other : others) {
    ReplaceItems(view, 13, items);
    view.SetSel(13, 1);
    ReplaceItems(view, 13, other);
    ASSERT_EQ(view.ItemCount(13), static_cast<int>(other.size()));
    for (size_t i = 0; i < other.size(); ++i) {
      EXPECT_EQ(view.ItemText(13, static_cast<int>(i)), other[i].text);
      EXPECT_EQ(view.ItemData(13, static_cast<int>(i)), other[i].data);
    }
    EXPECT_EQ(view.GetSel(13), kNoItem) << "a refilled list has no selection until its page selects";
  }
  DestroyWindow(page);
}

// A list box whose height holds four and a half rows is made as tall as
// four; one that holds whole rows keeps its height; one lower than a row
// shows one.
TEST(FitListToWholeRows, NoRowShowsCut) {
  HWND page = CountingPage();
  ASSERT_NE(page, nullptr);
  struct Case {
    int height;  // of the client area asked for
    LONG rows;
  };
  for (const Case& c : {Case{72, 4}, Case{64, 4}, Case{10, 1}}) {
    SCOPED_TRACE(c.height);
    HWND list = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOINTEGRALHEIGHT, 0, 0, 80,
                                c.height + 2, page, reinterpret_cast<HMENU>(INT_PTR{20}), nullptr, nullptr);
    ASSERT_NE(list, nullptr);
    SendMessageW(list, LB_SETITEMHEIGHT, 0, 16);
    FitListToWholeRows(list);
    RECT client{};
    GetClientRect(list, &client);
    EXPECT_EQ(client.bottom - client.top, c.rows * 16);
    DestroyWindow(list);
  }
  DestroyWindow(page);
}

// While a page handles one message, its readings share the first one: a
// control made meanwhile is not seen until the message is over, and another
// page's scope leaves this page's readings alone; a message nested in it
// shares its reading.
TEST(PageControls, OneReadingServesThePageForAMessage) {
  HWND pages[2] = {};
  for (HWND& page : pages) {
    page = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(page, nullptr);
  }
  HWND ten = Child(pages[0], L"BUTTON", 10);
  HWND twenty = nullptr;
  {
    const SharedPageControls message(pages[0]);
    EXPECT_EQ(PageControls(pages[0]).Find(10), ten);
    twenty = Child(pages[0], L"BUTTON", 20);
    EXPECT_EQ(PageControls(pages[0]).Find(20), nullptr) << "the message's first reading serves";
    {
      const SharedPageControls other(pages[1]);
      Child(pages[1], L"BUTTON", 30);
      EXPECT_NE(PageControls(pages[1]).Find(30), nullptr) << "another page reads its own children";
      EXPECT_EQ(PageControls(pages[0]).Find(20), nullptr) << "the outer page's reading still serves it";
      {
        // A message the page gets while it handles one (a control it writes
        // notifies it) uses the outer message's reading too.
        const SharedPageControls nested(pages[0]);
        EXPECT_EQ(PageControls(pages[0]).Find(10), ten);
        EXPECT_EQ(PageControls(pages[0]).Find(20), nullptr) << "the outer message's reading serves the nested one";
      }
    }
  }
  {
    // A nested scope whose outer one read nothing reads the children itself.
    const SharedPageControls message(pages[0]);
    const SharedPageControls nested(pages[0]);
    EXPECT_EQ(PageControls(pages[0]).Find(20), twenty);
  }
  EXPECT_EQ(PageControls(pages[0]).Find(20), twenty) << "after the message the page is read again";
  for (HWND page : pages) DestroyWindow(page);
}

// A page's stop icons share one tooltip window, each icon a tool of its own;
// giving the icons their tips again adds none, a new page set-up replaces the
// window, and the detach destroys it once for all.
TEST(StopIconTips, ThePageIconsShareOneWindowWithAToolEach) {
  ResetStopIconTable();
  HWND page = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(page, nullptr);
  int ids[3] = {};
  int made = 0;
  for (STOPICONINFO* row = StopIconTable(); row->id != 0 && made < 3; ++row) {
    if (made > 0 && ids[made - 1] == row->id) continue;
    ids[made++] = row->id;
    Child(page, L"STATIC", row->id);
  }
  ASSERT_EQ(made, 3);
  CreateStopIconToolWnds(page);
  HWND shared = nullptr;
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    if (row->id != ids[0] && row->id != ids[1] && row->id != ids[2]) {
      EXPECT_EQ(row->tooltip, nullptr) << "icon " << row->id << " is not on the page";
      continue;
    }
    if (shared == nullptr) shared = row->tooltip;
    EXPECT_EQ(row->tooltip, shared) << "icon " << row->id;
    wcscpy(row->reason, L"Not available");
  }
  ASSERT_NE(shared, nullptr);
  SetStopIconToolTips(page);
  EXPECT_EQ(SendMessageW(shared, TTM_GETTOOLCOUNT, 0, 0), 3);
  SetStopIconToolTips(page);
  EXPECT_EQ(SendMessageW(shared, TTM_GETTOOLCOUNT, 0, 0), 3) << "the same tips again add no tool";
  CreateStopIconToolWnds(page);
  EXPECT_FALSE(IsWindow(shared)) << "the window of the set-up before is gone";
  HWND next = nullptr;
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    if (row->id == ids[0]) next = row->tooltip;
  }
  ASSERT_NE(next, nullptr);
  SetStopIconToolTips(page);
  EXPECT_EQ(SendMessageW(next, TTM_GETTOOLCOUNT, 0, 0), 3) << "the new window gets every icon's tool";
  DestroyStopIconToolWnds();
  EXPECT_FALSE(IsWindow(next));
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) EXPECT_EQ(row->tooltip, nullptr);
  DestroyWindow(page);
  ResetStopIconTable();
}

}  // namespace
