// The list and device sections of a settings text, the header sections and
// the two codecs over a whole text.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "common/oemdev/oemdev_builtin.h"
#include "dproc/uni/pages/perpage/per_page_list_default.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/codec/settings_device.h"
#include "dproc/uni/presets/exchange/codec/settings_lists.h"
#include "dproc/uni/presets/exchange/text/ini_doc.h"

namespace {

using Doc = IniDocPtr;

// Restore flags with all eight set, so no list is held back on reading. The same array goes along
// on writes, where the signature asks for it too.
constexpr uint8_t kAll[8] = {1, 1, 1, 1, 1, 1, 1, 1};

// Gives the value raw, as it stands in the text: a string comes with its quotes and escapes, so
// the name Card is compared as "Card" in quotes. A key that is absent gives <missing>.
std::wstring ListValue(const IniDoc* doc, const WCHAR* section, const WCHAR* key) {
  WCHAR buffer[128];
  IniGetValue(doc, section, key, L"<missing>", buffer, 128);
  return buffer;
}

bool SectionExists(const IniDoc* doc, const WCHAR* name) {
  for (size_t s = 0; s < IniSectionCount(doc); ++s)
    if (std::wstring(IniSectionName(doc, s)) == name) return true;
  return false;
}

// The rows lie in one byte block, kInterSheetRowBytes apart. The index counts from 0 while the
// keys count from 1, so Row(list, 1) belongs to ISPerPage2; it must stay below the number of rows
// allocated.
PERPAGEROW* Row(INTERSHEETLIST* list, uint32_t i) {
  return reinterpret_cast<PERPAGEROW*>(list->pPageListData + i * kInterSheetRowBytes);
}

// A work record with three filled per-page lists and seven empty ones, two
// watermarks of each kind and an order.
std::unique_ptr<SettingsWorkRecord> FilledWork(OEMDEV* oem) {
  auto work = std::make_unique<SettingsWorkRecord>();
  // The record only borrows the OEMDEV, which the calling test owns and must keep alive as long as
  // the record is used.
  work->oem = oem;
  for (int n = 1; n <= kPerPageLists; ++n) {
    work->perPage[n - 1] = NewInterSheetList();
    INTERSHEETLIST* list = work->perPage[n - 1].get();
    // Each list gets numbers of its own, so a mix-up between sections shows: list 2 holds 200 to
    // 208, and its last one is expected under TabPaper.nTextPosition.
    for (int i = 0; i < 9; ++i) list->TabSettingData[i] = 100 * n + i;
    // Lists 4 to 10 end here with tab settings but no name and no rows; they are still expected in
    // the text, with a count of 0.
    if (n > 3) continue;
    swprintf(list->szInterSheetListName, 17, L"List %d", n);
    list->dwPageListNum = static_cast<uint32_t>(n);
    // GPTR fills the block with zeros, so fields the loop leaves out, reserved568 among them, have
    // a known value to compare after the round trip.
    list->pPageListData = static_cast<BYTE*>(GlobalAlloc(GPTR, n * kInterSheetRowBytes));
    for (int r = 0; r < n; ++r) {
      // The row number goes into several fields. For r = 1 the page text is "1-3", the staple -1
      // and the index 8, which the read test looks for in list 2.
      swprintf(Row(list, r)->szPageNumber, 33, L"%d-%d", r, r + 2);
      Row(list, r)->nStaple = static_cast<int16_t>(-r);
      wcscpy(Row(list, r)->szTabText, L"Tab \"A\"");
      Row(list, r)->nIndex = r + 7;
    }
  }
  for (int i = 0; i < 2; ++i) {
    WMKINFO mark{};
    swprintf(mark.szWmkTitle, 32, L"Mark %d", i);
    wcscpy(mark.szWmkStr, L"CONFIDENTIAL");
    mark.nAngle = -45;
    mark.crColor = 0x00FF00;
    // push_back stores a copy, so the same mark can be retitled and given a key for the shared
    // list. The personal copy keeps the empty szKey it was zeroed with.
    work->personalWatermarks.push_back(mark);
    swprintf(mark.szWmkTitle, 32, L"Shared %d", i);
    sprintf(mark.szKey, "WM_%03d", i);
    work->sharedWatermarks.push_back(mark);
    WMORDER order{};
    // Both orders carry the same key, so only the title and bPublic (0, then 1) tell them apart.
    strcpy(order.szKey, "WM_000");
    order.bPublic = static_cast<uint32_t>(i);
    swprintf(order.szName, 32, L"Shared %d", i);
    work->watermarkOrder.push_back(order);
  }
  return work;
}

TEST(ListSections, PerPageListsAreAllWrittenAndReadByTheirCounts) {
  auto oem = std::make_unique<OEMDEV>();
  auto work = FilledWork(oem.get());
  Doc doc(IniCreate());
  CodecPass write{kCodecWrite, doc.get()};
  CodecInterSheet(write, work.get(), kAll);
  ASSERT_TRUE(write.ok);
  for (int n = 1; n <= 10; ++n) {
    const std::wstring section = L"InterSheet" + std::to_wstring(n);
    // The count is written for empty lists as well, so all ten sections exist and 4 to 10 say 0.
    EXPECT_EQ(ListValue(doc.get(), section.c_str(), L"ISPerPageNum"), n <= 3 ? std::to_wstring(n) : L"0");
    EXPECT_EQ(ListValue(doc.get(), section.c_str(), L"TabPaper.nTextPosition"), std::to_wstring(100 * n + 8));
  }
  // The raw value shows the escaping: the inner quotes get a backslash each and the whole text is
  // put in quotes.
  EXPECT_EQ(ListValue(doc.get(), L"InterSheet2", L"ISPerPage2.TabText.szText"), L"\"Tab \\\"A\\\"\"");
  // Keys of a third row in a list that announces two are not read.
  ASSERT_TRUE(IniSetString(doc.get(), L"InterSheet2", L"ISPerPage3.szPageNumber", L"stray"));
  // A fresh record holds null list pointers; the read has to create the lists itself before it
  // fills them.
  SettingsWorkRecord back;
  CodecPass read{kCodecRead, doc.get()};
  CodecInterSheet(read, &back, kAll);
  ASSERT_TRUE(read.ok);
  INTERSHEETLIST* two = back.perPage[1].get();
  ASSERT_EQ(two->dwPageListNum, 2u);
  EXPECT_STREQ(two->szInterSheetListName, L"List 2");
  EXPECT_STREQ(Row(two, 1)->szPageNumber, L"1-3");
  EXPECT_EQ(Row(two, 1)->nStaple, -1);
  EXPECT_EQ(Row(two, 1)->nIndex, 8);
  EXPECT_EQ(memcmp(Row(two, 1)->reserved568, "\0\0\0\0\0\0", 6), 0);
  EXPECT_EQ(memcmp(two->TabSettingData, work->perPage[1]->TabSettingData, sizeof two->TabSettingData), 0);
  EXPECT_EQ(back.perPage[9]->dwPageListNum, 0u);
  // A count of 0 allocates no row block, so code that walks the rows must go by the count and not
  // expect a pointer.
  EXPECT_EQ(back.perPage[9]->pPageListData, nullptr);
}

TEST(ListSections, RestoreFlagsGateTheLists) {
  auto oem = std::make_unique<OEMDEV>();
  auto work = FilledWork(oem.get());
  Doc doc(IniCreate());
  CodecPass write{kCodecWrite, doc.get()};
  CodecInterSheet(write, work.get(), kAll);
  CodecWatermarks(write, work.get(), false, kAll);
  CodecWatermarks(write, work.get(), true, kAll);
  CodecWatermarkOrder(write, work.get(), kAll);

  // First round: all flags are zero, so a text full of lists must leave the record as it was made,
  // with null lists and empty vectors.
  uint8_t flags[8] = {};
  SettingsWorkRecord none;
  CodecPass read{kCodecRead, doc.get()};
  CodecInterSheet(read, &none, flags);
  CodecWatermarks(read, &none, false, flags);
  flags[kRestoreSharedMarks] = 1;  // flag 6 alone reads nothing
  CodecWatermarks(read, &none, true, flags);
  CodecWatermarkOrder(read, &none, flags);
  for (const auto& list : none.perPage) EXPECT_EQ(list, nullptr);
  EXPECT_TRUE(none.personalWatermarks.empty() && none.sharedWatermarks.empty() && none.watermarkOrder.empty());

  flags[kRestoreSharedMarks] = 0;
  // The watermark flag alone brings in the personal marks and the order, but not the shared marks.
  // As the shared flag alone reads nothing either, neither flag is enough for those by itself.
  flags[kRestoreWatermarks] = 1;
  SettingsWorkRecord personal;
  CodecWatermarks(read, &personal, false, flags);
  CodecWatermarks(read, &personal, true, flags);
  CodecWatermarkOrder(read, &personal, flags);
  EXPECT_EQ(personal.personalWatermarks.size(), 2u);
  EXPECT_TRUE(personal.sharedWatermarks.empty());
  ASSERT_EQ(personal.watermarkOrder.size(), 2u);
  // The key was written from a record holding WM_000 but comes back empty, so after a read an
  // order can be tied to its mark only through szName.
  EXPECT_STREQ(personal.watermarkOrder[1].szKey, "");  // matched by title
  EXPECT_STREQ(personal.watermarkOrder[1].szName, L"Shared 1");
  EXPECT_EQ(personal.watermarkOrder[1].bPublic, 1u);
  EXPECT_EQ(personal.personalWatermarks[1].nAngle, -45);

  // With flag 4 set and no per-page sections, ten empty lists.
  Doc empty(IniCreate());
  // An unrelated section keeps the document from being empty while all InterSheet sections are
  // absent.
  IniSetValue(empty.get(), L"Other", L"k", L"1");
  SettingsWorkRecord lists;
  CodecPass readEmpty{kCodecRead, empty.get()};
  CodecInterSheet(readEmpty, &lists, kAll);
  EXPECT_TRUE(readEmpty.ok);
  for (const auto& list : lists.perPage) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->dwPageListNum, 0u);
    EXPECT_STREQ(list->szInterSheetListName, L"");
  }
}

