// Loading the library runs no code for the areas' tables: they start with
// their compiled content, and the first attach of an image leaves them as
// they are. A later attach of the same image runs the areas' put-back steps,
// which must give exactly that content, or the second attach in a process
// would start from other tables than the first.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "attach_folder.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/model/attach/attach_steps.h"
#include "dproc/uni/model/attach/version_texts.h"
#include "dproc/uni/model/pagetables/page_limits.h"
#include "dproc/uni/sheet/hints/hint_table.h"

namespace {

// The bytes of every table a put-back step writes.
std::string TableBytes() {
  std::string bytes;
  auto add = [&](const void* at, size_t size) { bytes.append(static_cast<const char*>(at), size); };
  add(&g_FinishingLimits, sizeof g_FinishingLimits);
  add(&g_ShiftLimits, sizeof g_ShiftLimits);
  add(g_DefaultWatermarks, sizeof g_DefaultWatermarks);
  add(&g_NewWatermarkTemplate, sizeof g_NewWatermarkTemplate);
  add(&g_WatermarkFonts, sizeof g_WatermarkFonts);
  add(&g_OverlayTexts, sizeof g_OverlayTexts);
  add(g_CopyProtectStringList, sizeof g_CopyProtectStringList);
  add(g_CopyProtectStringWork, sizeof g_CopyProtectStringWork);
  add(g_CopyProtectPatternList, sizeof g_CopyProtectPatternList);
  for (int i = 0; i < static_cast<int>(VersionText::Count); ++i) {
    const WCHAR* text = GetVersionText(static_cast<VersionText>(i));
    add(text, (wcslen(text) + 1) * sizeof(WCHAR));
  }
  return bytes;
}

void PutBackEveryArea() {
  for (size_t i = 0; i < kAttachStepCount; ++i) {
    if (kAttachSteps[i].putBack != nullptr) kAttachSteps[i].putBack();
  }
}

// Exits 0 when the tables as loaded equal what the put-back steps give.
[[noreturn]] void ExitWhetherLoadedTablesArePutBackTables() {
  const std::string loaded = TableBytes();
  PutBackEveryArea();
  std::exit(TableBytes() == loaded ? 0 : 1);
}

// Run in a fresh process (the death test's child), where nothing has
// attached yet and the tables are as the image holds them.
TEST(FreshImage, HoldsTheTablesThePutBackStepsGive) {
  EXPECT_EXIT(ExitWhetherLoadedTablesArePutBackTables(), ::testing::ExitedWithCode(0), "");
}

// Here the tables have held other content (the attaches of the other
// cases read the model's data into them); the put-back steps bring back the
// compiled content, which still shows the built-in rows.
TEST(PutBack, GivesTheCompiledTablesAfterTheModelDataChangedThem) {
  AttachFolder folder(L"attach_put_back", {{L"ZEPLOR_U.DLL", L"ZEPLOR_U.DLL"}, {L"ATTACH_D.XQF", L"ZEPLOR_D.XQF"}});
  ASSERT_TRUE(folder.ok());
  { CoreAttach changed(folder.Path(L"ZEPLOR_U.DLL")); }
  PutBackEveryArea();
  EXPECT_EQ(g_FinishingLimits.divideFinish.max, 9999);
  EXPECT_EQ(g_ShiftLimits.imageShift[11].min, -1000);
  EXPECT_STREQ(g_DefaultWatermarks[0].szKey, "WM_001");
  EXPECT_STREQ(g_DefaultWatermarks[5].szWmkTitle, L"FINAL");
  EXPECT_EQ(g_DefaultWatermarks[6].szWmkTitle[0], L'\0');
  EXPECT_STREQ(g_OverlayTexts.infoLabels[6], L"Resolution:");
  EXPECT_STREQ(g_CopyProtectStringWork[8].option.head.keyword, "CPE_MachineSetting1");
  EXPECT_EQ(g_CopyProtectStringWork[8].option.name[0], L'\0');
  EXPECT_STREQ(g_CopyProtectPatternList[7].option.head.keyword, "CPE_CP_Pattern8");
  EXPECT_STREQ(GetVersionText(VersionText::Driver), L"1.2.6");
}

// The hint buffers are made by the first use in an attach, not by the
// attach, and the detach frees them.
TEST(FirstUse, MakesTheHintBuffersOnFirstUseAndTheDetachFreesThem) {
  AttachFolder folder(L"attach_hint_buffers", {{L"ZEPLOR_U.DLL", L"ZEPLOR_U.DLL"}});
  ASSERT_TRUE(folder.ok());
  CoreAttach core(folder.Path(L"ZEPLOR_U.DLL"));
  ASSERT_NE(core.image(), nullptr);
  const HINTPAGEINFO* rows = HintTable();
  for (const HINTPAGEINFO* row = rows; row->pageId != 0; ++row) {
    EXPECT_NE(row->rows, nullptr) << row->pageId;
    EXPECT_NE(row->layout, nullptr) << row->pageId;
  }
  AddHintRow(101, 7);
  EXPECT_EQ(FindHintPage(101)->hasHints, 1);
  EXPECT_TRUE(core.Detach());
  // Outside an attach nothing is made on request.
  for (const HINTPAGEINFO* row = HintTable(); row->pageId != 0; ++row) {
    EXPECT_EQ(row->rows, nullptr) << row->pageId;
    EXPECT_EQ(row->hasHints, 0) << row->pageId;
  }
}

}  // namespace
