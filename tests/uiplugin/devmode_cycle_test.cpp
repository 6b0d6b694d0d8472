// The DevMode cycle as the host runs it: size, defaults on a real DEVMODE
// with the host's private part, then conversion and merging of DEVMODEs that
// applications hand in.
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <cwchar>

#include "host_devmode.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/devdesc/devdesc_rows.h"
#include "common/plugin_devmode/printer_forms.h"
#include "common/plugin_devmode/printer_values.h"
#include "common/settings/paper_geometry.h"
#include "ui_host_fixture.h"

namespace {

class DevModeCycleTest : public UiHostTest {
 protected:
  void SetUp() override {
    UiHostTest::SetUp();
    ASSERT_EQ(host_->DefaultDevMode(printer_, kTestPrinter, &current_), S_OK);
    ASSERT_NE(current_.oem(), nullptr);
  }

  // An application's DEVMODE: the printer's current one with changes.
  HostDevMode Input() { return HostDevMode::FromBytes(current_.dm(), current_.size()); }

  // Changes made to the private part of an input need a fresh checksum to be taken.
  static void Seal(HostDevMode* in) { UpdateOEMDevChecksum(in->oem()); }

  HostDevMode Convert(HostDevMode& in) {
    HostDevMode out = HostDevMode::FromBytes(current_.dm(), current_.size());
    EXPECT_EQ(host_->CarryDevMode(OEMDM_CONVERT, printer_, in, &out), S_OK);
    return out;
  }

