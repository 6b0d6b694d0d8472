// The renderer's own answers to the host's DevMode calls, where they differ
// from the user-interface plug-in's: it may run in the spooler for a job
// that an application made.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/auth/auth_keys.h"
#include "cps/umode/data/render_device.h"
#include "cps/umode/devmode/render_devmode.h"
#include "common/plugin_devmode/job_settings_check.h"
#include "common/facts/user_reg_key.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/plugin_devmode/printer_values.h"
#include "render_printer.h"
#include "test_printers.h"

namespace {

constexpr uint16_t kHostPrivateSize = 200;  // what the host keeps between the public part and ours

// A DEVMODE as the host lays it out: public part, host's private part
// (which states its own size at offset 114), then OEMDEV.
class DevModeBuffer {
 public:
  DevModeBuffer() : bytes_(sizeof(DEVMODEW) + kHostPrivateSize + sizeof(OEMDEV)) {
    dm()->dmSize = sizeof(DEVMODEW);
    dm()->dmDriverExtra = kHostPrivateSize + sizeof(OEMDEV);
    std::memcpy(bytes_.data() + sizeof(DEVMODEW) + 114, &kHostPrivateSize, sizeof kHostPrivateSize);
  }
  DEVMODEW* dm() { return reinterpret_cast<DEVMODEW*>(bytes_.data()); }
  OEMDEV* oem() { return reinterpret_cast<OEMDEV*>(bytes_.data() + sizeof(DEVMODEW) + kHostPrivateSize); }

 private:
  std::vector<uint8_t> bytes_;
};

class RenderDevMode : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadDeviceDescription(GetModuleHandleW(nullptr)));
    printer_ = OpenTestPrinterForWrite(kRenderDataPrinter);
    WCHAR path[kAuthRegPathChars];
    ASSERT_TRUE(BuildPrinterRegPath(printer_, path));
    ASSERT_EQ(OpenUserRegKeyEx(path, true, KEY_ALL_ACCESS, &key_), static_cast<DWORD>(ERROR_SUCCESS));
    *in_.oem() = RenderModel().defaultOEMDev;
  }
  void TearDown() override {
    RegDeleteValueW(key_, L"ExcelJobCtrl");
    RegCloseKey(key_);
    WritePrinterDword(printer_, L"LDCol", 0);
    ClosePrinter(printer_);
    FreeDeviceDescription();
  }

  // CONVERT or MERGE of `in_` into `out_`.
  HRESULT Carry(DWORD mode) {
    UpdateOEMDevChecksum(in_.oem());
    OEMDMPARAM param{};
    param.cbSize = sizeof param;
    param.hPrinter = printer_;
    param.pPublicDMIn = in_.dm();
    param.pPublicDMOut = out_.dm();
    param.pOEMDMIn = in_.oem();
    param.pOEMDMOut = out_.oem();
    return OEMDevMode(mode, &param);
  }

  void SetExcelJobCtrl(DWORD value) {
    ASSERT_EQ(RegSetValueExW(key_, L"ExcelJobCtrl", 0, REG_DWORD, reinterpret_cast<BYTE*>(&value), sizeof value),
              ERROR_SUCCESS);
  }

  HANDLE printer_ = nullptr;
  HKEY key_ = nullptr;
  DevModeBuffer in_, out_;
};

}  // namespace

