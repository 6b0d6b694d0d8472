// Hint lines, the built-in hint decisions, the hint table's page mapping and
// the rule-driven reasons of the stop icons.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "dproc/uni/marks/watermark/watermark_page_row.h"
#include "dproc/uni/pages/paper/paper_page_row.h"
#include "dproc/uni/presets/dialogs/preset_page_row.h"
#include "dproc/uni/printer/config/printer_page_row.h"
#include "dproc/uni/quality/profiles/profile_page_row.h"
#include "dproc/uni/sheet/hints/builtin_hints.h"
#include "dproc/uni/sheet/hints/hint_table.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/hints/item_reasons.h"
#include "dproc/uni/sheet/hints/stop_icon_tips.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"
#include "message_rows.h"

namespace {

// Checks how hint and reason texts are put together line by line, which hint a page gets from
// given facts, and how stop icons and picture cells carry their tips. MessageRows supplies short
// texts, mostly named after their row, so an expected string tells which rows were used. The stop
// icon tests work on shared tables, which their fixture resets around each test: a pass is
// cleared, icons are marked shown, reasons are appended, and only then are tips given to a tooltip
// window. The window tests use pages that are never shown and read the tools back with TTM
// messages.
TEST(AppendHintLine, JoinsWithCrLfAndCutsAtTheCapacity) {
  struct Case {
    const wchar_t* before;
    size_t capacity;
    const wchar_t* text;
    const wchar_t* after;
  } cases[] = {
      {L"", 16, L"first", L"first"},
      {L"a", 16, L"b", L"a\r\nb"},
      {L"", 4, L"abcdef", L"abc"},          // capacity - 1 characters
      {L"ab", 5, L"cdef", L"ab\r\n"},       // the break fits, the text not
      {L"ab", 4, L"cd", L"ab\r"},           // even the break is cut
      {L"abc", 4, L"d", L"abc"},            // a full buffer stays as it is
      {L"a", 16, L"", L"a\r\n"},            // an empty line
  };
  for (const Case& c : cases) {
    // Four guard characters follow the capacity the function is told. With "ab", capacity 5 and
    // "cdef", the text and the break fill indexes 0 to 3, the terminator takes index 4, and index
    // 5 must still be '#'.
    std::vector<wchar_t> buffer(c.capacity + 4, L'#');
    wcscpy(buffer.data(), c.before);
    AppendHintLine(buffer.data(), c.capacity, c.text);
    EXPECT_EQ(std::wstring(buffer.data()), c.after) << "before '" << std::wstring(c.before).size() << "'";
    EXPECT_EQ(buffer[c.capacity], L'#') << "nothing written past the capacity";
  }
}

TEST(AppendHintLine, AnUnterminatedBufferIsEndedInsideItsCapacity) {
  // Six characters and no terminator, with a stated capacity of four: the search for the end of
  // the text has to stop there, and index 3 gives way to the terminator.
  wchar_t buffer[6] = {L'x', L'x', L'x', L'x', L'x', L'x'};
  AppendHintLine(buffer, 4, L"y");
  EXPECT_EQ(buffer[3], L'\0');
  AppendHintLine(nullptr, 4, L"y");  // no buffer: nothing happens
}

TEST(HintMarkers, BecomeCrLfInTheAreaAndBlankLineFeedInTips) {
  // The literals hold a backslash and the letter n, two characters, and not a line feed; that pair
  // is the marker being replaced.
  EXPECT_EQ(HintAreaText(L"one\\ntwo\\n"), L"one\r\ntwo\r\n");
  EXPECT_EQ(TooltipText(L"one\\ntwo"), L"one \ntwo");
  // The last backslash has no character after it, so looking for a marker must also cope with the
  // end of the text.
  EXPECT_EQ(HintAreaText(L"a\\b\\"), L"a\\b\\");  // other backslashes stay
}

TEST(HintTable, SharedPagesUseTheRowsOfTheirHost) {
  EXPECT_EQ(HintTablePageId(2286, 0), 126);
  EXPECT_EQ(HintTablePageId(2287, 0), 126);
  EXPECT_EQ(HintTablePageId(2516, 2), 194);
  EXPECT_EQ(HintTablePageId(2517, 1), 127);
  EXPECT_EQ(HintTablePageId(2225, 0), 115);
  // A page that shares no rows keeps its own number.
  EXPECT_EQ(HintTablePageId(101, 0), 101);
}

TEST(HintTable, RowsAreCappedAtOneHundredAndEndAtZero) {
  AllocateHintTable();
  ClearHintRows(101);
  // Of the rows 1 to 120 the first hundred stay: rows[i] holds i + 1, so rows[99] is 100, and 101
  // to 120 are dropped.
  for (int i = 1; i <= 120; ++i) {
    AddHintRow(101, i);
  }
  // Ten places more than a page may hold, so an answer above the cap would show instead of being
  // hidden by a short array.
  int32_t rows[kHintRowsPerPage + 10] = {};
  EXPECT_EQ(GetHintRows(101, rows, kHintRowsPerPage + 10), kHintRowsPerPage);
  EXPECT_EQ(rows[99], 100);
  EXPECT_EQ(FindHintPage(101)->hasHints, 1);
  ClearHintRows(101);
  AddHintRow(101, 7);
  AddHintRow(101, 0);
  AddHintRow(101, 9);
  // Of 7, 0 and 9 only the 7 is reported, although another row was added after the 0.
  EXPECT_EQ(GetHintRows(101, rows, kHintRowsPerPage), 1) << "row number 0 ends the rows";
  AddHintRow(999, 5);  // a page without a row: nothing
  EXPECT_EQ(FindHintPage(999), nullptr);
  FreeHintTable();
}

// Each text names its own row, r13 for row 13, so a result shows which rows were used and in which
// order. Rows 61 and 304 get no text here; DecisionsByPage relies on that for its first cases and
// fills them later.
class BuiltinHints : public ::testing::Test {
 protected:
  BuiltinHints() {
    rows_.Set(MsgBlock::Hint, {{13, L"r13"},
                               {33, L"r33"},
                               {34, L"r34"},
                               {35, L"r35"},
                               {36, L"r36"},
                               {50, L"r50"},
                               {51, L"r51"},
                               {75, L"r75"},
                               {130, L"r130"},
                               {200, L"r200"},
                               {201, L"r201"},
                               {202, L"r202"},
                               {204, L"r204"},
                               {261, L"r261"},
                               {262, L"r262"},
                               {290, L"r290"},
                               {291, L"r291"}});
  }
  // The built-in hint of `page` through the sheet, from the facts every
  // page shows (the rows that read nothing else of the page).
  std::pair<int, std::wstring> Run(int page, const HINTFACTS& f) {
    // Zero-filled, so a page that writes no hint gives an empty string.
    wchar_t buffer[kHintTextChars] = {};
    const int answer = GetBuiltinHintText(page, nullptr, nullptr, f, buffer, kHintTextChars);
    return {answer, buffer};
  }
  // The hint of a row that reads its own facts of the page, from those facts.
  template <typename Facts>
  std::pair<int, std::wstring> Run(int (*text)(int, const Facts&, HINTLINES&), int page, const Facts& f) {
    wchar_t buffer[kHintTextChars] = {};
    // The lines object writes into the buffer it is given, so the result is read from the buffer
    // after the call.
    HINTLINES lines(buffer, kHintTextChars);
    const int answer = text(page, f, lines);
    return {answer, buffer};
  }
  MessageRows rows_;
};

// Makes a record of facts and lets the lambda change just those a case is about; the others keep
// the record's own defaults. Without a template argument the record is HINTFACTS, and pages with
// facts of their own name their type at the call.
template <typename Facts = HINTFACTS, typename Set>
Facts WithHint(Set set) {
  Facts f;
  set(f);
  return f;
}

TEST_F(BuiltinHints, DecisionsByPage) {
  struct Case {
    const char* name;
    // Computed while the array is initialized, so all these calls are over before the loop starts
    // and before rows 304 and 61 receive texts further down.
    std::pair<int, std::wstring> got;
    // In these cases 1 goes with a text and 0 with an empty one. It is not a count of lines: the
    // case with two lines answers 1 too.
    int answer;
    const wchar_t* text;
  } cases[] = {
      {"layout booklet", Run(101, WithHint([](HINTFACTS& f) { f.doubleSides = 3; })), 1, L"r75"},
      {"layout two-sided", Run(101, WithHint([](HINTFACTS& f) { f.doubleSides = 2; })), 0, L""},
      {"configure row 304 empty", Run(102, HINTFACTS{}), 0, L""},
      {"cover with n-up", Run(112, WithHint([](HINTFACTS& f) { f.nupOn = f.backCover = true; })), 1, L"r130"},
      {"cover without n-up", Run(112, WithHint([](HINTFACTS& f) { f.frontCover = true; })), 0, L""},
      {"custom paper unnamed",
       Run(&PaperHintText, 115, WithHint<PAPERHINTFACTS>([](auto& f) { f.customPaperCount = 2, f.paperNameEmpty = true; })),
       1, L"r291"},
      {"custom paper named", Run(&PaperHintText, 115, WithHint<PAPERHINTFACTS>([](auto& f) { f.customPaperCount = 2; })), 0,
       L""},
      {"user setting for secured job",
       Run(&PrinterHintText, 131, WithHint<PRINTERHINTFACTS>([](auto& f) { f.userSettingOpen = true; })), 1, L"r51"},
      {"user setting", Run(&PrinterHintText, 131, PRINTERHINTFACTS{}), 1, L"r50"},
      {"consumables in a sheet", Run(151, HINTFACTS{}), 1, L"r13"},
      {"consumables stand-alone", Run(151, WithHint([](HINTFACTS& f) { f.standAlone = true; })), 0, L""},
      {"admin default preset unnamed", Run(&PresetHintText, 168, WithHint<PRESETHINTFACTS>([](auto& f) {
         // Two hints apply at once, so both texts appear, row 33 before row 35, joined by CR LF.
         f.presetSelected = f.adminAccess = f.presetIsDefault = f.presetNameEmpty = true;
       })),
       1, L"r33\r\nr35"},
      {"user shared preset",
       Run(&PresetHintText, 168, WithHint<PRESETHINTFACTS>([](auto& f) { f.presetSelected = f.presetIsShared = true; })), 1,
       L"r34"},
      {"admin shared preset", Run(&PresetHintText, 168, WithHint<PRESETHINTFACTS>([](auto& f) {
         // The shared preset of the case above, now with administrator access: the r34 hint no
         // longer applies and nothing takes its place.
         f.presetSelected = f.adminAccess = f.presetIsShared = true;
       })),
       0, L""},
      {"admin preset the printer came with", Run(&PresetHintText, 168, WithHint<PRESETHINTFACTS>([](auto& f) {
         // Protection is the one fact added to the case above, and it turns no hint into r36.
         f.presetSelected = f.adminAccess = f.presetIsShared = f.presetIsProtected = true;
       })),
       1, L"r36"},
      {"user preset the printer came with", Run(&PresetHintText, 168, WithHint<PRESETHINTFACTS>([](auto& f) {
         // Without administrator access protection changes nothing: the answer is r34, as for a
         // preset that is only shared.
         f.presetSelected = f.presetIsShared = f.presetIsProtected = true;
       })),
       1, L"r34"},
      {"no preset selected",
       Run(&PresetHintText, 168, WithHint<PRESETHINTFACTS>([](auto& f) { f.presetNameEmpty = true; })), 0, L""},
      {"ten custom papers", Run(&PaperHintText, 2225, WithHint<PAPERHINTFACTS>([](auto& f) { f.customPaperCount = 10; })),
       0, L""},
      {"nine custom papers", Run(&PaperHintText, 2225, WithHint<PAPERHINTFACTS>([](auto& f) { f.customPaperCount = 9; })),
       1, L"r290"},
      {"profile unnamed",
       Run(&ProfileHintText, 2286, WithHint<PROFILEHINTFACTS>([](auto& f) { f.profileNameEmpty = true; })), 1, L"r202"},
      {"profile name new",
       Run(&ProfileHintText, 2286, WithHint<PROFILEHINTFACTS>([](auto& f) { f.profileNameIsNew = true; })), 0, L""},
      {"profile name taken", Run(&ProfileHintText, 2286, PROFILEHINTFACTS{}), 1, L"r204"},
      {"device profiles",
       Run(&ProfileHintText, 2287, WithHint<PROFILEHINTFACTS>([](auto& f) { f.anyDeviceProfiles = true; })), 1, L"r262"},
      {"no device profiles", Run(&ProfileHintText, 2287, PROFILEHINTFACTS{}), 1, L"r261"},
      {"forms listed", Run(&FormHintText, 2516, WithHint<FORMHINTFACTS>([](auto& f) { f.formListHasItems = true; })), 1,
       L"r201"},
      {"no forms", Run(&FormHintText, 2516, FORMHINTFACTS{}), 1, L"r200"},
      {"form name taken", Run(&FormHintText, 2517, FORMHINTFACTS{}), 1, L"r204"},
      {"other page", Run(100, HINTFACTS{}), 0, L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got.first, c.answer) << c.name;
    EXPECT_EQ(c.got.second, c.text) << c.name;
  }
  // Page 102 gave no hint above because this row was empty. With a text in it, page 177 shows it
  // without any fact being set.
  rows_.Set(MsgBlock::Hint, 304, L"r304");
  // The parentheses around the pair keep its commas inside one macro argument.
  EXPECT_EQ(Run(177, HINTFACTS{}), (std::pair<int, std::wstring>{1, L"r304"}));
  // Media Type Setting... of the larger Configure templates, greyed while the
  // device tells the trays' paper, with its reason; the plain page lacks it.
  rows_.Set(MsgBlock::Hint, 61, L"r61");
  const auto fromDevice = WithHint<PRINTERHINTFACTS>([](auto& f) { f.trayMediaFromDevice = true; });
  EXPECT_EQ(Run(&PrinterHintText, 156, fromDevice), (std::pair<int, std::wstring>{1, L"r304\r\nr61"}));
  EXPECT_EQ(Run(&PrinterHintText, 177, fromDevice), (std::pair<int, std::wstring>{1, L"r304\r\nr61"}));
  EXPECT_EQ(Run(&PrinterHintText, 102, fromDevice), (std::pair<int, std::wstring>{1, L"r304"}));
  // An emptied row must not leave an empty first line behind: the result is r61 alone, without a
  // CR LF before it.
  rows_.Set(MsgBlock::Hint, 304, L"");
  EXPECT_EQ(Run(&PrinterHintText, 156, fromDevice), (std::pair<int, std::wstring>{1, L"r61"}));
  // Row 304 is empty and the trays' fact is off, so neither line remains and the answer falls to
  // 0.
  EXPECT_EQ(Run(&PrinterHintText, 156, PRINTERHINTFACTS{}), (std::pair<int, std::wstring>{0, L""}));
}

// The icon table and the list of item reasons outlive a test, so both are cleared before and after
// each one. Tooltip row 1 is the heading, closed by a line break marker; rows 2 to 39 read t2 to
// t39.
class RuleStopTips : public ::testing::Test {
 protected:
  RuleStopTips() {
    rows_.Set(MsgBlock::ToolTip, 1, L"Not available because:\\n");
    for (int r = 2; r < 40; ++r) {
      rows_.Set(MsgBlock::ToolTip, r, (L"t" + std::to_wstring(r)).c_str());
    }
    ResetStopIconTable();
    FreeItemReasons();
  }
  // This body runs before rows_ is destroyed, so the tables are cleared while the message blocks
  // still exist.
  ~RuleStopTips() override {
    FreeItemReasons();
    ResetStopIconTable();
  }
  static bool Every(void*, int) { return true; }
  static bool None(void*, int) { return false; }
  // Returns the first row with the id; the table ends at id 0. For an id with two rows, such as
  // 1120, the second is not reached. An unknown id gives a static row, so the reference stays
  // valid.
  static STOPICONINFO& Icon(int id) {
    for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
      if (row->id == id) return *row;
    }
    static STOPICONINFO none{};
    return none;
  }
  MessageRows rows_;
};