  HostDevMode current_;
};

TEST_F(DevModeCycleTest, SizeAndDefaultsFillARealDevMode) {
  DWORD size = 0;
  EXPECT_EQ(host_->PrivateSize(&size), S_OK);
  EXPECT_EQ(size, 10592u);
  const OEMDEV* oem = current_.oem();
  EXPECT_EQ(oem->dwSize, 10592u);
  EXPECT_EQ(oem->dwSignature, 0x584C5053u);
  EXPECT_EQ(oem->dwCheckSum, CalcOEMDevChecksum(oem));
  EXPECT_EQ(oem->nPaperSize, TestModel().defaultOEMDev.nPaperSize);
  EXPECT_EQ(current_.dm()->dmPaperSize, oem->nPaperSize);
  EXPECT_EQ(current_.dm()->dmPrintQuality, oem->nResoH);
  EXPECT_STREQ(oem->szHostProcessName, L"test_uiplugin.e");  // 15 characters at most
  EXPECT_NE(current_.dm()->dmFields & DM_COLLATE, 0u);       // later than NT 4.0
  EXPECT_EQ(current_.dm()->dmICMMethod, 1u);
}

// A private part that is not this model's (another driver's, a changed
// byte, another model's name) is not taken: the model's defaults stand in
// for it. The application's public copies and orientation are its request
// all the same and are taken, into the private part and the public output.
TEST_F(DevModeCycleTest, ForeignPrivatePartGivesTheDefaultImageButKeepsThePublicRequest) {
  struct Damage {
    const char* what;
    void (*apply)(OEMDEV*);
  };
  const Damage damages[] = {
      {"checksum off", [](OEMDEV* oem) { oem->dwCheckSum += 1; }},
      {"another driver's signature",
       [](OEMDEV* oem) {
         oem->dwSignature = 0x12345678;
         UpdateOEMDevChecksum(oem);
       }},
      {"another model's name",
       [](OEMDEV* oem) {
         oem->szModel[0] = static_cast<char>(oem->szModel[0] ^ 0x20);
         UpdateOEMDevChecksum(oem);
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    HostDevMode in = Input();
    in.dm()->dmFields |= DM_COPIES | DM_ORIENTATION;
    in.dm()->dmCopies = 5;
    in.dm()->dmOrientation = DMORIENT_LANDSCAPE;
    in.oem()->nCopies = 3;
    in.oem()->nMediaType = static_cast<int16_t>(TestModel().defaultOEMDev.nMediaType + 1);
    Seal(&in);
    damage.apply(in.oem());
    HostDevMode out = Convert(in);
    EXPECT_EQ(out.oem()->nCopies, 5);
    EXPECT_EQ(out.dm()->dmCopies, 5);
    EXPECT_EQ(out.oem()->nOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(out.dm()->dmOrientation, DMORIENT_LANDSCAPE);
    // Nothing else of the foreign part is taken.
    EXPECT_EQ(out.oem()->nMediaType, TestModel().defaultOEMDev.nMediaType);
    EXPECT_EQ(out.oem()->dwSignature, 0x584C5053u);
    EXPECT_EQ(out.oem()->dwCheckSum, CalcOEMDevChecksum(out.oem()));
  }
}

TEST_F(DevModeCycleTest, CopiesAreLimitedToTheModel) {
  int max = TestModel().desc->CopiesMax;
  struct Case {
    short in;
    int expected;
  } cases[] = {{0, 1}, {-4, 1}, {2, 2}, {static_cast<short>(max + 1), max}};
  for (const Case& c : cases) {
    HostDevMode in = Input();
    in.dm()->dmFields |= DM_COPIES;
    in.dm()->dmCopies = c.in;
    HostDevMode out = Convert(in);
    EXPECT_EQ(out.oem()->nCopies, c.expected) << c.in;
    EXPECT_EQ(out.dm()->dmCopies, c.expected) << c.in;
  }
}

TEST_F(DevModeCycleTest, LongUserPaperWidthIsClamped) {
  int widest = std::max<int>(TestModel().desc->UserPaperWidthMax, 2970);
  struct Case {
    int16_t length, width;
    int expected;
  } cases[] = {{5000, 3500, widest}, {4000, 3500, 3500}};
  for (const Case& c : cases) {
    HostDevMode in = Input();
    in.oem()->sizInUserDefPaperMM = {c.width, c.length};
    Seal(&in);
    in.dm()->dmPaperSize = DMPAPER_USER;
    HostDevMode out = Convert(in);
    EXPECT_EQ(out.oem()->nPaperSize, DMPAPER_USER);
    EXPECT_EQ(out.dm()->dmPaperWidth, c.expected) << c.length;
    EXPECT_EQ(out.oem()->sizInUserDefPaperMM.cx, c.expected) << c.length;
    EXPECT_EQ(out.dm()->dmPaperLength, c.length);
  }
}

// An application that asks for the user size with its own width and length
// prints on that size: the private user size (and its inch copy) takes it,
// held to the model's limits; without the size fields the private user size
// the person set stays. A size that matches no paper is taken the same way.
TEST_F(DevModeCycleTest, AnApplicationsUserSizeBecomesThePrivateUserSize) {
  const DEVDESC* desc = TestModel().desc;
  const OEMSIZE16 kept{1000, 1480};
  struct Case {
    short paper;
    DWORD fields;
    short width, length;
    OEMSIZE16 expected;
  } cases[] = {
      {DMPAPER_USER, DM_PAPERWIDTH | DM_PAPERLENGTH, 1500, 2500, {1500, 2500}},
      {DMPAPER_USER, DM_PAPERWIDTH, 1500, 2500, kept},
      {DMPAPER_USER, 0, 1500, 2500, kept},
      {DMPAPER_USER, DM_PAPERWIDTH | DM_PAPERLENGTH, 0, 2500, kept},
      {DMPAPER_USER, DM_PAPERWIDTH | DM_PAPERLENGTH, static_cast<short>(desc->UserPaperWidthMax + 50),
       static_cast<short>(desc->UserPaperLengthMin - 10), {desc->UserPaperWidthMax, desc->UserPaperLengthMin}},
      {0, 0, 2104, 2970, {2104, 2970}},
  };
  for (const Case& c : cases) {
    HostDevMode in = Input();
    in.oem()->sizInUserDefPaperMM = kept;
    in.oem()->sizInUserDefPaperIN = {394, 583};
    Seal(&in);
    in.dm()->dmPaperSize = c.paper;
    in.dm()->dmFields = (in.dm()->dmFields & ~static_cast<DWORD>(DM_PAPERWIDTH | DM_PAPERLENGTH)) | c.fields;
    in.dm()->dmPaperWidth = c.width;
    in.dm()->dmPaperLength = c.length;
    HostDevMode out = Input();
    out.dm()->dmPaperSize = c.paper;
    ASSERT_EQ(host_->CarryDevMode(OEMDM_MERGE, printer_, in, &out), S_OK);
    const OEMDEV& oem = *out.oem();
    EXPECT_EQ(oem.nPaperSize, DMPAPER_USER) << c.width << "x" << c.length;
    EXPECT_EQ(oem.sizInUserDefPaperMM.cx, c.expected.cx) << c.fields << " " << c.width;
    EXPECT_EQ(oem.sizInUserDefPaperMM.cy, c.expected.cy) << c.fields << " " << c.length;
    EXPECT_EQ(oem.sizPaper.cx, c.expected.cx) << "the job's paper is the user size";
    EXPECT_EQ(oem.sizPaper.cy, c.expected.cy);
    const bool taken = c.expected.cx != kept.cx;
    const bool mfp = desc->PaperFigureMFP != 0;
    EXPECT_EQ(oem.sizInUserDefPaperIN.cx, taken ? UserSizeInch(c.expected.cx, mfp) : 394) << "the inch copy follows";
    EXPECT_EQ(oem.sizInUserDefPaperIN.cy, taken ? UserSizeInch(c.expected.cy, mfp) : 583);
    if (c.paper == DMPAPER_USER) {
      EXPECT_EQ(out.dm()->dmPaperWidth, c.expected.cx) << "the public size is the one printed";
      EXPECT_EQ(out.dm()->dmPaperLength, c.expected.cy);
    }
  }
}

TEST_F(DevModeCycleTest, PaperSourcesOutsideTheTraysBecomeAutomatic) {
  struct Case {
    short in, expected;
  } cases[] = {{1001, 7}, {32767, 7}, {258, 258}, {1000, 1000}, {4, 4}};
  for (const Case& c : cases) {
    HostDevMode in = Input();
    in.dm()->dmDefaultSource = c.in;
    HostDevMode out = Convert(in);
    EXPECT_EQ(out.dm()->dmDefaultSource, c.expected) << c.in;
    EXPECT_EQ(out.oem()->nDefaultSource, c.expected) << c.in;
  }
}

TEST_F(DevModeCycleTest, PaperZeroIsMatchedBySizeWithinThreeTenths) {
  struct Case {
    short width, length, expected;
  } cases[] = {{2101, 2969, DMPAPER_A4}, {2104, 2970, DMPAPER_USER}};
  for (const Case& c : cases) {
    HostDevMode in = Input();
    in.dm()->dmPaperSize = 0;
    in.dm()->dmPaperWidth = c.width;
    in.dm()->dmPaperLength = c.length;
    // The host kept no paper id of its own either: only the size tells.
    HostDevMode out = Input();
    out.dm()->dmPaperSize = 0;
    EXPECT_EQ(host_->CarryDevMode(OEMDM_CONVERT, printer_, in, &out), S_OK);
    EXPECT_EQ(out.oem()->nPaperSize, c.expected) << c.width;
  }
}

TEST_F(DevModeCycleTest, UnofferedFormKeepsThePreviousPaper) {
  HostDevMode in = Input();
  in.dm()->dmPaperSize = 0x1000 | 4000;  // no form at that position
  HostDevMode out = Convert(in);
  EXPECT_EQ(out.dm()->dmPaperSize, current_.dm()->dmPaperSize);
  EXPECT_EQ(out.oem()->nPaperSize, current_.dm()->dmPaperSize);
}

// A paper id the printer does not offer, already copied into the output by
// the host (as it copies the public fields before the plug-in merges): the
// output says the paper of the private settings, so the job prints on a
// paper the public part names and the id asked for shows as not taken.
TEST_F(DevModeCycleTest, UnknownPaperCopiedByTheHostGivesThePrivatePaper) {
  for (const short unknown : {short{999}, short{-1}, short{4097}, short{-28672}}) {
    SCOPED_TRACE(unknown);
    HostDevMode in = Input();
    in.dm()->dmFields |= DM_PAPERSIZE;
    in.dm()->dmPaperSize = unknown;
    HostDevMode out = HostDevMode::FromBytes(current_.dm(), current_.size());
    out.dm()->dmPaperSize = unknown;
    ASSERT_EQ(host_->CarryDevMode(OEMDM_MERGE, printer_, in, &out), S_OK);
    EXPECT_EQ(out.dm()->dmPaperSize, current_.oem()->nPaperSize);
    EXPECT_EQ(out.oem()->nPaperSize, current_.oem()->nPaperSize);
    const PAPERROW* row = FindModelPaper(TestModel().Desc(), out.oem()->nPaperSize);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(out.dm()->dmPaperWidth, row->width);
    EXPECT_EQ(out.dm()->dmPaperLength, row->length);
  }
}

TEST_F(DevModeCycleTest, CollateFollowsTheInputOnLaterSystems) {
  ASSERT_TRUE(WritePrinterDword(printer_, L"LDCol", 0));
  HostDevMode in = Input();
  in.dm()->dmCollate = DMCOLLATE_TRUE;
  in.oem()->bCollate = 1;
  Seal(&in);
  HostDevMode out = Convert(in);
  EXPECT_NE(out.dm()->dmFields & DM_COLLATE, 0u);
  EXPECT_EQ(out.dm()->dmCollate, DMCOLLATE_TRUE);
  EXPECT_EQ(out.oem()->bCollate, 0);
}

// Print qualities that share a resolution (more grey levels on the same
// dots) each survive a conversion: the record's own quality is not replaced
// by the last quality of that resolution.
TEST_F(DevModeCycleTest, EachPrintQualitySurvivesAConversion) {
  ASSERT_NE(TestModel().desc, nullptr);
  const RESOLUTIONROW* rows = TestModel().desc->ResolutionRows;
  ASSERT_NE(rows, nullptr);
  for (const RESOLUTIONROW* row = rows; row->head.keyword[0] != '\0'; ++row) {
    HostDevMode in = Input();
    in.oem()->byResolution = static_cast<uint8_t>(row->head.value);
    in.oem()->nResoH = row->xDpi;
    in.oem()->nResoV = row->yDpi;
    in.oem()->nResoHV = row->third;
    in.dm()->dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
    in.dm()->dmPrintQuality = row->xDpi;
    in.dm()->dmYResolution = row->yDpi;
    Seal(&in);
    HostDevMode out = Convert(in);
    EXPECT_EQ(out.oem()->byResolution, row->head.value) << row->head.keyword;
  }
}

TEST_F(DevModeCycleTest, BookletSurvivesAnyPublicDuplex) {
  for (short duplex : {DMDUP_SIMPLEX, DMDUP_VERTICAL, DMDUP_HORIZONTAL}) {
    HostDevMode in = Input();
    in.oem()->nDuplex = 3;
    Seal(&in);
    in.dm()->dmFields |= DM_DUPLEX;
    in.dm()->dmDuplex = duplex;
    HostDevMode out = Convert(in);
    EXPECT_EQ(out.oem()->nDuplex, 3) << duplex;
  }
  HostDevMode in = Input();
  in.dm()->dmFields |= DM_DUPLEX;
  in.dm()->dmDuplex = DMDUP_VERTICAL;
  EXPECT_EQ(Convert(in).oem()->nDuplex, 2);
}

TEST_F(DevModeCycleTest, PublicDuplexChoosesTheBindingEdgeAndIsWrittenBack) {
  // Portrait: flipping on the long edge binds a long edge, on the short edge a short one.
  for (short duplex : {DMDUP_VERTICAL, DMDUP_HORIZONTAL, DMDUP_SIMPLEX}) {
    HostDevMode in = Input();
    in.oem()->nOrientation = DMORIENT_PORTRAIT;
    in.oem()->nBinding = 14;  // automatic
    Seal(&in);
    in.dm()->dmFields |= DM_DUPLEX | DM_ORIENTATION;
    in.dm()->dmOrientation = DMORIENT_PORTRAIT;
    in.dm()->dmDuplex = duplex;
    HostDevMode out = Convert(in);
    EXPECT_EQ(out.oem()->nDuplex, duplex == DMDUP_SIMPLEX ? 1 : 2) << duplex;
    EXPECT_EQ(out.dm()->dmDuplex, duplex) << duplex;
    if (duplex == DMDUP_HORIZONTAL && TestModel().desc->sw(DevSwitch::BindingEdge) != 0) {
      EXPECT_TRUE(out.oem()->nBinding == 6 || out.oem()->nBinding == 7) << out.oem()->nBinding;
    }
  }
}

TEST_F(DevModeCycleTest, MergeCopiesByTheInputSizeAndRestampsTheHeader) {
  HostDevMode in = Input();
  in.oem()->nNup = 4;
  Seal(&in);
  HostDevMode out = HostDevMode::FromBytes(current_.dm(), current_.size());
  out.oem()->dwSize = 0;  // a stale output header does not shorten the copy
  EXPECT_EQ(host_->CarryDevMode(OEMDM_MERGE, printer_, in, &out), S_OK);
  EXPECT_EQ(out.oem()->nNup, 4);
  EXPECT_EQ(out.oem()->dwSize, 10592u);
  EXPECT_EQ(out.oem()->dwCheckSum, CalcOEMDevChecksum(out.oem()));
}

TEST_F(DevModeCycleTest, BadCallsAreRefused) {
  SetLastError(0);
  EXPECT_EQ(plugin()->DevMode(OEMDM_SIZE, nullptr), E_FAIL);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  OEMDMPARAM param{};
  param.cbSize = sizeof param;
  EXPECT_EQ(plugin()->DevMode(7, &param), E_FAIL);
  EXPECT_EQ(plugin()->DevMode(OEMDM_DEFAULT, &param), E_FAIL);  // no private part out
}

}  // namespace