TEST(ListSections, OverlayRowsOfBothKinds) {
  SettingsWorkRecord work;
  // A fresh record counts as a soft-overlay one, as the record named soft shows further down. The
  // flag must therefore be cleared on the writing and the reading side alike for the printer
  // fields to be used.
  work.softOverlays = false;
  OVERLAYROW row{};
  strcpy(row.printer.szFname, "FORM_WITH_A_LONG_FILE_NAME_01.VFO");  // longer than 15 characters
  strcpy(row.printer.szFormName, "Letterhead");
  row.printer.nLocation = 3;
  work.overlays.push_back(row);
  Doc doc(IniCreate());
  CodecPass write{kCodecWrite, doc.get()};
  CodecOverlay(write, &work, kAll);
  SettingsWorkRecord back;
  back.softOverlays = false;
  CodecPass read{kCodecRead, doc.get()};
  CodecOverlay(read, &back, kAll);
  ASSERT_TRUE(read.ok);
  ASSERT_EQ(back.overlays.size(), 1u);
  EXPECT_STREQ(back.overlays[0].printer.szFname, "FORM_WITH_A_LONG_FILE_NAME_01.VFO");
  EXPECT_STREQ(back.overlays[0].printer.szFormName, "Letterhead");
  EXPECT_EQ(back.overlays[0].printer.nLocation, 3);
  // A soft-overlay model reads paths only; the printer-overlay keys are ignored.
  SettingsWorkRecord soft;
  CodecPass readSoft{kCodecRead, doc.get()};
  CodecOverlay(readSoft, &soft, kAll);
  // The row count is read for either kind of overlay, so one row appears although the text holds
  // no path for it.
  ASSERT_EQ(soft.overlays.size(), 1u);
  EXPECT_STREQ(soft.overlays[0].szPath, L"");
  // A path whose every character is escaped still comes back whole.
  std::wstring path(519, L'\\');
  // Escaping doubles the 519 backslashes to 1038 characters, and the quotes make 1040. A buffer
  // sized for the plain path would cut the value on its way back.
  wcscpy(soft.overlays[0].szPath, path.c_str());
  Doc paths(IniCreate());
  CodecPass writePaths{kCodecWrite, paths.get()};
  CodecOverlay(writePaths, &soft, kAll);
  SettingsWorkRecord again;
  CodecPass readPaths{kCodecRead, paths.get()};
  CodecOverlay(readPaths, &again, kAll);
  ASSERT_TRUE(readPaths.ok);
  EXPECT_EQ(std::wstring(again.overlays[0].szPath), path);
}