TEST_F(RuleStopTips, ForcedRulesListEachRowOnceUnderOneHeadingAndAtMostTwenty) {
  ClearStopIconsForPass();
  // An icon has to be shown before reasons are appended, because a hidden one takes none.
  SetStopIconShown(1115, true);  // by the pass's enables
  // Rows 2 and 3 come again at the start of the next loop, so 30 calls bring 28 distinct rows, 2
  // to 29. The first twenty, 2 to 21, are kept.
  for (int r : {2, 3}) AppendRuleStopIconReason(1115, r);
  for (int r = 2; r < 30; ++r) AppendRuleStopIconReason(1115, r);
  // The marker at the end of the heading row and the break before the first reason make one CR LF
  // together, not two.
  std::wstring expected = L"Not available because:";
  for (int r = 2; r < 22; ++r) expected += L"\r\nt" + std::to_wstring(r);
  EXPECT_EQ(std::wstring(Icon(1115).reason), expected) << "rows 2 and 3 once; the 21st distinct row dropped";
  EXPECT_NE(Icon(1115).flags & kStopIconHeadingAdded, 0u);
  ClearStopIconsForPass();
  EXPECT_STREQ(Icon(1115).reason, L"");
  SetStopIconShown(1115, true);
  // The expected text starts with the heading again, so the clear has to forget the heading as
  // well as the listed rows.
  AppendRuleStopIconReason(1115, 25);
  EXPECT_EQ(std::wstring(Icon(1115).reason), L"Not available because:\r\nt25") << "a new pass lists afresh";
}