TEST_F(RenderDevMode, CollateIsAlwaysOfferedAndFollowsTheDevice) {
  OEMDMPARAM param{};
  param.cbSize = sizeof param;
  param.hPrinter = printer_;
  param.pPublicDMOut = out_.dm();
  param.pOEMDMOut = out_.oem();
  ASSERT_EQ(OEMDevMode(OEMDM_DEFAULT, &param), S_OK);  // "LDCol" 0
  EXPECT_NE(out_.dm()->dmFields & DM_COLLATE, 0u);
  EXPECT_EQ(out_.dm()->dmCollate, 0);

  in_.dm()->dmCollate = DMCOLLATE_TRUE;
  in_.oem()->bCollate = 1;
  ASSERT_EQ(Carry(OEMDM_MERGE), S_OK);
  EXPECT_NE(out_.dm()->dmFields & DM_COLLATE, 0u);
  EXPECT_EQ(out_.dm()->dmCollate, 0);  // the device cannot collate
  EXPECT_EQ(out_.oem()->bCollate, 0);

  ASSERT_TRUE(WritePrinterDword(printer_, L"LDCol", 1));
  ASSERT_EQ(Carry(OEMDM_CONVERT), S_OK);
  EXPECT_EQ(out_.dm()->dmCollate, DMCOLLATE_TRUE);
  EXPECT_EQ(out_.oem()->bCollate, 1);
}

TEST_F(RenderDevMode, AWorkbooksStoredDuplexStandsByTheRecordedApplication) {
  SetExcelJobCtrl(1);
  const struct {
    const WCHAR* recorded;
    bool keeps;
  } cases[] = {{L"EXCEL.EXE", true}, {L"excel.exe", true}, {L"WINWORD.EXE", false}};
  for (const auto& c : cases) {
    std::memset(in_.oem()->szHostProcessName, 0, sizeof in_.oem()->szHostProcessName);
    std::wcsncpy(in_.oem()->szHostProcessName, c.recorded, 15);
    in_.oem()->nDuplex = 2;  // stored: both sides
    in_.dm()->dmFields = DM_DUPLEX;
    in_.dm()->dmDuplex = DMDUP_SIMPLEX;  // the public part asks for one side
    ASSERT_EQ(Carry(OEMDM_MERGE), S_OK);
    EXPECT_EQ(out_.oem()->nDuplex, c.keeps ? 2 : 1) << c.recorded;
    // The renderer carries the recorded name; it never records its own.
    EXPECT_EQ(std::wcscmp(out_.oem()->szHostProcessName, c.recorded), 0);
    EXPECT_EQ(out_.oem()->dwCheckSum, CalcOEMDevChecksum(out_.oem()));
  }
}