TEST(ListSections, AnnouncedCountsBeyondTheRoomFailTheSection) {
  struct Case {
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* value;
  } cases[] = {
      {L"InterSheet1", L"ISPerPageNum", L"-2147483648"},  // 2^31 written as a signed number
      {L"InterSheet1", L"ISPerPageNum", L"257"},
      {L"Overlay", L"FormListNum", L"101"},
      {L"Watermark_Private", L"WMInfoCnt", L"21"},
      {L"Watermark_Public", L"WMInfoCnt", L"31"},
      {L"Watermark_Order", L"WMOrderCnt", L"51"},
      {L"DeviceOption", L"OptionCount", L"65"},
      {L"CustomPaper", L"PaperCount", L"11"},
      {L"CustomPaper", L"PaperCount", L"-1"},
      {L"AcquistionSetting", L"CustomAcquisition", L"1"},
  };
  // Each case starts from a complete text that the codec wrote itself and changes one value in it,
  // so the refusal can be put down to that value.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.section) + L"/" + c.key + L"=" + c.value));
    auto oem = std::make_unique<OEMDEV>();
    InitBuiltinOEMDev(oem.get());
    SettingsWorkRecord work;
    work.oem = oem.get();
    Doc doc(IniCreate());
    ASSERT_TRUE(SettingsCodec(kCodecWrite, doc.get(), &work));
    ASSERT_TRUE(IniSetValue(doc.get(), c.section, c.key, c.value));
    SettingsWorkRecord back;
    back.oem = oem.get();
    EXPECT_FALSE(SettingsCodec(kCodecRead, doc.get(), &back));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    // A failed read must still leave counts that fit their arrays, because later code may loop
    // over them. The paper count is signed and is checked at both ends, which matters for the -1
    // case.
    EXPECT_LE(back.devOption.OptionCount, kMaxDevOptions);
    EXPECT_LE(back.customPaper.nCount, kCustomPaperEntries);
    EXPECT_GE(back.customPaper.nCount, 0);
    for (const auto& list : back.perPage) {
      // A list may be null here, since the read can fail before the lists are made.
      if (list != nullptr) {
        EXPECT_LE(list->dwPageListNum, kMaxInterSheetRows);
      }
    }
  }
}