TEST_F(RuleStopTips, HiddenIconsTakeNoReasonAndBothRowsOf1120AreFilled) {
  ClearStopIconsForPass();
  // Nothing has shown icon 1110 in this pass, so the reason is dropped.
  AppendRuleStopIconReason(1110, 5);
  EXPECT_STREQ(Icon(1110).reason, L"");
  EXPECT_FALSE(IsStopIconShown(1110));
  SetStopIconShown(1120, true);
  AppendRuleStopIconReason(1120, 5);
  int filled = 0;
  // Walks the whole table, since Icon() would stop at the first of the two rows.
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    if (row->id == 1120 && std::wstring(row->reason) == L"Not available because:\r\nt5") ++filled;
  }
  EXPECT_EQ(filled, 2);
}

TEST_F(RuleStopTips, ProhibitionsExplainTheUnavailableItems) {
  // The second number is the item's value and the third the tooltip row. Value 3 gets rows 4 and
  // 6, hence t4 and t6 on two lines, without the heading that icon reasons carry.
  AddItemReasonRow(1286, 3, 4);
  AddItemReasonRow(1286, 3, 6);
  AddItemReasonRow(1286, 7, 4);
  ASSERT_NE(FindItemReason(1286, 3), nullptr);
  EXPECT_STREQ(FindItemReason(1286, 3)->text, L"t4\r\nt6");
  EXPECT_STREQ(FindItemReason(1286, 7)->text, L"t4");
  EXPECT_EQ(FindItemReason(1286, 5), nullptr);
  EXPECT_EQ(FirstItemReason()->value, 7) << "new nodes at the head";
}

