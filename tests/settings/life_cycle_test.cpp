// The settings life cycle on real DEVMODEs of a printer in Wine's spooler:
// reset, merge of another application's DEVMODE, and the public fields.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <vector>

#include "common/oemdev/oemdev_checksum.h"
#include "dproc/uni/model/settings/life_cycle.h"
#include "common/settings/paper_geometry.h"
#include "support/model_fixture.h"
#include "support/test_printers.h"

namespace {

constexpr const WCHAR* kLifeCyclePrinter = L"zeplor-settings";
[[maybe_unused]] const bool g_lifeCyclePrinters = RegisterTestPrinters({{kLifeCyclePrinter, 0}});

// The printer's own public DEVMODE, as an application gets it.
std::vector<BYTE> ApplicationDevMode() {
  HANDLE printer = OpenTestPrinter(kLifeCyclePrinter);
  LONG size = DocumentPropertiesW(nullptr, printer, const_cast<WCHAR*>(kLifeCyclePrinter), nullptr, nullptr, 0);
  std::vector<BYTE> bytes(size > 0 ? size : sizeof(DEVMODEW));
  if (size > 0) {
    DocumentPropertiesW(nullptr, printer, const_cast<WCHAR*>(kLifeCyclePrinter), reinterpret_cast<DEVMODEW*>(bytes.data()),
                        nullptr, DM_OUT_BUFFER);
  }
  ClosePrinter(printer);
  return bytes;
}

DEVMODEW* Dm(std::vector<BYTE>& bytes) { return reinterpret_cast<DEVMODEW*>(bytes.data()); }

void SetFirstSettings(const void* data, DWORD size) {
  // Wine's spooler cannot delete printer data: one byte counts as absent.
  static const BYTE kAbsent = 0;
  HANDLE printer = OpenTestPrinterForWrite(kLifeCyclePrinter);
  if (data == nullptr) {
    data = &kAbsent;
    size = 1;
  }
  ASSERT_EQ(SetPrinterDataW(printer, const_cast<WCHAR*>(kEasySetFirstValue), REG_BINARY,
                            static_cast<BYTE*>(const_cast<void*>(data)), size),
            static_cast<DWORD>(ERROR_SUCCESS));
  ClosePrinter(printer);
}

class LifeCycle : public ::testing::Test {
 protected:
  void SetUp() override { SetFirstSettings(nullptr, 0); }
  void TearDown() override { SetFirstSettings(nullptr, 0); }
  ModelFixture fx;
};

TEST_F(LifeCycle, ResetGivesTheModelsDefaultsOrThePrintersFirstSettings) {
  OEMDEV oem;
  std::memset(&oem, 0xA5, sizeof oem);
  ResetToFirstSettings(fx.model(), &oem, kLifeCyclePrinter);
  EXPECT_EQ(std::memcmp(&oem, &fx.builtin(), sizeof oem), 0);

  OEMDEV first = fx.builtin();
  first.nCopies = 7;
  first.hPrinterSlot = 0x1234;  // never a handle of this process
  SetFirstSettings(&first, sizeof first);
  ResetToFirstSettings(fx.model(), &oem, kLifeCyclePrinter);
  EXPECT_EQ(oem.nCopies, 7);
  EXPECT_EQ(oem.hPrinterSlot, 0u);

  SetFirstSettings(&first, 100);  // a value of another size counts as absent
  ResetToFirstSettings(fx.model(), &oem, kLifeCyclePrinter);
  EXPECT_EQ(oem.nCopies, fx.builtin().nCopies);
}

TEST_F(LifeCycle, PublicFieldsFollowTheRecord) {
  auto bytes = ApplicationDevMode();
  DEVMODEW* dm = Dm(bytes);
  OEMDEV oem = fx.builtin();
  oem.nOrientation = 2;
  oem.nCopies = 12;
  oem.nResoH = oem.nResoV = 1200;
  oem.nTTFont = 2;
  dm->dmTTOption = 77;
  dm->dmFields |= DM_FORMNAME;
  EXPECT_TRUE(UpdateCmnDModeArea(fx.model(), dm, oem, nullptr, kLifeCyclePrinter));
  EXPECT_STREQ(dm->dmDeviceName, kLifeCyclePrinter);
  EXPECT_EQ(dm->dmOrientation, 2);
  EXPECT_EQ(dm->dmPaperSize, oem.nPaperSize);
  EXPECT_EQ(dm->dmPaperWidth, oem.sizPaper.cx);
  EXPECT_EQ(dm->dmPaperLength, oem.sizPaper.cy);
  EXPECT_EQ(dm->dmCopies, 12);
  EXPECT_EQ(dm->dmScale, 100);
  EXPECT_EQ(dm->dmPrintQuality, 1200);
  EXPECT_EQ(dm->dmYResolution, 1200);
  EXPECT_EQ(dm->dmTTOption, 77);  // nTTFont 2 leaves the caller's choice
  EXPECT_EQ(dm->dmColor, fx.desc()->ColorClass == 2 ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR);
  const PAPERROW* row = FindPaperSizeRow(*fx.desc(), oem.nPaperSize);
  ASSERT_NE(row, nullptr);
  EXPECT_STREQ(dm->dmFormName, row->name);
  EXPECT_NE(dm->dmFields & DM_FORMNAME, 0u);  // kept, never set here

  oem.nPaperSize = 12345;  // not in the paper list: the form name goes
  EXPECT_FALSE(UpdateCmnDModeArea(fx.model(), dm, oem, nullptr, kLifeCyclePrinter));
  EXPECT_EQ(dm->dmFields & DM_FORMNAME, 0u);
  EXPECT_EQ(dm->dmFormName[0], L'\0');
}

TEST_F(LifeCycle, MergeKeepsWhatTheModelHasAndCorrectsTheRest) {
  auto in = ApplicationDevMode();
  auto out = ApplicationDevMode();
  DEVMODEW* dm = Dm(in);
  dm->dmFields =
      DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_PRINTQUALITY | DM_YRESOLUTION | DM_MEDIATYPE | DM_DEFAULTSOURCE;
  dm->dmOrientation = 2;
  dm->dmPaperSize = 5;  // Legal
  dm->dmCopies = 20000;
  dm->dmPrintQuality = 600;
  dm->dmYResolution = 600;
  dm->dmMediaType = 9999;  // the model has no such media
  dm->dmDefaultSource = 258;
  OEMDEV oem = fx.builtin();
  oem.nResoH = oem.nResoV = 300;
  int16_t media = oem.nMediaType;
  EXPECT_TRUE(MergeDMode(fx.model(), Dm(out), &oem, *dm, kLifeCyclePrinter, nullptr));
  EXPECT_EQ(oem.nOrientation, 2);
  EXPECT_EQ(oem.nPaperSize, 5);
  EXPECT_EQ(oem.sizPaper.cx, 2159);
  EXPECT_EQ(oem.sizPaper.cy, 3556);
  EXPECT_EQ(oem.nCopies, fx.desc()->CopiesMax);  // limited to the model's maximum
  EXPECT_EQ(oem.nResoH, 600);                    // the last of the model's 600 x 600 rows
  EXPECT_EQ(oem.nResoHV, fx.desc()->ResolutionRows[1].third);
  EXPECT_EQ(oem.byResolution, fx.desc()->ResolutionRows[1].head.value);
  EXPECT_EQ(oem.nMediaType, media);
  EXPECT_EQ(oem.nDefaultSource, 258);
  // The output's public fields follow the merged record.
  EXPECT_EQ(Dm(out)->dmPaperSize, 5);
  EXPECT_EQ(Dm(out)->dmCopies, fx.desc()->CopiesMax);
  EXPECT_EQ(Dm(out)->dmOrientation, 2);
  EXPECT_STREQ(Dm(out)->dmFormName, L"Legal");

  // Merging the output back changes nothing: the record and its public
  // fields agree.
  OEMDEV again = oem;
  Dm(out)->dmFields = dm->dmFields;
  auto out2 = ApplicationDevMode();
  MergeDMode(fx.model(), Dm(out2), &again, *Dm(out), kLifeCyclePrinter, nullptr);
  EXPECT_EQ(std::memcmp(&again, &oem, sizeof oem), 0);
}

TEST_F(LifeCycle, CopiesAreKeptWithinOneAndTheMaximum) {
  auto in = ApplicationDevMode();
  auto out = ApplicationDevMode();
  Dm(in)->dmFields = DM_COPIES;
  for (short copies :
       {static_cast<short>(0), static_cast<short>(-5), static_cast<short>(3), static_cast<short>(32000)}) {
    OEMDEV oem = fx.builtin();
    Dm(in)->dmCopies = copies;
    MergeDMode(fx.model(), Dm(out), &oem, *Dm(in), kLifeCyclePrinter, nullptr);
    int expected = copies <= 0 ? 1 : (copies > fx.desc()->CopiesMax ? fx.desc()->CopiesMax : copies);
    EXPECT_EQ(oem.nCopies, expected) << copies;
  }
}

TEST_F(LifeCycle, PaperBySizeMatchesWithinThreeTenthsOfAMillimetre) {
  auto in = ApplicationDevMode();
  auto out = ApplicationDevMode();
  DEVMODEW* dm = Dm(in);
  dm->dmFields = DM_PAPERSIZE;
  dm->dmPaperSize = 0;
  dm->dmPaperWidth = 2102;
  dm->dmPaperLength = 2968;
  OEMDEV oem = fx.builtin();
  oem.nPaperSize = 1;
  MergeDMode(fx.model(), Dm(out), &oem, *dm, kLifeCyclePrinter, nullptr);
  EXPECT_EQ(oem.nPaperSize, 9);
  EXPECT_EQ(oem.sizPaper.cx, 2100);

  dm->dmPaperWidth = 2104;  // four away: the user size, limited to the model's range
  dm->dmPaperLength = 9000;
  MergeDMode(fx.model(), Dm(out), &oem, *dm, kLifeCyclePrinter, nullptr);
  EXPECT_EQ(oem.nPaperSize, kPaperUserSize);
  EXPECT_EQ(oem.sizPaper.cx, 2104);
  EXPECT_EQ(oem.sizPaper.cy, fx.desc()->UserPaperLengthMax);
  // The caller's size is the record's user size, as the plug-ins' merge
  // takes it, so a later apply or merge prints on it.
  EXPECT_EQ(oem.sizInUserDefPaperMM.cx, 2104);
  EXPECT_EQ(oem.sizInUserDefPaperMM.cy, fx.desc()->UserPaperLengthMax);
  EXPECT_EQ(oem.sizInUserDefPaperIN.cx, UserSizeInch(2104, fx.desc()->PaperFigureMFP != 0));
}

TEST_F(LifeCycle, BookletSurvivesADuplexRequest) {
  auto in = ApplicationDevMode();
  auto out = ApplicationDevMode();
  Dm(in)->dmFields = DM_DUPLEX;
  Dm(in)->dmDuplex = DMDUP_HORIZONTAL;
  OEMDEV oem = fx.builtin();
  oem.nDuplex = 3;
  MergeDMode(fx.model(), Dm(out), &oem, *Dm(in), kLifeCyclePrinter, nullptr);
  EXPECT_EQ(oem.nDuplex, 3);
  oem.nDuplex = 1;
  MergeDMode(fx.model(), Dm(out), &oem, *Dm(in), kLifeCyclePrinter, nullptr);
  EXPECT_EQ(oem.nDuplex, 2);
  EXPECT_EQ(Dm(out)->dmDuplex, DMDUP_HORIZONTAL);
  Dm(in)->dmDuplex = 0;  // not a duplex value: one-sided
  MergeDMode(fx.model(), Dm(out), &oem, *Dm(in), kLifeCyclePrinter, nullptr);
  EXPECT_EQ(oem.nDuplex, 1);
  EXPECT_EQ(Dm(out)->dmDuplex, DMDUP_SIMPLEX);
}

TEST_F(LifeCycle, DamagedPrivatePartIsReplacedByDefaults) {
  auto in = ApplicationDevMode();
  auto out = ApplicationDevMode();
  Dm(in)->dmFields = DM_COPIES;
  Dm(in)->dmCopies = 4;
  OEMDEV oem;
  std::memset(&oem, 0x5A, sizeof oem);  // nothing of it is this model's
  MergeDMode(fx.model(), Dm(out), &oem, *Dm(in), kLifeCyclePrinter, nullptr);
  OEMDEV expected = fx.builtin();
  auto out2 = ApplicationDevMode();
  MergeDMode(fx.model(), Dm(out2), &expected, *Dm(in), kLifeCyclePrinter, nullptr);
  EXPECT_EQ(expected.nCopies, 4);
  EXPECT_EQ(std::memcmp(&oem, &expected, sizeof oem), 0);
  EXPECT_EQ(Dm(out)->dmCopies, 4);
}

}  // namespace
