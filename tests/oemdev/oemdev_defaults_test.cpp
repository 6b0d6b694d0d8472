// The default OEMDEV built from data files: the model's own and two small
// fixtures whose defaults differ from the built-in image.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption_list.h"
#include "common/devoption/library_defaults.h"
#include "common/devoption/media_type_lists.h"
#include "common/features/feature_table.h"
#include "common/features/option_tables.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_defaults.h"
#include "common/oemdev/oemdev_validate.h"

namespace {

// Builds default settings records from data files and compares their fields with expected numbers.
// Loaded keeps one file open, with the description built from it, for as long as a test needs
// them, and Build lays the file's defaults over a fresh built-in image. The cover option tables
// and the library defaults are shared by the whole process, so the order in which a test builds
// from several files matters. The later tests also cover the device options and media type lists
// made from the same data.
struct Loaded {
  XQFHANDLE* file = nullptr;
  DEVDESC* desc = nullptr;
  explicit Loaded(const wchar_t* name) {
    file = XqfOpen(name);
    if (file != nullptr) desc = BuildDevDesc(file, DevDescLibrary::UserInterface);
  }
  // Runs after a failed load too, because a fatal assertion returns from the test while the object
  // is alive; either pointer can then be null. The description goes first, then the file it was
  // built from.
  ~Loaded() {
    FreeDevDesc(desc);
    XqfClose(file);
  }
  // The record starts from the built-in image on each call, so nothing carries over from an
  // earlier Build. Although the method is const, the description behind the pointer can change:
  // building resets its ExcelJobCtrlDefault.
  OEMDEV Build(const char* paper, PERPAGEDEFAULTS* perPage = nullptr) const {
    OEMDEV d;
    InitBuiltinOEMDev(&d);
    BuildDefaultOEMDev(file, desc, paper, &d, perPage);
    return d;
  }
};

std::wstring Text(const WCHAR* w) { return reinterpret_cast<const wchar_t*>(w); }

TEST(MetricToInchUnits, RoundsToNearest) {
  // The input is in tenths of a millimetre, 254 to the inch, and the factor is the number of
  // output units per inch: 2100 * 100 / 254 = 826.8, which gives 827.
  EXPECT_EQ(MetricToInchUnits(2100, 100), 827);
  EXPECT_EQ(MetricToInchUnits(2100, 1000), 8268);
  EXPECT_EQ(MetricToInchUnits(2970, 100), 1169);
  EXPECT_EQ(MetricToInchUnits(0, 1000), 0);
  // -40 * 100 / 254 is -15.75. Adding a half and cutting the fraction gives -15, where the nearest
  // whole number would be -16.
  EXPECT_EQ(MetricToInchUnits(-40, 100), -15);  // truncates toward zero
}

TEST(DefaultOEMDev, FixtureDefaultsOverwriteTheImage) {
  Loaded a(L"OEMDEV_DEFAULTS_A.XQF");
  ASSERT_TRUE(a.file && a.desc);
  // Seeded with a value the file does not give, so that the 0 expected below can come only from
  // the build writing this field of the description.
  a.desc->ExcelJobCtrlDefault = 5;
  OEMDEV d = a.Build("A4");
  EXPECT_EQ(a.desc->ExcelJobCtrlDefault, 0);
  EXPECT_EQ(d.nPaperSize, 9);
  EXPECT_EQ(d.sizPaper.cx, 2100);
  EXPECT_EQ(d.sizPaper.cy, 2970);
  EXPECT_EQ(d.rcMargin.left, 50);
  EXPECT_EQ(d.nOutPaperSize, 11);
  EXPECT_EQ(d.sizOutPaper.cx, 1480);
  EXPECT_EQ(d.sizOutPaper.cy, 2100);
  EXPECT_EQ(d.nMediaType, 260);
  // The automatic paper entry takes the same type as the document's media type, 260.
  EXPECT_EQ(d.PTInfoAuto.nPaperType2, 260);
  EXPECT_EQ(d.PTInfoAuto.nPaperWeight, 0);
  EXPECT_EQ(d.PTInfoAuto.nPaperColor, 300);
  EXPECT_EQ(d.PTInfoAuto.nPaperPrePunched, 1);
  EXPECT_EQ(d.nDefaultSource, 258);
  EXPECT_EQ(d.nCopies, 3);
  EXPECT_EQ(d.bCollate, 1);
  EXPECT_EQ(d.sizInUserDefPaperMM.cx, 2100);
  EXPECT_EQ(d.sizOutUserDefPaperMM.cy, 2970);
  // User-defined sizes in inches have two scales. With PaperFigureMFP set they count thousandths,
  // so 2100 becomes 8268; otherwise hundredths, and it becomes 827.
  const int32_t factor = a.desc->PaperFigureMFP != 0 ? 1000 : 100;
  EXPECT_EQ(d.sizInUserDefPaperIN.cx, MetricToInchUnits(2100, factor));
  EXPECT_EQ(d.sizOutUserDefPaperIN.cy, MetricToInchUnits(2970, factor));
  EXPECT_EQ(d.nBindingUp, 5);
  // Binding widths count whole millimetres: 5 mm is 19.7 hundredths of an inch, stored as 20. The
  // image shifts below count tenths: 30 is 3 mm, or 11.8 hundredths, stored as 12.
  EXPECT_EQ(d.nBindingUp_Inch, 20);
  EXPECT_EQ(d.nBindingDown, 7);
  EXPECT_EQ(d.nBindingDown_Inch, 28);
  EXPECT_EQ(d.bBindingSame, 0);
  EXPECT_EQ(d.nFrontImgShiftX, 30);
  EXPECT_EQ(d.nFrontImgShiftX_Inch, 12);
  EXPECT_EQ(d.nBackImgShiftY, -40);
  EXPECT_EQ(d.nBackImgShiftY_Inch, -15);
  EXPECT_EQ(d.nPageLoopNum, 10);
  EXPECT_EQ(d.nNumberingStartNum, 5);
  EXPECT_EQ(d.nMonoDensity, -2);
  EXPECT_EQ(d.wWmkListPos, 0);  // "WM_None": only the position
  EXPECT_EQ(d.WmkInfo.szWmkTitle[0], 0);
  EXPECT_EQ(d.WmkInfo.wSize, 72);
  EXPECT_EQ(d.byResolution, 0);
  EXPECT_EQ(d.nResoH, 600);
  EXPECT_EQ(d.nResoHV, 848);
  EXPECT_EQ(d.nResoBit, 4);
  EXPECT_EQ(d.nColorGraphics, 0);
  EXPECT_EQ(d.bMatchPaperColor, 1);
  EXPECT_EQ(d.bRectOutMode, 0);
  EXPECT_EQ(d.sizServerPaper.cx, 2100);
  EXPECT_EQ(d.SubFontEntryNum, 9);
  // The checksum has to be computed after the last field is written; one left over from the image
  // would not match the changed fields.
  EXPECT_TRUE(IsValidOEMDev(nullptr, nullptr, &d));
}

TEST(DefaultOEMDev, PaperFallsBackToTheFirstItem) {
  Loaded a(L"OEMDEV_DEFAULTS_A.XQF");
  ASSERT_TRUE(a.file && a.desc);
  // A name the file does not list, an empty name and a null pointer must give the same result. The
  // cast gives the braces a single element type, which the loop needs to deduce the list.
  for (const char* paper : {"B5", "", static_cast<const char*>(nullptr)}) {
    OEMDEV d = a.Build(paper);
    EXPECT_EQ(d.nPaperSize, 1);
    EXPECT_EQ(d.sizPaper.cx, 2159);
    EXPECT_EQ(d.rcMargin.left, 42);
    EXPECT_EQ(d.rcMargin.bottom, 39);
  }
  OEMDEV a3 = a.Build("a3");  // keywords match in any letter case
  EXPECT_EQ(a3.nPaperSize, 8);
  EXPECT_EQ(a3.rcMargin.top, 0);  // the item carries no margins
}

TEST(DefaultOEMDev, SameOutputSizeWatermarkAndBitDepth) {
  Loaded b(L"OEMDEV_DEFAULTS_B.XQF");
  ASSERT_TRUE(b.file && b.desc);
  OEMDEV d = b.Build("A4");
  EXPECT_EQ(d.nPaperSize, 11);
  // With this entry the output follows the original, so the size stored beside it in the data must
  // not be used.
  EXPECT_EQ(d.nOutPaperSize, 357);
  EXPECT_EQ(d.sizOutPaper.cx, 1480);  // the original's size, not the item's 999
  EXPECT_EQ(d.sizOutPaper.cy, 2100);
  // Position 0 is also what "WM_None" gives in the other fixture, so the position alone does not
  // tell whether a watermark was chosen; the texts below do.
  EXPECT_EQ(d.wWmkListPos, 0);
  EXPECT_EQ(Text(d.WmkInfo.szWmkTitle), L"Draft");
  EXPECT_EQ(Text(d.WmkInfo.szWmkStr), L"DRAFT");
  EXPECT_EQ(Text(d.WmkInfo.szFontName), L"Arial");
  EXPECT_EQ(d.WmkInfo.nStyle, 3);
  EXPECT_EQ(d.WmkInfo.wSize, 48);
  // As a COLORREF, 255 is pure red, since red is the low byte. A device without colour starts on
  // mid grey instead.
  EXPECT_EQ(d.WmkInfo.crColor, b.desc->ColorDevice != 0 ? 255 : 0x808080);
  EXPECT_EQ(d.WmkInfo.nAngle, 45);
  EXPECT_EQ(d.WmkInfo.ptWmkPos.x, 10);
  EXPECT_EQ(d.WmkInfo.ptWmkPos.y, -20);
  EXPECT_EQ(d.WmkInfo.wFrame, 2);
  EXPECT_EQ(d.nResoBit, 8);
  EXPECT_EQ(d.nResoHV, 1201);
  // The user-defined size is not copied from the original, which is 1480 wide here.
  EXPECT_EQ(d.sizInUserDefPaperMM.cx, 2101);
}

TEST(DefaultOEMDev, EachCoverStartsOnTheKindsOfWhoMakesIt) {
  Loaded device(L"OEMDEV_DEVICEMADE.XQF");
  ASSERT_TRUE(device.file && device.desc);
  OEMDEV d = device.Build("A4");
  EXPECT_EQ(d.nFrontCoverMode, 4);  // a blank cover the device makes
  EXPECT_EQ(d.nBackCoverMode, 1);   // a blank cover the driver makes
  // Comparing addresses shows which table is in use, not merely that the rows look alike. Each
  // side is decided on its own: the front moves to the device's table while the back stays on the
  // driver's.
  EXPECT_EQ(FindFeatureOptions("FrontCover_op"), &g_opt_FrontCover_op_PJL[0].head);
  EXPECT_EQ(FindFeatureOptions("BackCover_op"), &g_opt_BackCover_op[0].head);

  Loaded model(L"ZEPLOR_D.XQF");  // both covers by the driver; also puts the tables back
  ASSERT_TRUE(model.file && model.desc);
  d = model.Build("A4");
  EXPECT_EQ(d.nFrontCoverMode, 1);
  EXPECT_EQ(d.nBackCoverMode, 1);
  EXPECT_EQ(FindFeatureOptions("FrontCover_op"), &g_opt_FrontCover_op[0].head);
  EXPECT_EQ(FindFeatureOptions("BackCover_op"), &g_opt_BackCover_op[0].head);
}

TEST(DefaultOEMDev, CopyProtectStringDefault) {
  OEMDEV image;
  InitBuiltinOEMDev(&image);
  DEVSLOTITEM registered{}, fixed{};
  registered.option.head.value = 2;
  // The slot flag decides which field receives the value: 1 marks a registered string and fills
  // nRecordStamp, 0 a fixed one and fills nFixedStamp.
  registered.deviceSlot = 1;
  fixed.option.head.value = 5;

  OEMDEV d = image;
  ApplyCopyProtectStringDefault(&registered, &d);
  EXPECT_EQ(d.nStampType, 1);
  EXPECT_EQ(d.nRecordStamp, 2);
  EXPECT_EQ(d.nFixedStamp, image.nFixedStamp);
  // Applied to the same record on purpose: the stamp type switches back to 0, while the registered
  // number 2 from the first call must survive.
  ApplyCopyProtectStringDefault(&fixed, &d);
  EXPECT_EQ(d.nStampType, 0);
  EXPECT_EQ(d.nFixedStamp, 5);
  EXPECT_EQ(d.nRecordStamp, 2);

  // A device offering its registered strings starts on the one its data
  // names; any other copy-protect dialog keeps the built-in fixed stamp.
  Loaded device(L"OEMDEV_DEVICEMADE.XQF");
  ASSERT_TRUE(device.file && device.desc);
  // Dialog type 3 is the condition for taking the string default from the data. Asserting it here
  // keeps the checks below from testing the wrong case if the fixture changes.
  ASSERT_EQ(device.desc->sw(DevSwitch::CopyProtect_DlgType), 3);
  d = device.Build("A4");
  EXPECT_EQ(d.nStampType, 1);
  EXPECT_EQ(d.nRecordStamp, 2);
  EXPECT_EQ(d.nFixedStamp, image.nFixedStamp);
  Loaded model(L"ZEPLOR_D.XQF");
  ASSERT_TRUE(model.file && model.desc);
  ASSERT_NE(model.desc->sw(DevSwitch::CopyProtect_DlgType), 3);
  d = model.Build("A4");
  EXPECT_EQ(d.nStampType, image.nStampType);
  EXPECT_EQ(d.nFixedStamp, image.nFixedStamp);
  EXPECT_EQ(d.nRecordStamp, image.nRecordStamp);
  EXPECT_EQ(d.nBackPattern, 1);  // the model's first pattern

  Loaded b(L"OEMDEV_DEFAULTS_B.XQF");  // names its third pattern first
  ASSERT_TRUE(b.file && b.desc);
  EXPECT_EQ(b.Build("A4").nBackPattern, 3);
}

TEST(DefaultOEMDev, NothingChangesWithoutFileOrDescription) {
  Loaded a(L"OEMDEV_DEFAULTS_A.XQF");
  OEMDEV image, d;
  InitBuiltinOEMDev(&image);
  d = image;
  BuildDefaultOEMDev(nullptr, a.desc, "A4", &d, nullptr);
  // Both calls work on the same record, one without the file and one without the description, so
  // the single comparison below covers both.
  BuildDefaultOEMDev(a.file, nullptr, "A4", &d, nullptr);
  EXPECT_EQ(std::memcmp(&d, &image, sizeof d), 0);
}

TEST(DefaultOEMDev, FromTheModelData) {
  Loaded m(L"ZEPLOR_D.XQF");
  ASSERT_TRUE(m.file && m.desc);
  BuildLibraryDefaults(m.file, m.desc, "A4", true);
  // A reference to the process-wide defaults, not a copy. The pointers taken from it below are
  // good only until FreeLibraryDefaults.
  const LIBRARYDEFAULTS& lib = LibraryDefaults();
  const OEMDEV& d = lib.oemDev;
  const auto* bytes = reinterpret_cast<const uint8_t*>(&d);
  EXPECT_EQ(d.dwSize, 10592u);
  // The signature fills the four bytes between the size and the version and has no terminator, so
  // it is compared as bytes rather than as a string.
  EXPECT_EQ(std::memcmp(bytes + 4, "SPLX", 4), 0);
  EXPECT_EQ(d.dwVersion, 1u);
  EXPECT_EQ(d.dwOEMDevSize, 10592u);
  EXPECT_STREQ(d.szModel, "M5X");
  EXPECT_STREQ(d.szPDL, "PS");
  EXPECT_EQ(d.dwCheckSum, CalcOEMDevChecksum(&d));
  EXPECT_TRUE(IsValidOEMDev(nullptr, nullptr, &d));

  EXPECT_EQ(d.nPaperSize, 9);
  EXPECT_EQ(d.sizPaper.cx, 2100);
  EXPECT_EQ(d.rcMargin.left, 42);
  EXPECT_EQ(d.nOutPaperSize, 357);
  EXPECT_EQ(d.sizOutPaper.cy, 2970);
  EXPECT_EQ(d.nCopies, 1);
  EXPECT_EQ(d.bCollate, 1);
  EXPECT_EQ(d.nDefaultSource, 7);
  ASSERT_NE(m.desc->PaperFigureMFP, 0);  // the model measures user sizes for a multifunction device
  EXPECT_EQ(d.sizInUserDefPaperIN.cx, 8268);
  EXPECT_EQ(d.sizOutUserDefPaperIN.cy, MetricToInchUnits(2970, 1000));
  EXPECT_EQ(d.nFrontCoverTray, 32767);  // "FCover_Auto": same as the document
  EXPECT_EQ(d.nResoH, 600);
  EXPECT_EQ(d.nNumberingDensity, 2);  // "NME_Density_Normal"
  EXPECT_EQ(d.SubFontEntryNum, 9);
  EXPECT_STREQ(d.PTInfoEach[0].szKey, "InTray1");
  EXPECT_EQ(d.PTInfoEach[0].nValue, 257);
  // Each tray entry checked here starts on the document's media type, like the automatic entry.
  EXPECT_EQ(d.PTInfoEach[0].nPaperType2, d.nMediaType);
  EXPECT_EQ(d.sizServerPaper.cx, d.sizInUserDefPaperMM.cx);
  EXPECT_EQ(d.nFrontCoverMode, m.desc->sw(DevSwitch::FCoverPrint) != 0 ? 1 : 4);

  // The default DEVOPTION and the device options of the same build.
  EXPECT_EQ(lib.devOption.Tray[3].nPaperSize, 9);
  EXPECT_EQ(lib.optionCount, CountDevOptionRows(lib.optionList));
  EXPECT_EQ(lib.devOption.OptionCount, lib.optionCount);
  EXPECT_EQ(GetLibraryDevOptionList(), lib.optionList);
  EXPECT_EQ(IsDevOptionValue(&lib.devOption, lib.optionList, "OpDuplex", "EnaOpDuplex"), 1);
  // Without the interim-authentication switch the model never offers that choice.
  ASSERT_EQ(m.desc->sw(DevSwitch::InterimAuthenticSetting), 0);
  // Works on a copy, so that trying out values leaves the shared defaults as they were built.
  DEVOPTION opt = lib.devOption;
  // No list is passed, yet the option is found and the refused choice returns 0. The index looked
  // up in the library's list two lines below then finds the accepted value, so both go by the same
  // row order.
  EXPECT_EQ(SetDevOptionValue(&opt, nullptr, "DevUserAuthentication", "DevUserAuthentic_InterSV"), 0);
  EXPECT_EQ(SetDevOptionValue(&opt, nullptr, "DevUserAuthentication", "DevUserAuthentic_GeneralSV"), 1);
  EXPECT_EQ(opt.Option[FindDevOption(lib.optionList, "DevUserAuthentication")], 2);

  // Media type lists: the model's rows, then the "Unknown" row.
  const MEDIATYPELISTS* media = lib.mediaTypes;
  ASSERT_NE(media, nullptr);
  const int papers = CountMediaTypeRows(media->pPaperSize);
  // At least two rows are needed for the first row and the closing "Unknown" row to be different
  // ones.
  ASSERT_GT(papers, 1);
  EXPECT_STREQ(media->pPaperSize[0].head.keyword, m.desc->PaperSizeRows[0].head.keyword);
  EXPECT_EQ(media->pPaperSize[0].head.value, m.desc->PaperSizeRows[0].head.value);
  EXPECT_STREQ(media->pPaperSize[papers - 1].head.keyword, "MediaTypeList_Size_Unknown");
  EXPECT_EQ(media->pPaperSize[papers - 1].head.value, -1);
  EXPECT_EQ(Text(media->pPaperSize[papers - 1].name), L"Unknown");
  ASSERT_EQ(CountMediaTypeRows(media->pOrientation), 3);
  EXPECT_EQ(media->pOrientation[0].head.value, 1);
  EXPECT_EQ(media->pOrientation[1].head.value, 2);
  EXPECT_EQ(media->pOrientation[2].head.value, -1);
  const int holes = CountMediaTypeRows(media->pHole);
  ASSERT_GT(holes, 0);
  // The hole list marks its last row with 255, where the paper, orientation and media lists use
  // -1.
  EXPECT_EQ(media->pHole[holes - 1].head.value, 255);
  const int types = CountMediaTypeRows(media->pMediaType);
  EXPECT_EQ(media->pMediaType[types - 1].head.value, -1);
  EXPECT_EQ(media->pMediaType[0].head.iconId, 32515);
  // The count leaves out the end row, so indexing with the count itself lands on the row with the
  // empty keyword.
  EXPECT_EQ(media->pMediaType[types].head.keyword[0], 0);  // the end row
  FreeLibraryDefaults();
  // The getters must give null after the release, not the old addresses. The media and list
  // pointers taken above must not be followed from here on.
  EXPECT_EQ(GetLibraryDevOptionList(), nullptr);
  EXPECT_EQ(LibraryDefaults().mediaTypes, nullptr);
}

TEST(MediaTypeLists, RowsWithoutTextAreLeftOut) {
  // The fixture has none of the "MediaTypeList_*" text sections.
  Loaded a(L"OEMDEV_DEFAULTS_A.XQF");
  ASSERT_TRUE(a.file && a.desc);
  MEDIATYPELISTS* media = BuildMediaTypeLists(a.file, a.desc);
  ASSERT_NE(media, nullptr);
  // Even the "Unknown" row is missing, since its name comes from the same text sections.
  EXPECT_EQ(CountMediaTypeRows(media->pOrientation), 0);
  // Paper rows from the description are kept, and the equal count shows that no "Unknown" row was
  // added to them.
  EXPECT_EQ(CountMediaTypeRows(media->pPaperSize), static_cast<int>(CountOptionRows(a.desc->PaperSizeRows, 1004)));
  // Lists built directly belong to the caller, unlike those inside the library defaults.
  FreeMediaTypeLists(media);
  EXPECT_EQ(BuildMediaTypeLists(a.file, nullptr), nullptr);
}

}  // namespace