// A page's stop icons take the tooltip window its other tips use; a new set-up
// hands them another, and each icon's tip is given to the new window even when
// that window comes back with the handle of the one destroyed.
TEST_F(RuleStopTips, StopIconsShareThePageTooltipAcrossSetUps) {
  HWND page = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 10, 10, 16, 16, page, reinterpret_cast<HMENU>(1115), nullptr,
                            nullptr),
            nullptr);
  auto tips = [](HWND tooltip) { return SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0); };
  HWND first = CreateToolTipWnd(page);
  CreateStopIconToolWnds(page, first);
  EXPECT_EQ(Icon(1115).tooltip, first);
  ClearStopIconsForPass();
  SetStopIconShown(1115, true);
  AppendRuleStopIconReason(1115, 2);
  // The reason has to be in the row by now, since an icon without one gets no tool.
  SetStopIconToolTips(page);
  EXPECT_EQ(tips(first), 1);
  // The reason stays the same through all three rounds. If an unchanged text and an equal handle
  // were taken to mean that the tip is already there, the new window would stay without tools and
  // the count would be 0.
  for (int setUp = 0; setUp < 3; ++setUp) {
    DestroyWindow(Icon(1115).tooltip);  // the page's set-up replaces its window
    HWND next = CreateToolTipWnd(page);
    CreateStopIconToolWnds(page, next);
    ASSERT_EQ(Icon(1115).tooltip, next);
    SetStopIconToolTips(page);
    EXPECT_EQ(tips(next), 1) << "set-up " << setUp;
  }
  DestroyWindow(Icon(1115).tooltip);
  DestroyWindow(page);
}

