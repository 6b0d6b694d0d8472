// The modal dialogs' template copy, the Color Setting template choice and
// the combo tips' selection keeping and item values.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/features/option_tables.h"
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

}  // namespace
