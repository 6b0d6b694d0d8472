// The record's watermark kept in step with the session's stored watermarks,
// its font face checked against the display's fonts, and the stored
// authentication carried into a record.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>

#include "common/auth/auth_record.h"
#include "dproc/uni/marks/watermark/watermark_record.h"
#include "dproc/uni/marks/watermark/wmorder.h"

namespace {

WMKINFO Watermark(const char* key, const WCHAR* title, const WCHAR* face, uint16_t size) {
  WMKINFO w{};
  std::strncpy(w.szKey, key, sizeof w.szKey - 1);
  lstrcpynW(w.szWmkTitle, title, 32);
  lstrcpynW(w.szWmkStr, title, 129);
  lstrcpynW(w.szFontName, face, 32);
  w.nStyle = 1;
  w.wSize = size;
  return w;
}

TEST(WatermarkRecord, UnknownFaceBecomesArial) {
  WMKINFO w = Watermark("", L"T", L"Noto Sans Mono", 10);
  ValidateWatermarkFont(&w);
  EXPECT_STREQ(w.szFontName, L"Noto Sans Mono");
  w = Watermark("", L"T", L"No Such Face", 10);
  ValidateWatermarkFont(&w);
  EXPECT_STREQ(w.szFontName, L"Arial");
}

class WatermarkSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = std::make_unique<DOCSESSION>();
    doc->head = {1, kSessionKindDocument};
    shared[0] = Watermark("WM_001", L"Draft", L"Noto Sans Mono", 48);
    shared[1] = Watermark("WM_002", L"Confidential", L"No Such Face", 60);
    personal[0] = Watermark("", L"Mine", L"Noto Sans Mono", 30);
    CopyWatermarkName(&order[0], shared[0], 1);
    CopyWatermarkName(&order[1], personal[0], 0);
    CopyWatermarkName(&order[2], shared[1], 1);
    SESSIONWORK& work = doc->work;
    work.sharedWatermarks = shared;
    work.sharedWatermarkCount = 2;
    work.personalWatermarks = personal;
    work.personalWatermarkCount = 1;
    work.watermarkOrder = order;
    work.watermarkOrderCount = 3;
    context.lParam = reinterpret_cast<LPARAM>(doc.get());
    oem = std::make_unique<OEMDEV>();
  }
  std::unique_ptr<DOCSESSION> doc;
  WMKINFO shared[2]{};
  WMKINFO personal[1]{};
  WMORDER order[3]{};
  PAGECONTEXT context{};
  std::unique_ptr<OEMDEV> oem;
};

TEST_F(WatermarkSelection, TheRecordsWatermarkIsFoundInTheList) {
  oem->bWmk = 1;
  oem->WmkInfo = shared[1];  // its face is no installed font: compared after the check on both sides
  oem->WmkInfo.bFstPg = 1;   // the switches at the end do not count
  oem->wWmkListPos = 0;
  SelectWatermarkRecord(&context, oem.get());
  EXPECT_EQ(oem->wWmkListPos, 2);
  EXPECT_STREQ(oem->WmkInfo.szFontName, L"Arial");
  EXPECT_EQ(oem->WmkInfo.bFstPg, 0);  // the stored record, as validated
}

TEST_F(WatermarkSelection, OtherwiseTheEntryAtTheListPosition) {
  oem->bWmk = 1;
  oem->WmkInfo = shared[0];
  oem->WmkInfo.wSize = 49;  // edited since it was stored: no stored one is equal
  oem->wWmkListPos = 1;
  SelectWatermarkRecord(&context, oem.get());
  EXPECT_EQ(oem->wWmkListPos, 1);
  EXPECT_STREQ(oem->WmkInfo.szWmkTitle, L"Mine");  // the personal entry, named by title

  oem->bWmk = 0;
  oem->wWmkListPos = 7;  // outside the list: the first entry
  SelectWatermarkRecord(&context, oem.get());
  EXPECT_EQ(oem->wWmkListPos, 0);
  EXPECT_STREQ(oem->WmkInfo.szWmkTitle, L"Draft");

  doc->work.watermarkOrderCount = 0;  // an empty list changes nothing
  oem->WmkInfo.wSize = 5;
  SelectWatermarkRecord(&context, oem.get());
  EXPECT_EQ(oem->WmkInfo.wSize, 5);
}

TEST(AuthApply, StoredSettingsIntoTheRecord) {
  AUTHRECORD stored;
  InitAuthRecord(&stored);
  stored.userType = 1;
  lstrcpynW(stored.userName, L"alice", kUserNameChars);
  std::memset(stored.userPassword, 0x5A, sizeof stored.userPassword);
  stored.userPasswordLength = 16;
  std::strcpy(stored.departmentName, "D42");
  stored.departmentPasswordLength = 8;
  stored.serverSetting = 7;
  stored.securePrintPassword[72] = 0x11;
  stored.securePrintPasswordLength = 24;
  auto oem = std::make_unique<OEMDEV>();
  ApplyAuthRecord(oem.get(), &stored);
  EXPECT_EQ(oem->nUserAuthType, 1);
  EXPECT_STREQ(oem->szRecipientUserName, L"alice");
  EXPECT_EQ(std::memcmp(oem->szRecipientPassword, stored.userPassword, 81), 0);
  EXPECT_EQ(oem->nRecipientPasswordLen, 16);
  EXPECT_STREQ(oem->szDepartmentName, "D42");
  EXPECT_EQ(oem->nDepartmentPasswordLen, 8);
  EXPECT_EQ(oem->nServerSetting, 7);
  EXPECT_EQ(oem->szJobPassword[72], 0x11);
  EXPECT_EQ(oem->nJobPasswordLen, 24);
  ApplyAuthRecord(oem.get(), nullptr);  // nothing to apply
  ApplyAuthRecord(nullptr, &stored);
}

}  // namespace