// The text a tooltip window shows for the tool of `owner` (id 0); empty
// when it has no such tool.
std::wstring ToolText(HWND tooltip, HWND owner) {
  // Zeroed, so that a query that finds no tool leaves an empty string to return.
  WCHAR text[256] = {};
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  // A tool is looked up by window and id together; the id stays 0 from the initialization above.
  tool.hwnd = owner;
  tool.lpszText = text;
  SendMessageW(tooltip, TTM_GETTEXTW, ARRAYSIZE(text), reinterpret_cast<LPARAM>(&tool));
  return text;
}

// Makes a page with one 16 by 16 child per id, set 20 apart so that none overlap: ids 1115 and
// 4000 start at x 10 and 30. The children go when the caller destroys the page.
HWND IconPage(std::initializer_list<int> ids) {
  HWND page = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  int x = 10;
  for (int id : ids) {
    CreateWindowExW(0, L"STATIC", L"", WS_CHILD, x, 10, 16, 16, page, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                    nullptr, nullptr);
    x += 20;
  }
  return page;
}

// An icon's tip is a tool of the page's window only while the icon has a
// reason to show: the tool comes with the reason, follows it, and goes when
// the reason does.
TEST_F(RuleStopTips, AnIconHasATipToolOnlyWhileItHasAReason) {
  HWND page = IconPage({1115});
  ASSERT_NE(GetDlgItem(page, 1115), nullptr);
  HWND tooltip = CreateToolTipWnd(page);
  CreateStopIconToolWnds(page, tooltip);
  // The steps run in order on one window, each starting from the tools the one before left: none,
  // added, repeated, changed, removed, added again. A repeat that added a second tool would show
  // as a count of 2.
  const struct Step {
    const wchar_t* reason;
    LRESULT tools;
    const wchar_t* shown;
  } steps[] = {
      {L"", 0, L""},
      {L"Not available because:\\nt2", 1, L"Not available because: \nt2"},
      {L"Not available because:\\nt2", 1, L"Not available because: \nt2"},  // the same again
      {L"t3", 1, L"t3"},
      {L"", 0, L""},
      {L"t4", 1, L"t4"},
  };
  for (const Step& step : steps) {
    // Written straight into the row, without a pass, so the marker is still in the text and is
    // converted when the tip is set.
    wcscpy(Icon(1115).reason, step.reason);
    SetStopIconToolTips(page);
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), step.tools) << "reason '" << step.reason << "'";
    EXPECT_EQ(ToolText(tooltip, GetDlgItem(page, 1115)), step.shown);
  }
  DestroyWindow(tooltip);
  DestroyWindow(page);
}

