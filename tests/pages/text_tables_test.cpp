// The model's texts that the attach reads into the dialogs' display tables,
// in the order and under the switches that decide them.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/pages/layout/layout_texts.h"
#include "dproc/uni/pages/quality/quality_texts.h"

namespace {

// A display table's rows as they were, put back when the test ends.
template <size_t N>
class KeptTable {
 public:
  explicit KeptTable(DISPSTRTBL (&table)[N]) : table_(table) { std::memcpy(kept_, table, sizeof kept_); }
  ~KeptTable() { std::memcpy(table_, kept_, sizeof kept_); }

 private:
  DISPSTRTBL (&table_)[N];
  DISPSTRTBL kept_[N];
};

std::wstring Text(const DISPSTRTBL* table, const char* key) {
  for (; table->ids[0] != 0; ++table) {
    if (std::strcmp(table->key, key) == 0) return table->text;
  }
  return L"<no row>";
}

class TextTables : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(file_, nullptr); }
  void TearDown() override {
    if (file_ != nullptr) XqfClose(file_);
  }
  XQFHANDLE* file_ = XqfOpen(L"ZEPLOR_D.XQF");
};

TEST_F(TextTables, TheStyleDialogTakesTheLayoutPagesWordsLast) {
  KeptTable kept(g_DispSetNupStyle);
  LoadLayoutTexts(file_);
  EXPECT_EQ(Text(g_DispSetNupStyle, "Nup"), L"Pages per Sheet") << "the Layout page's word, read after the dialog's";
  EXPECT_EQ(Text(g_DispSetNupStyle, "NupStyle"), L"Page Order:") << "the dialog's own where the page has none";
}

TEST_F(TextTables, ColourAdjustmentTextsAreReadOnlyForAModelWithTheDialog) {
  KeptTable kept(g_DispDlgColorAdjustT1);
  for (DISPSTRTBL* row = g_DispDlgColorAdjustT1; row->ids[0] != 0; ++row) std::wcscpy(row->text, L"compiled");
  LoadQualityPageTexts(file_, false);
  EXPECT_EQ(Text(g_DispDlgColorAdjustT1, "CA_Density"), L"compiled");
  LoadQualityPageTexts(file_, true);
  EXPECT_EQ(Text(g_DispDlgColorAdjustT1, "CA_Density"), L"&Density");
}

}  // namespace
