// The model's texts that the attach reads into the dialogs' display tables,
// in the order and under the switches that decide them.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <memory>
#include <string>

#include "common/devdesc/devdesc.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/pages/coladjust/coladjust_texts.h"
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


// The attach's own steps decide by the model's switch: a model without the
// colour adjustment dialog keeps the compiled wording of the dialog and of
// all six tables of the colour-adjust view; a model with it reads them all.
TEST_F(TextTables, TheAttachReadsTheColourAdjustmentTextsByTheModelsSwitch) {
  KeptTable k0(g_DispDlgColorAdjustT1);
  KeptTable k1(g_DispColAdjView);
  KeptTable k2(g_DispColAdjMatch);
  KeptTable k3(g_DispColAdjBalance);
  KeptTable k4(g_DispColAdjOthers);
  KeptTable k5(g_DispColAdjEach);
  KeptTable k6(g_DispColAdjProfile);
  const struct {
    const char* name;
    DISPSTRTBL* table;
  } tables[] = {{"colour adjustment dialog", g_DispDlgColorAdjustT1}, {"view", g_DispColAdjView},
                {"matching", g_DispColAdjMatch},  {"balance", g_DispColAdjBalance},
                {"others", g_DispColAdjOthers},   {"each object", g_DispColAdjEach},
                {"profile", g_DispColAdjProfile}};
  auto desc = std::make_unique<DEVDESC>();
  for (const int32_t dialog : {0, 1}) {
    SCOPED_TRACE(dialog);
    for (const auto& t : tables) {
      for (DISPSTRTBL* row = t.table; row->ids[0] != 0; ++row) std::wcscpy(row->text, L"compiled");
    }
    desc->Switch[static_cast<size_t>(DevSwitch::Dlg_ColorAdjust)] = dialog;
    const DEVICEDATAREAD data{file_, desc.get()};
    int ran = 0;
    for (size_t i = 0; i < kDeviceDataStepCount; ++i) {
      const std::string area = kDeviceDataSteps[i].area;
      if (area.rfind("pages/quality:", 0) == 0 || area.rfind("pages/coladjust:", 0) == 0) {
        kDeviceDataSteps[i].load(data);
        ++ran;
      }
    }
    ASSERT_EQ(ran, 2);
    for (const auto& t : tables) {
      size_t read = 0;
      for (const DISPSTRTBL* row = t.table; row->ids[0] != 0; ++row) read += std::wcscmp(row->text, L"compiled") != 0;
      if (dialog == 0) {
        EXPECT_EQ(read, 0u) << t.name;
      } else {
        EXPECT_GT(read, 0u) << t.name;
      }
    }
  }
}

}  // namespace