TEST(DeviceSections, TraysAcquisitionAndCustomPapers) {
  DEVOPTION opt{};
  // Array places count from 0 and keys from 1: Tray[0] is written as PaperSize1 and Tray[9] as
  // PaperPrePunched10. The first and last tray together cover both ends.
  opt.Tray[0].nPaperSize = 9;
  opt.Tray[9].nPaperPrePunched = 1;
  opt.AutoAcquisition = 1;
  opt.CustomAcquisition = kHostStored;
  wcscpy(opt.IPAddress, L"printer.example.net");
  // With three options announced, Option[2] is the last one that counts, and it is expected under
  // Option3.
  opt.OptionCount = 3;
  opt.Option[2] = 4;
  CUSTOMPAPERDATA papers{};
  papers.nCount = 1;
  wcscpy(papers.Entry[0].szName, L"Card");
  papers.Entry[0].nWidth = 100000;
  papers.Entry[0].rcImage[3] = 140000;
  papers.Entry[0].nPaperId = 512;
  Doc doc(IniCreate());
  CodecPass write{kCodecWrite, doc.get()};
  CodecDeviceOption(write, &opt);
  CodecSourceTray(write, &opt);
  CodecAcquisition(write, &opt);
  CodecCustomPaper(write, &papers);
  ASSERT_TRUE(write.ok);
  EXPECT_EQ(ListValue(doc.get(), L"SourceTraySetting", L"PaperSize1"), L"9");
  EXPECT_EQ(ListValue(doc.get(), L"SourceTraySetting", L"PaperPrePunched10"), L"1");
  EXPECT_EQ(ListValue(doc.get(), L"DeviceOption", L"Option3"), L"4");
  EXPECT_EQ(ListValue(doc.get(), L"CustomPaper", L"image1.bottom"), L"140000");
  EXPECT_EQ(ListValue(doc.get(), L"CustomPaper", L"name1"), L"\"Card\"");

  DEVOPTION back{};
  // Without its section the acquisition read still succeeds. The two numbers end up as 0, while
  // the address keeps what the caller had in it, because a missing string key leaves its buffer
  // alone.
  wcscpy(back.IPAddress, L"kept.example.net");
  Doc noAcquisition(IniCreate());
  IniSetValue(noAcquisition.get(), L"Other", L"k", L"1");
  CodecPass read{kCodecRead, noAcquisition.get()};
  CodecAcquisition(read, &back);
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(back.AutoAcquisition, 0);
  EXPECT_EQ(back.CustomAcquisition, 0);
  EXPECT_STREQ(back.IPAddress, L"kept.example.net");

  CUSTOMPAPERDATA untouched{};
  untouched.Entry[4].nWidth = 77;
  // The pass made above points at this same document, so it sees the new key without being built
  // again.
  IniSetInt(noAcquisition.get(), L"CustomPaper", L"PaperCount", 0);
  CodecCustomPaper(read, &untouched);
  EXPECT_EQ(untouched.nCount, 0);
  // Entries past the announced count are left as they were and not cleared, so nCount alone says
  // which ones are valid.
  EXPECT_EQ(untouched.Entry[4].nWidth, 77);
}