// What a person set in the sheet reaches the job: the DEVMODE the sheet kept
// (its public fields written from the private record) goes through the
// renderer's merge into the host's defaults and then through the job's
// check, and every value comes through. Each case sets values of one kind
// away from the defaults.
TEST_F(RenderDevMode, WhatTheSheetKeptComesThroughTheMergeAndTheJobsCheck) {
  ASSERT_TRUE(WritePrinterDword(printer_, L"LDCol", 1));  // the device collates: collation stays the person's
  const struct {
    const char* what;
    void (*set)(DEVMODEW*, OEMDEV*);
  } cases[] = {
      {"an envelope from the bypass tray, two-sided, shifted, with a trailer page",
       [](DEVMODEW* dm, OEMDEV* o) {
         o->nPaperSize = dm->dmPaperSize = DMPAPER_ENV_10;
         o->sizPaper = {1048, 2413};
         o->nDefaultSource = dm->dmDefaultSource = DMBIN_MANUAL;
         o->nDuplex = 2;
         dm->dmDuplex = DMDUP_VERTICAL;
         o->bImgShift = 1;
         o->nFrontImgShiftX = 40;
         o->nBackImgShiftX = -30;
         o->CoverPrinter.bSeparator = 1;
         o->CoverPrinter.nSeparatorMode = 3;
       }},
      {"copies, collated, landscape, 1200 dpi",
       [](DEVMODEW* dm, OEMDEV* o) {
         o->nCopies = dm->dmCopies = 3;
         o->bCollate = 1;
         dm->dmCollate = DMCOLLATE_TRUE;
         o->nOrientation = static_cast<uint8_t>(dm->dmOrientation = DMORIENT_LANDSCAPE);
         o->nResoH = dm->dmPrintQuality = 1200;
         o->nResoV = dm->dmYResolution = 1200;
         o->nResoHV = 1697;
         o->byResolution = 2;
       }},
      {"a paper of the person's own size on envelope media",
       [](DEVMODEW* dm, OEMDEV* o) {
         o->nPaperSize = dm->dmPaperSize = DMPAPER_USER;
         o->sizInUserDefPaperMM = o->sizPaper = {1500, 2000};
         o->nMediaType = 265;
         dm->dmMediaType = 265;
       }},
      {"a booklet on Letter printed on A4",
       [](DEVMODEW* dm, OEMDEV* o) {
         o->nPaperSize = dm->dmPaperSize = DMPAPER_LETTER;
         o->sizPaper = {2159, 2794};
         o->nOutPaperSize = DMPAPER_A4;
         o->sizOutPaper = {2100, 2970};
         o->nDuplex = 3;
         dm->dmDuplex = DMDUP_VERTICAL;
       }},
  };
  for (const auto& c : cases) {
    *in_.oem() = RenderModel().defaultOEMDev;
    DEVMODEW* dm = in_.dm();
    dm->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES | DM_DEFAULTSOURCE |
                   DM_PRINTQUALITY | DM_YRESOLUTION | DM_DUPLEX | DM_COLLATE;
    OEMDEV* o = in_.oem();
    dm->dmOrientation = o->nOrientation;
    dm->dmPaperSize = o->nPaperSize;
    dm->dmCopies = static_cast<short>(o->nCopies);
    dm->dmDefaultSource = o->nDefaultSource;
    dm->dmPrintQuality = o->nResoH;
    dm->dmYResolution = o->nResoV;
    dm->dmDuplex = DMDUP_SIMPLEX;
    dm->dmCollate = DMCOLLATE_FALSE;
    c.set(dm, o);
    dm->dmPaperWidth = o->sizPaper.cx;
    dm->dmPaperLength = o->sizPaper.cy;
    UpdateOEMDevChecksum(o);
    const OEMDEV kept = *o;

    *out_.dm() = *in_.dm();
    *out_.oem() = RenderModel().defaultOEMDev;
    ASSERT_EQ(Carry(OEMDM_MERGE), S_OK) << c.what;
    OEMDEV job = *out_.oem();
    const JOBLIMITS limits{&RenderDevDesc(), printer_, &RenderPageLimits(), &RenderModel().defaultOEMDev};
    EXPECT_EQ(CheckJobSettings(&job, limits), JobSettingsResult::kKept) << c.what;
    job.dwCheckSum = kept.dwCheckSum;
    const auto* a = reinterpret_cast<const uint8_t*>(&kept);
    const auto* b = reinterpret_cast<const uint8_t*>(&job);
    std::string changed;
    for (size_t at = 0; at < sizeof(OEMDEV); ++at) {
      if (a[at] != b[at]) changed.append(1, ' ').append(std::to_string(at));
    }
    EXPECT_EQ(changed, "") << c.what << ": the bytes at these offsets changed on the way into the job";
  }
}

