// The ranges the Layout and Finishing pages offer are the ranges a print job
// is held to: every value a person can set on the pages reaches the job
// unchanged, whether the model's data file gives the ranges or not.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/oemdev/oemdev_checksum.h"
#include "common/settings/value_limits.h"
#include "cps/umode/data/data_path.h"
#include "cps/umode/data/render_device.h"
#include "common/plugin_devmode/job_settings_check.h"
#include "data_fixture.h"
#include "dproc/uni/model/pagetables/page_limits.h"

using namespace renderdata;

namespace {

// An open device data file, closed at the end.
class OpenData {
 public:
  explicit OpenData(const std::wstring& path) : handle_(XqfOpen(path.c_str())) { EXPECT_NE(handle_, nullptr); }
  ~OpenData() { XqfClose(handle_); }
  OpenData(const OpenData&) = delete;
  OpenData& operator=(const OpenData&) = delete;
  operator XQFHANDLE*() const { return handle_; }

 private:
  XQFHANDLE* handle_;
};

// What the pages store for a value typed in either unit: (millimetre field,
// inch field), at both ends of the range each unit offers.
struct Stored {
  int mm, inch;
};

std::vector<Stored> BindingValues(const LIMITPAIR& mm) {
  const LIMITPAIR inch = BindInchRange(mm);
  return {{mm.min, BindMmToInch(mm.min)},
          {mm.max, BindMmToInch(mm.max)},
          {BindInchToMm(inch.min), inch.min},
          {BindInchToMm(inch.max), inch.max}};
}

std::vector<Stored> ShiftValues(const LIMITPAIR& tenths) {
  const LIMITPAIR inch = ShiftInchRange(tenths);
  return {{tenths.min, ShiftTenthsToInch(tenths.min)},
          {tenths.max, ShiftTenthsToInch(tenths.max)},
          {ShiftInchToTenths(inch.min), inch.min},
          {ShiftInchToTenths(inch.max), inch.max}};
}

// One pair of record fields and the range the pages offer for it.
struct Field {
  const char* name;
  int16_t OEMDEV::*mm;
  int16_t OEMDEV::*inch;  // null: no inch twin
  std::vector<Stored> values;
};

class PageRanges : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadDeviceDescription(GetModuleHandleW(nullptr)));
    defaults_ = RenderModel().defaultOEMDev;
  }
  void TearDown() override {
    ResetPageLimits();
    FreeDeviceDescription();
  }

  // The pages' ranges as their attach steps read them from `file`.
  static void LoadPages(XQFHANDLE* file) {
    ResetPageLimits();
    LoadShiftLimits(file);
    LoadFinishingLimits(file);
  }

  static std::vector<Field> OfferedValues() {
    const SHIFTLIMITS& s = g_ShiftLimits;
    const LIMITPAIR& divide = g_FinishingLimits.divideFinish;
    return {
        {"front binding margin", &OEMDEV::nBindingUp, &OEMDEV::nBindingUp_Inch, BindingValues(s.bindShiftFront)},
        {"back binding margin", &OEMDEV::nBindingDown, &OEMDEV::nBindingDown_Inch, BindingValues(s.bindShiftBack)},
        {"front horizontal shift", &OEMDEV::nFrontImgShiftX, &OEMDEV::nFrontImgShiftX_Inch, ShiftValues(s.imageShift[0])},
        {"front vertical shift", &OEMDEV::nFrontImgShiftY, &OEMDEV::nFrontImgShiftY_Inch, ShiftValues(s.imageShift[1])},
        {"back horizontal shift", &OEMDEV::nBackImgShiftX, &OEMDEV::nBackImgShiftX_Inch, ShiftValues(s.imageShift[2])},
        {"back vertical shift", &OEMDEV::nBackImgShiftY, &OEMDEV::nBackImgShiftY_Inch, ShiftValues(s.imageShift[3])},
        {"pages per part", &OEMDEV::nPageLoopNum, nullptr, {{divide.min, 0}, {divide.max, 0}}},
    };
  }

  // Every value the pages accept, set one at a time on the model's default
  // record, passes the job's check unchanged.
  void ExpectEveryOfferedValuePrints(const PAGELIMITS& job) {
    const JOBLIMITS limits{&RenderDevDesc(), nullptr, &job, &defaults_};
    for (const Field& f : OfferedValues()) {
      for (const Stored& v : f.values) {
        OEMDEV oem = defaults_;
        oem.bBinding = oem.bImgShift = oem.bPageLoop = 1;
        oem.*f.mm = static_cast<int16_t>(v.mm);
        if (f.inch != nullptr) oem.*f.inch = static_cast<int16_t>(v.inch);
        UpdateOEMDevChecksum(&oem);
        EXPECT_EQ(CheckJobSettings(&oem, limits), JobSettingsResult::kKept) << f.name << " " << v.mm << " " << v.inch;
        EXPECT_EQ(oem.*f.mm, v.mm) << f.name;
        if (f.inch != nullptr) {
          EXPECT_EQ(oem.*f.inch, v.inch) << f.name;
        }
      }
    }
  }

  OEMDEV defaults_{};
};