TEST(HeaderSections, FallbackNamesAndAMissingDriverInfo) {
  Doc doc(IniCreate());
  // The name is present but empty and the comment is absent altogether; both must be taken from
  // the fallback record.
  ASSERT_TRUE(IniSetString(doc.get(), L"EasySetName", L"name", L""));
  EasySetNameRecord fallback{};
  wcscpy(fallback.name, L"Booklet A5");
  wcscpy(fallback.comment, L"Two-sided booklet");
  EASYSETHEADER header{};
  // Starting from 5 shows that the read really stores 0 for a missing version number and does not
  // just leave the field alone.
  header.versionnum = 5;
  BOOL used = FALSE;
  ASSERT_TRUE(CodecHeader(kCodecRead, doc.get(), &fallback, &header, &used));
  EXPECT_TRUE(used);
  EXPECT_STREQ(header.name, L"Booklet A5");
  EXPECT_STREQ(header.comment, L"Two-sided booklet");
  EXPECT_EQ(header.versionnum, 0);  // no [DriverInfo]
}

TEST(WholeText, SettingsFileAndPresetTextSections) {
  auto oem = std::make_unique<OEMDEV>();
  InitBuiltinOEMDev(oem.get());
  auto work = FilledWork(oem.get());
  wcscpy(work->header.name, L"DD-SETTING");
  work->header.versionnum = 1;
  Doc settings(IniCreate());
  ASSERT_TRUE(SettingsCodec(kCodecWrite, settings.get(), work.get()));
  const wchar_t* order[] = {L"DriverInfo", L"EasySetName", L"OEMDEV", L"InterSheet1", L"InterSheet10", L"Overlay",
                            L"Watermark_Private", L"Watermark_Public", L"Watermark_Order", L"DeviceOption",
                            L"SourceTraySetting", L"AcquistionSetting", L"InitialSetting", L"Orbisline",
                            L"CustomPaper"};
  // The position is not set back between names, so the sections must come in this order, though
  // others may stand between them. A name out of place runs the search to the end, and the names
  // after it fail too.
  size_t at = 0;
  for (const wchar_t* name : order) {
    while (at < IniSectionCount(settings.get()) && std::wstring(IniSectionName(settings.get(), at)) != name) ++at;
    EXPECT_LT(at, IniSectionCount(settings.get())) << testing::PrintToString(std::wstring(name));
  }
  // An empty comment is written as a pair of quotes, which keeps it apart from a key that is
  // missing.
  EXPECT_EQ(ListValue(settings.get(), L"EasySetName", L"comment"), L"\"\"");
  EXPECT_EQ(ListValue(settings.get(), L"OEMDEV", L"nOutputMethod") != L"<missing>", true);

  // The same record written as a preset leaves out the device sections and this OEMDEV key, but
  // keeps the watermark order.
  Doc preset(IniCreate());
  ASSERT_TRUE(PresetCodec(kCodecWrite, preset.get(), work.get()));
  EXPECT_EQ(ListValue(preset.get(), L"OEMDEV", L"nOutputMethod"), L"<missing>");
  EXPECT_TRUE(SectionExists(preset.get(), L"Watermark_Order"));
  for (const wchar_t* name : {L"DeviceOption", L"SourceTraySetting", L"AcquistionSetting", L"CustomPaper"})
    EXPECT_FALSE(SectionExists(preset.get(), name));
}