// A choice reaches the job only from the model's lists: an output method
// outside the model's own list, a border or a date format no dialog offers
// take the default, and a fold the model has not leaves the fold off
// rather than folding some other way; choices of the lists stay.
TEST(JobSettingsCheck, ChoicesComeOnlyFromTheModelsLists) {
  ASSERT_TRUE(LoadDeviceDescription(GetModuleHandleW(nullptr)));
  const JOBLIMITS limits{&RenderDevDesc(), nullptr, &RenderPageLimits(), &RenderModel().defaultOEMDev};
  const OEMDEV& d = RenderModel().defaultOEMDev;
  const struct {
    const char* what;
    void (*set)(OEMDEV*);
    bool (*expected)(const OEMDEV&, const OEMDEV& defaults);
  } cases[] = {
      {"a fold of the list",
       [](OEMDEV* o) {
         o->bFolding = 1;
         o->nFoldingMode = 5;
       },
       [](const OEMDEV& o, const OEMDEV&) { return o.bFolding == 1 && o.nFoldingMode == 5; }},
      {"a fold the model has not",
       [](OEMDEV* o) {
         o->bFolding = 1;
         o->nFoldingMode = 3;
       },
       [](const OEMDEV& o, const OEMDEV&) { return o.bFolding == 0; }},
      {"secure print", [](OEMDEV* o) { o->nOutputMethod = 3; },
       [](const OEMDEV& o, const OEMDEV&) { return o.nOutputMethod == 3; }},
      {"an output method outside the model's list", [](OEMDEV* o) { o->nOutputMethod = 1; },
       [](const OEMDEV& o, const OEMDEV& df) { return o.nOutputMethod == df.nOutputMethod; }},
      {"a watermark border of no list", [](OEMDEV* o) { o->WmkInfo.wFrame = 9; },
       [](const OEMDEV& o, const OEMDEV& df) { return o.WmkInfo.wFrame == df.WmkInfo.wFrame; }},
      {"a watermark colour with a top byte", [](OEMDEV* o) { o->WmkInfo.crColor = -1; },
       [](const OEMDEV& o, const OEMDEV& df) { return o.WmkInfo.crColor == df.WmkInfo.crColor; }},
      {"a date format of no list", [](OEMDEV* o) { o->DPE_DateTime.wDateFormat = 999; },
       [](const OEMDEV& o, const OEMDEV& df) { return o.DPE_DateTime.wDateFormat == df.DPE_DateTime.wDateFormat; }},
  };
  for (const auto& c : cases) {
    auto oem = std::make_unique<OEMDEV>(d);
    c.set(oem.get());
    UpdateOEMDevChecksum(oem.get());
    CheckJobSettings(oem.get(), limits);
    EXPECT_TRUE(c.expected(*oem, d)) << c.what;
  }
  FreeDeviceDescription();
}

// The job's check holds image shifts and binding margins to the model's
// ranges in the record's own units: shifts of 50 mm either way in 0.1 mm,
// binding margins of up to 30 mm in millimetres.
TEST(JobSettingsCheck, ShiftsAndBindingMarginsStayInTheModelsRangesInTheRecordsUnits) {
  ASSERT_TRUE(LoadDeviceDescription(GetModuleHandleW(nullptr)));
  const JOBLIMITS limits{&RenderDevDesc(), nullptr, &RenderPageLimits(), &RenderModel().defaultOEMDev};
  const struct {
    const char* what;
    int16_t OEMDEV::*field;
    int16_t value;
    bool kept;
  } cases[] = {
      {"a front shift of 50 mm", &OEMDEV::nFrontImgShiftX, 500, true},
      {"a front shift of 50.1 mm", &OEMDEV::nFrontImgShiftX, 501, false},
      {"a back shift of -50 mm", &OEMDEV::nBackImgShiftY, -500, true},
      {"a front binding margin of 30 mm", &OEMDEV::nBindingUp, 30, true},
      {"a front binding margin of 31 mm", &OEMDEV::nBindingUp, 31, false},
      {"a back binding margin of 300 mm", &OEMDEV::nBindingDown, 300, false},
      {"a back binding margin of 1.18 inches", &OEMDEV::nBindingDown_Inch, 118, true},
      {"a back binding margin of 1.19 inches", &OEMDEV::nBindingDown_Inch, 119, false},
  };
  for (const auto& c : cases) {
    auto oem = std::make_unique<OEMDEV>(RenderModel().defaultOEMDev);
    oem.get()->*c.field = c.value;
    UpdateOEMDevChecksum(oem.get());
    CheckJobSettings(oem.get(), limits);
    EXPECT_EQ(oem.get()->*c.field, c.kept ? c.value : RenderModel().defaultOEMDev.*c.field) << c.what;
  }
  FreeDeviceDescription();
}
