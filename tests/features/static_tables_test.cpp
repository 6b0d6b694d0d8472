// The static vocabulary: 187 features in order, the on/off pairs, row strides.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/devdesc/builtin_trays.h"
#include "common/devdesc/devdesc.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "common/features/feature_table.h"
#include "common/features/option_tables.h"

namespace {

// Pins the table by its ends and by position, then walks each feature's option rows. The keyword
// checks and the two totals together catch a row that is added, lost or moved.
TEST(FeatureTable, HasTheFeaturesInOrderAndEndsWithAnEmptyPair) {
  EXPECT_STREQ(g_FeatureTable[0].keyword, "PaperSize");
  EXPECT_STREQ(g_FeatureTable[5].keyword, "DeviceOption");
  EXPECT_STREQ(g_FeatureTable[186].keyword, "Numbering");
  EXPECT_STREQ(g_FeatureTable[kFeatureCount].keyword, "");
  // Totals gathered over the whole walk, because a table that drops out of either group would fail
  // no check inside the loop.
  int withoutTable = 0, switches = 0;
  for (size_t i = 0; i < kFeatureCount; ++i) {
    // ASSERT rather than EXPECT: the keyword is dereferenced on the next line and built into a
    // string further down, so a null must end the test here.
    ASSERT_NE(g_FeatureTable[i].keyword, nullptr) << i;
    ASSERT_NE(g_FeatureTable[i].keyword[0], '\0') << i;
    const OPTIONITEM* t = g_FeatureTable[i].options;
    if (t == nullptr) {
      ++withoutTable;
      EXPECT_LT(i, 6u) << "only the device lists have no static table";
      continue;
    }
    // Every row, the end row included, carries the stride; the table ends.
    const size_t stride = t->rowSize;
    // Row types differ in size, so rows are reached by byte stride and not by indexing OPTIONITEM,
    // which would land inside a longer row.
    size_t n = CountOptionRows(t, stride);
    EXPECT_GT(n, 0u) << g_FeatureTable[i].keyword;
    for (size_t r = 0; r <= n; ++r) EXPECT_EQ(OptionRowAt(t, stride, r)->rowSize, static_cast<int32_t>(stride));
    const std::string kw = g_FeatureTable[i].keyword;
    // A pair is recognised by content: two rows, the first named after the feature plus "OFF".
    // PerPageSetting also has two rows, but its "PerPageON" lacks the full feature name, so it is
    // not counted.
    if (n == 2 && OptionRowAt(t, stride, 0)->keyword == kw + "OFF") {
      ++switches;
      EXPECT_EQ(stride, 48u);
      EXPECT_EQ(OptionRowAt(t, stride, 0)->value, 0);
      EXPECT_EQ(OptionRowAt(t, stride, 1)->keyword, kw + "ON");
      EXPECT_EQ(OptionRowAt(t, stride, 1)->value, 1);
    }
  }
  // With the index check in the loop, six here means that exactly entries 0 to 5 have no table.
  EXPECT_EQ(withoutTable, 6);
  // A misspelt OFF keyword would skip the pair checks above without a failure; only this total
  // shows it.
  EXPECT_EQ(switches, 76);
}

// One expectation about a feature's table: the stride in bytes, the row count without the end row,
// and one sample row.
struct TableCase {
  const char* feature;
  size_t stride;
  size_t rows;
  const char* keyword;  // a row and its value
  int32_t value;
};

class OptionTables : public testing::TestWithParam<TableCase> {};

// Finds the table by feature name and the sample row by keyword, so the row's position is left
// open.
TEST_P(OptionTables, CarryTheirRowsAndValues) {
  const TableCase& c = GetParam();
  const OPTIONITEM* t = FindFeatureOptions(c.feature);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(static_cast<size_t>(t->rowSize), c.stride);
  EXPECT_EQ(CountOptionRows(t, c.stride), c.rows);
  // The loop does not stop at a match: the icon is checked on each row, and a repeated keyword
  // would have to carry the same value.
  bool found = false;
  for (size_t r = 0; r < c.rows; ++r) {
    const OPTIONITEM* row = OptionRowAt(t, c.stride, r);
    EXPECT_EQ(row->iconId, kConstrainedIconId);
    if (std::strcmp(row->keyword, c.keyword) == 0) {
      found = true;
      EXPECT_EQ(row->value, c.value);
    }
  }
  EXPECT_TRUE(found) << c.keyword;
}

// Values are not row positions: Nup_op has 8 rows, yet "4x4" is 9. WM_Color appears twice because
// a case samples one row, here a negative value and a large one.
INSTANTIATE_TEST_SUITE_P(Features, OptionTables,
                         testing::Values(TableCase{"Orientation", 48, 2, "Landscape", 2},
                                         TableCase{"ServerSetting", 145, 20, "Server20", 20},
                                         TableCase{"Nup_op", 146, 8, "4x4", 9},
                                         TableCase{"DoubleSides", 53, 3, "Booklet", 3},
                                         TableCase{"BindingEdge", 144, 14, "TopBinding", 17},
                                         TableCase{"PBCoverTray", 144, 14, "Cover_Tray_PB", 14},
                                         TableCase{"WM_Color", 144, 8, "WM_ColorSetting", -1},
                                         TableCase{"WM_Color", 144, 8, "WM_Blue", 0xFF0000},
                                         TableCase{"ColAdj_RGBProf", 241, 16, "ColAdj_RGBProf_DL10", 265},
                                         TableCase{"Graph_RGBProf", 144, 16, "Graph_BlueAdjust", 141},
                                         TableCase{"Graph_Halftone", 144, 5, "Graph_HalftoneImage", 4},
                                         TableCase{"HFE_SelectDevSetting", 145, 20, "HFE_DevSetting07", 7},
                                         TableCase{"DPE_PageNumColor", 144, 7, "DPE_PageNumCyan", 7},
                                         TableCase{"Text_Destination", 144, 1, "Text_DestAuto", 0},
                                         TableCase{"PerPageSetting", 48, 2, "PerPageON", 1}));

// Reads the longer rows through their own array types, where the stride walk sees only the common
// head.
TEST(OptionTables, ExtendedRowsCarryTheirExtraFields) {
  EXPECT_EQ(g_opt_Nup_op[0].hostNameId, 64866);
  EXPECT_EQ(g_opt_Nup_op[5].hostNameId, 0);
  EXPECT_EQ(g_opt_DoubleSides[1].valueCopy, 2);
  EXPECT_STREQ(g_opt_ColAdj_RGBProf[1].textKeyword, "Text_sRGB");
  EXPECT_STREQ(g_opt_ColAdj_RGBProf[1].graphKeyword, "Graph_sRGB");
  EXPECT_STREQ(g_opt_ColAdj_DestinationProf[0].imgKeyword, "Img_DestAuto");
}

// The bin depends on the purpose as well as the tray: the Tray2 keyword gives 258 for FCoverTray
// but 1002 for PIBackCover. For refused lookups only the return value is checked, not what bin
// holds.
TEST(BuiltinTrays, AnswerBinsForPurposeKeywords) {
  int32_t bin = -1;
  EXPECT_TRUE(GetTrayBinForPurpose("FCoverTray", "FCover_Tray2", &bin));
  EXPECT_EQ(bin, 258);
  EXPECT_TRUE(GetTrayBinForPurpose("perpagelistpapersrc", "PPSMANUAL", &bin));
  EXPECT_EQ(bin, 4);
  EXPECT_TRUE(GetTrayBinForPurpose("PIBackCover", "PIBTray2", &bin));
  EXPECT_EQ(bin, 1002);
  EXPECT_FALSE(GetTrayBinForPurpose("SeparatePageTray", "SPage_LCT", &bin)) << "the LCT is no separator tray";
  EXPECT_FALSE(GetTrayBinForPurpose("InTray", "PPSTray1", &bin));
  EXPECT_FALSE(GetTrayBinForPurpose("FCoverTray", "", &bin));
}

// Rows 0 to 15 are the content; row 16 is the end row, known by a zero first id.
TEST(DispProperty0, HasTheSixteenCommonRows) {
  EXPECT_STREQ(g_DispProperty0[0].key, "ViewPrinter");
  EXPECT_EQ(g_DispProperty0[5].ids[0], 1130);
  EXPECT_EQ(g_DispProperty0[8].ids[0], kDispCodeOnly);
  EXPECT_STREQ(g_DispProperty0[15].key, "Help");
  EXPECT_EQ(g_DispProperty0[15].ids[0], 9);
  EXPECT_EQ(g_DispProperty0[16].ids[0], 0);
}

}  // namespace
