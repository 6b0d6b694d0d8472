// The modal dialogs' template copy, the Color Setting template choice and
// the combo tips' selection keeping and item values, with the options the
// items of a dialog's own rows or plain values stand for.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/features/option_tables.h"
#include "common/resid/control_ids.h"
#include "common/resid/stamp_number_ids.h"
#include "dproc/uni/constraints/constraints_attach.h"
#include "dproc/uni/constraints/feature_table.h"
#include "dproc/uni/constraints/list_item_rows.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/sheet/controls/item_marks.h"
#include "dproc/uni/sheet/combotips/combo_tips.h"
#include "dproc/uni/quality/colour_setting/colour_setting_dialog.h"
#include "dproc/uni/sheet/dialogs/dialog_template.h"

namespace {

// A plain template: style, extended style, 0 items, x, y, cx, cy, no menu,
// default class, a caption.
std::vector<uint8_t> PlainTemplate(DWORD style) {
  const uint16_t rest[] = {0, 0, 10, 20, 200, 100, 0, 0, 'O', 'K', 0};
  std::vector<uint8_t> t(8 + sizeof(rest), 0);
  std::memcpy(t.data(), &style, 4);
  std::memcpy(t.data() + 8, rest, sizeof(rest));
  return t;
}

TEST(DialogTemplate, PlainTemplatesLoseTheContextHelpButtonOnly) {
  const DWORD style = DS_MODALFRAME | DS_CONTEXTHELP | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  const std::vector<uint8_t> original = PlainTemplate(style);
  const std::vector<uint8_t> copy = PatchDialogTemplate(original.data(), original.size());
  ASSERT_EQ(copy.size(), original.size() * 2);
  std::vector<uint8_t> expected = original;
  const DWORD patched = style & ~static_cast<DWORD>(DS_CONTEXTHELP);
  std::memcpy(expected.data(), &patched, 4);
  expected.resize(original.size() * 2, 0);
  EXPECT_EQ(copy, expected) << "byte for byte: only the style bit differs, the rest is zero";
}

TEST(DialogTemplate, ExtendedTemplatesAreCopiedUnchanged) {
  std::vector<uint8_t> ex(26, 0);
  const uint16_t head[] = {1, 0xFFFF};
  std::memcpy(ex.data(), head, 4);
  const DWORD style = DS_CONTEXTHELP | WS_POPUP;
  std::memcpy(ex.data() + 12, &style, 4);
  const std::vector<uint8_t> copy = PatchDialogTemplate(ex.data(), ex.size());
  ASSERT_EQ(copy.size(), 52u);
  EXPECT_TRUE(std::equal(ex.begin(), ex.end(), copy.begin()));
  EXPECT_TRUE(IsExtendedDialogTemplate(ex.data(), ex.size()));
  EXPECT_TRUE(PatchDialogTemplate(ex.data(), 10).empty()) << "too short for a header";
  EXPECT_TRUE(PatchDialogTemplate(nullptr, 40).empty());
}

TEST(ColorSettingDialog, TemplateByModelAndSession) {
  struct Case {
    int kind;
    WORD withSession, emptySession;
  } cases[] = {{1, 122, 123}, {3, 128, 123}, {4, 2505, 2506}, {5, 2507, 2508},
               {6, 2529, 2530}, {2, 124, 125}, {0, 124, 125}, {99, 124, 125}};
  for (const Case& c : cases) {
    EXPECT_EQ(ColorSettingTemplateId(c.kind, false), c.withSession) << c.kind;
    EXPECT_EQ(ColorSettingTemplateId(c.kind, true), c.emptySession) << c.kind;
  }
}

TEST(ComboTips, CancelledDropDownsPutTheSelectionBackOnce) {
  COMBOSELKEEP keep;
  EXPECT_EQ(ComboSelKeepStep(keep, CBN_DROPDOWN, 2), -1);
  EXPECT_EQ(ComboSelKeepStep(keep, CBN_SELCHANGE, 5), -1);
  EXPECT_EQ(ComboSelKeepStep(keep, CBN_SELENDCANCEL, 5), 2);
  EXPECT_EQ(ComboSelKeepStep(keep, CBN_SELENDCANCEL, 5), -1) << "the second run of the same message";
  EXPECT_EQ(ComboSelKeepStep(keep, CBN_DROPDOWN, 1), -1);
  EXPECT_EQ(ComboSelKeepStep(keep, CBN_SELENDOK, 4), -1);
  EXPECT_EQ(ComboSelKeepStep(keep, CBN_SELENDCANCEL, 4), -1) << "an accepted choice stays";
}

// Every feature control's list holds rows of its options as item data, and
// the reasons of unavailable items are kept by option value: the tip finds
// the reason only through the row's value.
TEST(ComboTips, ItemValuesAreCheckedRowsForEveryFeatureList) {
  constexpr int kNupList = 1025;
  EXPECT_EQ(ComboItemValue(kNupList, 42), -1) << "plain data in a feature list is no row";
  const OPTIONITEM146& nup = g_opt_Nup_op[2];
  EXPECT_EQ(ComboItemValue(kNupList, reinterpret_cast<LPARAM>(&nup.head)), nup.head.value);
  EXPECT_EQ(ComboItemValue(kFoldingCombo, reinterpret_cast<LPARAM>(&nup.head)), -1) << "another list's row";
  constexpr int kNoFeature = 4001;
  EXPECT_EQ(ComboItemValue(kNoFeature, 42), 42) << "a list of no feature holds the value itself";
}

TEST(ComboTips, ItemValuesAreCheckedRowsForTwoSidedPrinting) {
  const OPTIONITEM53& row = g_opt_DoubleSides[1];
  EXPECT_EQ(ComboItemValue(kDoubleSidesCombo, reinterpret_cast<LPARAM>(&row)), row.head.value);
  EXPECT_EQ(ComboItemValue(kDoubleSidesCombo, 3), -1) << "plain data is no row: never read through";
  EXPECT_EQ(ComboItemValue(kDoubleSidesCombo, 0), -1);
}

// A two-sided item stands for the option whose mapped value is the item's
// own: the reason is looked up by that option's value.
TEST(ComboTips, TwoSidedItemsAreMappedThroughTheOptionList) {
  OPTIONITEM53* rows = g_opt_DoubleSides;
  struct Restore {
    OPTIONITEM53* rows;
    int32_t first = rows[1].valueCopy, second = rows[2].valueCopy;
    ~Restore() { rows[1].valueCopy = first, rows[2].valueCopy = second; }
  } restore{rows};
  rows[1].valueCopy = 7;
  rows[2].valueCopy = rows[1].head.value;
  EXPECT_EQ(ComboItemValue(kDoubleSidesCombo, reinterpret_cast<LPARAM>(&rows[1])), rows[2].head.value);
  rows[2].valueCopy = 9;
  EXPECT_EQ(ComboItemValue(kDoubleSidesCombo, reinterpret_cast<LPARAM>(&rows[1])), -1) << "no option maps to it";
}

// A dialog that fills a feature's list from its own table stands each item
// for the feature's option of the same value: every row of every such table
// has its option (the tip finds the reason by that value), and the mark is
// the feature's row, the one a pass marks, never the dialog's own.
TEST(ComboTips, DialogRowsStandForTheFeatureOptionsOfTheirValues) {
  int tables = 0;
  for (const DIALOGLISTROWS* list = kDialogListRows; list->controlId != 0; ++list) {
    if (list->rows == nullptr) continue;
    ++tables;
    auto* rows = const_cast<OPTIONITEM*>(list->rows);
    for (int i = 0, n = CountRowOptions(rows); i < n; ++i) {
      const OPTIONITEM* row = RowOption(rows, i);
      const auto data = reinterpret_cast<LPARAM>(row);
      EXPECT_EQ(ComboItemValue(list->controlId, data), row->value) << list->controlId << " " << row->keyword;
      DRAWITEMSTRUCT item{};
      item.CtlID = static_cast<UINT>(list->controlId);
      item.itemData = static_cast<ULONG_PTR>(data);
      const OPTIONITEM* mark = ItemMarkRow(&item);
      ASSERT_NE(mark, nullptr) << list->controlId << " " << row->keyword;
      EXPECT_NE(mark, row) << "the dialog's row carries no mark: " << row->keyword;
      EXPECT_EQ(mark, FeatureItemOption(list->controlId, data));
      EXPECT_EQ(mark->value, row->value) << row->keyword;
    }
  }
  EXPECT_GE(tables, 7) << "the Numbering and Copy Protect lists";
  DRAWITEMSTRUCT item{};
  item.CtlID = IDC_NME_PAGES;
  item.itemData = reinterpret_cast<ULONG_PTR>(&g_opt_NME_PagetoPrint[1].head);
  EXPECT_EQ(ItemMarkRow(&item), &g_opt_HF_PagetoPrint[1].head) << "first page only";
}

// The stamp string list is bound to the fixed and the registered strings,
// both valued 1 to 8: a fixed row stands for the fixed string of its value
// and only for it, a device slot of the same value for the registered
// string; a row of another table (the pristine copy) stands for none.
TEST(ComboTips, StampStringRowsStandForTheirOwnFeaturesOptions) {
  OPTIONITEM* fixed = &g_opt_CP_FixedStamp_op[0].head;
  OPTIONITEM* slots = &g_opt_CP_RegistStamp_op[0].head;
  const DEVSLOTITEM& fixedRow = g_CopyProtectStringWork[2];
  const DEVSLOTITEM& slotRow = g_CopyProtectStringWork[10];
  ASSERT_EQ(fixedRow.deviceSlot, 0);
  ASSERT_EQ(slotRow.deviceSlot, 1);
  ASSERT_EQ(fixedRow.option.head.value, 3);
  ASSERT_EQ(slotRow.option.head.value, 3);
  const auto data = [](const DEVSLOTITEM& row) { return reinterpret_cast<LPARAM>(&row); };
  struct Case {
    OPTIONITEM* options;
    LPARAM data;
    const OPTIONITEM* option;
  } cases[] = {
      {fixed, data(fixedRow), &g_opt_CP_FixedStamp_op[2].head}, {slots, data(fixedRow), nullptr},
      {slots, data(slotRow), &g_opt_CP_RegistStamp_op[2].head}, {fixed, data(slotRow), nullptr},
      {fixed, data(g_CopyProtectStringList[2]), nullptr},       {slots, data(g_CopyProtectStringList[10]), nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListItemOption(c.options, IDC_CPE_STRING_LIST, c.data), c.option)
        << (c.options == fixed ? "fixed " : "registered ")
        << reinterpret_cast<const DEVSLOTITEM*>(c.data)->option.head.keyword;
  }
  for (const DEVSLOTITEM* row : {&fixedRow, &slotRow}) {
    const OPTIONITEM* want = row == &fixedRow ? &g_opt_CP_FixedStamp_op[2].head : &g_opt_CP_RegistStamp_op[2].head;
    EXPECT_EQ(FeatureItemOption(IDC_CPE_STRING_LIST, data(*row)), want) << row->option.head.keyword;
    DRAWITEMSTRUCT item{};
    item.CtlID = IDC_CPE_STRING_LIST;
    item.itemData = static_cast<ULONG_PTR>(data(*row));
    EXPECT_EQ(ItemMarkRow(&item), want) << "the mark is the feature's row: " << row->option.head.keyword;
    EXPECT_EQ(ComboItemValue(IDC_CPE_STRING_LIST, data(*row)), 3);
  }
}

// Location lists hold the location codes: an item stands for the option of
// its code; data that is no code of the list, or a row of another list,
// stands for none, and a code is never read as a row.
TEST(ComboTips, LocationItemsStandForTheOptionOfTheirCode) {
  OPTIONITEM144 locations[3] = {ZEPLOR_O144("OvlForm_HDD", 0), ZEPLOR_O144("OvlForm_MemoryCard1", 3),
                                ZEPLOR_END144};
  OPTIONITEM* options = &locations[0].head;
  constexpr int kNupList = 1025;
  struct Case {
    int controlId;
    LPARAM data;
    const OPTIONITEM* option;
  } cases[] = {
      {IDC_OFM_LOCATION, 3, &locations[1].head},
      {IDC_PROF_LOCATION, 0, &locations[0].head},
      {IDC_PROF_LOCATION, 1, nullptr},
      {IDC_OFM_LOCATION, reinterpret_cast<LPARAM>(&locations[1].head), &locations[1].head},
      {kNupList, 3, nullptr},
      {IDC_NME_PAGES, reinterpret_cast<LPARAM>(&g_opt_NME_Type[1].head), nullptr},
      {IDC_NME_PAGES, 1, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListItemOption(options, c.controlId, c.data), c.option) << c.controlId << " " << c.data;
  }
  DRAWITEMSTRUCT item{};
  item.CtlID = IDC_PROF_LOCATION;
  item.itemData = 3;
  EXPECT_EQ(ItemMarkRow(&item), nullptr) << "no engine built: no option, and the code is no row";
}

}  // namespace
