// The stamp dialogs' colour lists offer the colours the model's data names:
// the monochrome model names black only, so neither the header and footer's
// nor the date and page numbers' lists show a colour by its keyword, and a
// colour the record holds from elsewhere is not chosen (OK asks for one).
#include <gtest/gtest.h>

#include "common/resid/stamp_dialog_ids.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/stamps/date_time_page_dialog.h"
#include "dproc/uni/pages/stamps/header_footer_dialog.h"
#include "page_fixture.h"
#include "stamps_fixture.h"

namespace {

TEST(StampColourLists, OnlyTheColoursTheModelNamesAreOffered) {
  struct Case {
    int dialog;
    int list;
  };
  const Case cases[] = {{185, IDC_HFE_COLOR}, {2055, IDC_DPE_DATE_COLOR}, {2055, IDC_DPE_NUM_COLOR}};
  for (const Case& c : cases) {
    StampsFixture stamps;
    PageFixture f({IDC_HFE_PRESET, IDC_HFE_PAGES, IDC_HFE_COLOR, IDC_HFE_PRINT_HEADER, IDC_HFE_PRINT_FOOTER,
                   IDC_DPE_DATE, IDC_DPE_DATE_PAGES, IDC_DPE_DATE_COLOR, IDC_DPE_DATE_POS, IDC_DPE_PAGE,
                   IDC_DPE_START_PAGE, IDC_DPE_START_NUM, IDC_DPE_COVER, IDC_DPE_COVER_LIST, IDC_DPE_NUM_COLOR,
                   IDC_DPE_NUM_POS, 1032});
    // This session has asked the device already.
    f.work().stampDeviceRead = kStampReadFactsAsked | kStampReadPresetsAsked;
    // A record whose colours are red, as a colour model's settings may be.
    f.oem().nHFE_TextColor = 2;
    f.oem().DateTimePageNo.nDT_Color = 2;
    f.oem().DateTimePageNo.nPN_PrintNumColor = 2;
    auto ok = [&] {
      if (c.dialog == 185) return HeaderFooterDialog(*f.env, nullptr).Ok();
      return DateTimePageDialog(*f.env, 2055).Ok();
    };
    if (c.dialog == 185) {
      HeaderFooterDialog(*f.env, nullptr).Init();
    } else {
      DateTimePageDialog(*f.env, 2055).Init();
    }
    ASSERT_EQ(f.view.ItemCount(c.list), 1) << c.list;
    EXPECT_EQ(f.view.ItemText(c.list, 0), L"Black") << c.list;
    EXPECT_EQ(f.view.GetSel(c.list), kNoItem) << c.list;
    // OK stops at the first list without a choice; with black chosen in
    // every colour list before this one, at this one.
    for (const Case& before : cases) {
      if (before.dialog == c.dialog && before.list != c.list) f.Choose(before.list, 1);
      if (before.list == c.list) break;
    }
    EXPECT_FALSE(ok()) << c.list;
    EXPECT_EQ(f.view.FocusedControl(), c.list);
  }
}

}  // namespace