// A window lent to the icons (holding other tips of the page or sheet) is
// never theirs to destroy: when they take a window of their own (a dialog
// over the page sets its icons up), only their tools leave the lent one; the
// window they made themselves goes when they are given the lent one again.
TEST_F(RuleStopTips, AWindowLentToTheIconsKeepsItsOtherTips) {
  HWND page = IconPage({1115, 4000});
  HWND icon = GetDlgItem(page, 1115), other = GetDlgItem(page, 4000);
  ASSERT_NE(other, nullptr);
  HWND lent = CreateToolTipWnd(page);
  // The tip of control 4000 goes on the lent window first; it is the one that has to survive all
  // the changes below.
  SetControlToolTipRow(other, lent, 2);
  CreateStopIconToolWnds(page, lent);
  wcscpy(Icon(1115).reason, L"Not available");
  SetStopIconToolTips(page);
  EXPECT_EQ(ToolText(lent, icon), L"Not available");
  // No window is passed, so the icons make one of their own.
  CreateStopIconToolWnds(page);
  HWND own = Icon(1115).tooltip;
  ASSERT_NE(own, lent);
  ASSERT_TRUE(IsWindow(lent));
  EXPECT_EQ(ToolText(lent, other), L"t2");
  EXPECT_EQ(ToolText(lent, icon), L"") << "the icon's tool left the lent window";
  SetStopIconToolTips(page);
  EXPECT_EQ(ToolText(own, icon), L"Not available");
  // The icon's tool was taken off the lent window earlier, so coming back to it has to count as a
  // new window, or the next call would add nothing.
  CreateStopIconToolWnds(page, lent);
  EXPECT_FALSE(IsWindow(own)) << "the icons' own window goes";
  SetStopIconToolTips(page);
  EXPECT_EQ(ToolText(lent, icon), L"Not available") << "given again although the lent window had it before";
  // One tool for control 4000 and one for the icon: the round trip left no duplicate.
  EXPECT_EQ(SendMessageW(lent, TTM_GETTOOLCOUNT, 0, 0), 2);
  DestroyWindow(lent);
  DestroyWindow(page);
}