TEST_F(PageRanges, ValuesThePagesAcceptPrintWithTheModelsSections) {
  WCHAR path[MAX_PATH * 2];
  ASSERT_TRUE(BuildRenderDataPath(GetModuleHandleW(nullptr), L"ZEPLOR_D.XQF", path, ARRAYSIZE(path)));
  OpenData model(path);
  LoadPages(model);
  // The model's file narrows the built-in ranges.
  EXPECT_EQ(g_ShiftLimits.bindShiftFront.max, 30);
  EXPECT_EQ(g_ShiftLimits.imageShift[0].max, 500);
  ExpectEveryOfferedValuePrints(RenderPageLimits());
}

TEST_F(PageRanges, ValuesThePagesAcceptPrintWithoutTheSections) {
  // A data file with none of the range sections: both sides keep their
  // built-in ranges (binding margins to 50 mm, shifts to 100 mm either way,
  // up to 9999 pages per part), and those are the same.
  TempFile bare(TempPath(L"rng"), CompileDeviceData("[RegistryKeySetting] values\nVendorName \"VELMORA\"\n"));
  OpenData file(bare.path());
  LoadPages(file);
  EXPECT_EQ(g_ShiftLimits.bindShiftFront.max, 50);
  EXPECT_EQ(g_ShiftLimits.imageShift[3].min, -1000);
  EXPECT_EQ(g_FinishingLimits.divideFinish.max, 9999);
  PAGELIMITS job = kBuiltinPageLimits;
  ReadPageLimits(file, &job);
  ExpectEveryOfferedValuePrints(job);
  // The job's own reader after a detach holds the same built-in ranges.
  FreeDeviceDescription();
  EXPECT_EQ(std::memcmp(&RenderPageLimits(), &job, sizeof job), 0);
}

TEST(PageLimitsReader, ASectionThatCannotBeAValueRangeKeepsItsPair) {
  struct Case {
    const char* range;
    LIMITPAIR expected;  // of "ImgShiftPrn_FrontH", in 0.1 mm
  };
  const Case cases[] = {
      {"min=-20 max=20", {-200, 200}},
      {"min=20 max=-20", {-1000, 1000}},        // backwards
      {"min=-4000 max=4000", {-1000, 1000}},  // beyond the record's 16-bit field once in 0.1 mm
      {"min=-3276 max=3276", {-32760, 32760}},
  };
  for (const Case& c : cases) {
    TempFile data(TempPath(L"rng"), CompileDeviceData(std::string("[ImgShiftPrn_FrontH] range\nrange ") + c.range +
                                                      " default=0\n"));
    OpenData file(data.path());
    PAGELIMITS limits = kBuiltinPageLimits;
    ReadPageLimits(file, &limits);
    EXPECT_EQ(limits.shift.imageShift[0].min, c.expected.min) << c.range;
    EXPECT_EQ(limits.shift.imageShift[0].max, c.expected.max) << c.range;
    EXPECT_EQ(limits.shift.imageShift[1].max, 1000) << "a pair without its section stays";
  }
}

}  // namespace