TEST(PerPageDefaults, NamesAndTabPaperOfListsNeverSaved) {
  OPTIONITEM144 names[3] = {};
  strcpy(names[0].head.keyword, "PerPageList3");
  names[0].head.value = 3;
  wcscpy(names[0].name, L"Chapter dividers and tabs");  // longer than 16 characters
  const int32_t block[9] = {9, 9, 2100, 2970, 5, 34, 34, 10, 0};
  INTERSHEETLIST list{};
  EXPECT_EQ(SetPerPageListDefaultFrom(&list, 3, names, block), 1);
  // The list name has room for 16 characters and the terminator, so the 25-character option name
  // is cut after "Chapter dividers", which is exactly 16.
  EXPECT_STREQ(list.szInterSheetListName, L"Chapter dividers");
  EXPECT_EQ(memcmp(list.TabSettingData, block, sizeof block), 0);
  INTERSHEETLIST other{};
  EXPECT_EQ(SetPerPageListDefaultFrom(&other, 11, names, block), 1);  // no row: no name, still the block
  EXPECT_STREQ(other.szInterSheetListName, L"");
  EXPECT_EQ(other.TabSettingData[2], 2100);
  // A list that already has a name and tab data is left untouched, and the result 0 tells the
  // caller that no defaults were applied.
  INTERSHEETLIST named{};
  wcscpy(named.szInterSheetListName, L"Mine");
  named.TabSettingData[0] = 42;
  EXPECT_EQ(SetPerPageListDefaultFrom(&named, 3, names, block), 0);
  EXPECT_STREQ(named.szInterSheetListName, L"Mine");
  EXPECT_EQ(named.TabSettingData[0], 42);
}

}  // namespace