TEST(PictureAreaTip, TheTitleIsPlainTextAndBounded) {
  MessageRows rows;
  rows.Set(MsgBlock::ViewTip, 150, L"Watermark on");
  rows.Set(MsgBlock::ViewTip, 151, L"Watermark: %s (%d%%)");
  wchar_t title[40];
  // All 40 characters are W while the field is said to hold 32, so the length has to come from
  // that limit; 31 of them are used.
  for (wchar_t& c : title) c = L'W';  // no terminator inside the field
  const std::wstring text = PictureAreaTipText({150, 151}, title, 32);
  // Only the %s of the row is replaced by the title; the rest of the row, with its percent signs,
  // comes out as it stands.
  EXPECT_EQ(text, L"Watermark on\r\nWatermark: " + std::wstring(31, L'W') + L" (%d%%)");
  // Percent signs in the title are copied as typed, because the title is inserted as text and not
  // read as a format.
  EXPECT_EQ(PictureAreaTipText({151}, L"%s%n", 32), L"Watermark: %s%n (%d%%)");
}

// Every Summary cell keeps its own tip on the page's one tooltip window, and a
// new drawing replaces the cells of the one before.
TEST(PictureAreaTip, EachCellKeepsItsOwnToolUntilTheNextDrawing) {
  MessageRows rows;
  rows.Set(MsgBlock::ViewTip, 10, L"Two-sided");
  rows.Set(MsgBlock::ViewTip, 11, L"Stapled");
  HWND page = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(page, nullptr);
  // Placed at (20, 30), so the coordinates of a cell and those of the page differ and a missing
  // shift would show.
  HWND summary = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 20, 30, 100, 60, page, reinterpret_cast<HMENU>(1123),
                                 nullptr, nullptr);
  HWND tooltip = CreateToolTipWnd(page);
  ASSERT_NE(tooltip, nullptr);
  auto count = [&] { return SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0); };
  rows.Set(MsgBlock::ToolTip, 1, L"A control's own tip");
  SetControlToolTipRow(summary, tooltip, 1);  // a tool of another kind stays
  // Counted after the control's own tip was added, so the later counts measure the cells alone.
  const LRESULT others = count();
  const RECT cells[] = {{0, 0, 16, 16}, {16, 0, 32, 16}, {32, 0, 48, 16}};
  for (const RECT& cell : cells) SetPictureAreaToolTip(page, tooltip, cell, {10, 11}, nullptr, 0);
  EXPECT_EQ(count(), others + 3) << "one tool per cell, none replacing another";
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  // Tools are numbered from 0 and the cells follow the earlier ones, so others + 1 is the second
  // cell: left 16 + 20 = 36, top 0 + 30 = 30.
  ASSERT_TRUE(SendMessageW(tooltip, TTM_ENUMTOOLSW, static_cast<WPARAM>(others + 1), reinterpret_cast<LPARAM>(&tool)));
  EXPECT_EQ(tool.rect.left, 16 + 20) << "cell rectangles are placed in page coordinates";
  EXPECT_EQ(tool.rect.top, 30);
  ClearPictureAreaToolTips(page, tooltip);
  SetPictureAreaToolTip(page, tooltip, cells[0], {11}, nullptr, 0);
  EXPECT_EQ(count(), others + 1) << "the cells of the drawing before are gone";
  DestroyWindow(tooltip);
  DestroyWindow(page);
}

// Pages of one sheet share its tooltip window: each page's drawing takes
// its own cells off and numbers its new cells afresh, leaving the cells of
// the other page as they are.
TEST(PictureAreaTip, PagesSharingAWindowKeepTheirOwnCells) {
  MessageRows rows;
  rows.Set(MsgBlock::ViewTip, 10, L"Two-sided");
  rows.Set(MsgBlock::ViewTip, 11, L"Stapled");
  HWND pages[2] = {};
  for (HWND& page : pages) {
    page = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(page, nullptr);
  }
  HWND tooltip = CreateToolTipWnd(pages[0]);
  const RECT cells[] = {{0, 0, 16, 16}, {16, 0, 32, 16}};
  // Each drawing clears the page's cells before it adds new ones; without that the old tools would
  // stay beside them.
  auto draw = [&](HWND page, int row) {
    ClearPictureAreaToolTips(page, tooltip);
    for (const RECT& cell : cells) SetPictureAreaToolTip(page, tooltip, cell, {row}, nullptr, 0);
  };
  // The texts of the page's cells, each read by its own tool.
  auto texts = [&](HWND page) {
    std::vector<std::wstring> found;
    const LRESULT count = SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      WCHAR buffer[64] = {};
      TTTOOLINFOW tool{};
      tool.cbSize = sizeof(tool);
      if (!SendMessageW(tooltip, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tool)) ||
          tool.hwnd != page) {
        continue;
      }
      // Set after the enumeration, which fills in the structure; the owner and id it left there
      // select the tool for the text query.
      tool.lpszText = buffer;
      SendMessageW(tooltip, TTM_GETTEXTW, ARRAYSIZE(buffer), reinterpret_cast<LPARAM>(&tool));
      found.push_back(buffer);
    }
    return found;
  };
  using Texts = std::vector<std::wstring>;
  draw(pages[0], 10);
  draw(pages[1], 11);
  // The first page draws again after the second has drawn. If the clear went by cell number alone,
  // it would take the second page's cells off too.
  draw(pages[0], 11);
  EXPECT_EQ(texts(pages[0]), (Texts{L"Stapled", L"Stapled"}));
  EXPECT_EQ(texts(pages[1]), (Texts{L"Stapled", L"Stapled"}));
  // The same from the other side, with another row, so a text written to the wrong page's cells
  // would show.
  draw(pages[1], 10);
  EXPECT_EQ(texts(pages[1]), (Texts{L"Two-sided", L"Two-sided"}));
  EXPECT_EQ(texts(pages[0]), (Texts{L"Stapled", L"Stapled"}));
  DestroyWindow(tooltip);
  for (HWND page : pages) DestroyWindow(page);
}

}  // namespace
