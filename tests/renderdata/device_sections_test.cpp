// The sections of the device data file that the plug-ins read beside the
// device description.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cps/umode/data/device_sections.h"
#include "cps/umode/data/render_device.h"
#include "data_fixture.h"
#include "common/oemdev/oemdev_validate.h"
#include "common/facts/registry_key_setting.h"
#include "common/facts/vendor_word.h"
#include "common/xqf/xqf_reader.h"

using namespace renderdata;

namespace {

// An open device data file compiled from `source`, closed at the end.
class DeviceData {
 public:
  explicit DeviceData(const std::string& source) : DeviceData(CompileDeviceData(source)) {}
  explicit DeviceData(const std::vector<uint8_t>& bytes) : file_(TempPath(L"dev"), bytes) {
    handle_ = XqfOpen(file_.path().c_str());
    EXPECT_NE(handle_, nullptr);
  }
  ~DeviceData() { XqfClose(handle_); }
  operator XQFHANDLE*() const { return handle_; }

 private:
  TempFile file_;
  XQFHANDLE* handle_ = nullptr;
};

// Our compiler refuses a key twice in a section; the device's readers must
// still cope with files that have it, so the fixture renames a row after.
std::vector<uint8_t> Renamed(std::vector<uint8_t> bytes, const std::string& from, const std::string& to) {
  std::string text(bytes.begin(), bytes.end());
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) std::copy(to.begin(), to.end(), bytes.begin() + at);
  return bytes;
}

// Puts the built-in vendor word back after a test changed it.
struct VendorWordReset {
  ~VendorWordReset() { SetVendorWord(L"VELMORA"); }
};

}  // namespace

TEST(RegistryKeySetting, TheLastVendorNameRowIsTheVendorWord) {
  VendorWordReset reset;
  DeviceData two(Renamed(
      CompileDeviceData("[RegistryKeySetting] values\nVendorName \"First\"\nOther \"x\"\nVendorNam2 \"Second\"\n"),
      "VendorNam2", "vendorname"));
  ReadRegistryKeySetting(two);
  EXPECT_STREQ(GetVendorWord(), L"Second");

  DeviceData none("[ConsumSetting] values\nVendorName \"Elsewhere\"\n");
  ReadRegistryKeySetting(none);
  EXPECT_STREQ(GetVendorWord(), L"Second");  // without the section the word stays
}

TEST(RegistryKeySetting, ALongValueIsTakenUpToItsField) {
  VendorWordReset reset;
  const std::string longest(255, 'v');
  DeviceData file("[RegistryKeySetting] values\nVendorName \"" + longest + "\"\n");
  ReadRegistryKeySetting(file);
  EXPECT_EQ(std::wstring(GetVendorWord()), std::wstring(255, L'v'));
}

namespace {

constexpr char kLayouts[] = R"(
[layout Country8] 8 bare
country   i32  @0
language  i32  @4
[layout Separator128] 128 bare
startCaption  atext @12
startCaptionW wtext @16
startFont     atext @20
startSize     u32   @24
userCaption   atext @52
userCaptionW  wtext @56
userFont      atext @60
userSize      u32   @64
[layout ColorEntry40] 40 bare
key   char[32]  @0
rows  pairs[32] @32
)";

const COLORSETTINGENTRY* FindColorEntry(const char* name) {
  for (const COLORSETTINGENTRY* e = ColorSettingCommandTable(); e != nullptr && e->name[0] != '\0'; ++e) {
    if (std::string(e->name) == name) return e;
  }
  return nullptr;
}

std::string ColorRow(const char* entry, const char* key) {
  const COLORSETTINGENTRY* e = FindColorEntry(entry);
  for (const COLORSETTINGROW* r = e != nullptr ? e->rows : nullptr; r != nullptr && r->key[0] != '\0'; ++r) {
    if (std::string(r->key) == key) return r->value;
  }
  return "";
}

// Puts every table of the device data load back to its built-in state.
struct DeviceDataReset {
  ~DeviceDataReset() {
    FreeDeviceDescription();
    SetVendorWord(L"VELMORA");
  }
};

}  // namespace

TEST(CountryCodePage, CountryNumbersOneToTwentyFivePickTheCodePage) {
  DeviceDataReset reset;
  const struct {
    int country;
    UINT expected;
  } cases[] = {{7, 932}, {26, 0}, {1, 1252}, {16, 1251}, {25, 0}, {0, 0}, {-3, 0}};
  for (const auto& c : cases) {
    ResetCountryCodePage();
    DeviceData file(std::string(kLayouts) + "[Country] records Country8\nCountry country=" + std::to_string(c.country) +
                    " language=1041\n");
    ReadCountryCodePage(file);
    EXPECT_EQ(SeparatorCodePage(), c.expected) << c.country;
  }
}

TEST(SeparatorTexts, TheSectionReplacesEveryRowAndARowWithoutFontHasNone) {
  DeviceDataReset reset;
  DeviceData none("[Other] strings\nKey \"x\"\n");
  ReadSeparatorPageTexts(none);
  EXPECT_STREQ(SeparatorTexts()[2].fontName, "Times New Roman");  // no section: built-in rows
  EXPECT_STREQ(SeparatorTexts()[0].caption, "SeparatorPage(Start)");
  EXPECT_EQ(SeparatorTexts()[0].fontSize, 48u);

  DeviceData file(std::string(kLayouts) +
                  "[SeparatorPage] records Separator128\n"
                  "Texts startCaption=\"Beginning of a very long job title text\" startCaptionW=\"Anfang\"\n"
                  "      startFont=\"Courier\" startSize=36 userCaption=\"Who\" userCaptionW=\"Wer\" userSize=12\n");
  ReadSeparatorPageTexts(file);
  const SEPARATORTEXT* rows = SeparatorTexts();
  EXPECT_STREQ(rows[0].caption, "Beginning of a very long job ti");  // cut to 31 characters
  EXPECT_STREQ(rows[0].captionW, L"Anfang");
  EXPECT_STREQ(rows[0].fontName, "Courier");
  EXPECT_EQ(rows[0].fontSize, 36u);
  EXPECT_STREQ(rows[2].caption, "Who");
  EXPECT_STREQ(rows[2].fontName, "");  // the record names no font for this row
  EXPECT_EQ(rows[2].fontSize, 12u);
  EXPECT_STREQ(rows[1].caption, "");  // rows the record leaves empty are empty
  EXPECT_EQ(rows[kSeparatorRows].fontSize, 0u);
}

TEST(ColorSettingCommand, EntriesKeepTheirRowsAndAnEmptyNameEndsTheTable) {
  DeviceDataReset reset;
  std::vector<uint8_t> bytes =
      CompileDeviceData(std::string(kLayouts) +
                        "[ColorSettingCommand] records ColorEntry40\n"
                        "Color_Photo  rows=\"Img_RGBProf=Img_sRGB; BP_Img_RGBGray=Img_4Color\"\n"
                        "Color_Lots   rows=\"A=B\"\n"
                        "Color_Gone   rows=\"C=D\"\n"
                        "Color_Behind rows=\"E=F\"\n");
  // The second entry claims far more rows than the file holds; the third
  // loses its name.
  std::string text(bytes.begin(), bytes.end());
  const size_t lots = text.find("Color_Lots");
  const uint32_t huge = 0x7FFFFFFF;
  std::memcpy(bytes.data() + lots + 32, &huge, sizeof huge);
  bytes[text.find("Color_Gone")] = '\0';
  DeviceData file(bytes);
  ReadColorSettingCommand(file);
  ASSERT_NE(ColorSettingCommandTable(), nullptr);
  EXPECT_EQ(ColorRow("Color_Photo", "Img_RGBProf"), "Img_sRGB");
  EXPECT_EQ(ColorRow("Color_Photo", "BP_Img_RGBGray"), "Img_4Color");
  EXPECT_EQ(ColorRow("Color_Lots", "A"), "B");
  EXPECT_EQ(FindColorEntry("Color_Behind"), nullptr);
  EXPECT_STREQ(ColorSettingCommandTable()[2].name, "");
}

TEST(DeviceDescription, TheModelsFileFillsEveryTableAndDetachPutsTheBuiltinsBack) {
  DeviceDataReset reset;
  ASSERT_TRUE(LoadDeviceDescription(GetModuleHandleW(nullptr)));
  ASSERT_NE(RenderModel().desc, nullptr);
  EXPECT_EQ(RenderDevDesc().Country, 1033);  // the language id; the code page comes from the country number
  EXPECT_EQ(SeparatorCodePage(), 1252u);
  EXPECT_STREQ(SeparatorTexts()[0].caption, "Job Start");
  EXPECT_STREQ(GetVendorWord(), L"VELMORA");
  // The monochrome model's presets have no rows: its jobs carry no colour
  // processing lines.
  ASSERT_NE(FindColorEntry("Color_Photo"), nullptr);
  EXPECT_EQ(ColorRow("Color_Photo", "BP_Img_RGBProf"), "");
  EXPECT_EQ(ColorRow("Color_Auto", "Graphics"), "");
  const PluginModel& model = RenderModel();
  EXPECT_EQ(model.desc, &RenderDevDesc());
  EXPECT_NE(model.optionList, nullptr);
  EXPECT_GT(model.defaultDevOption.OptionCount, 0);
  EXPECT_TRUE(IsValidOEMDev(nullptr, nullptr, &model.defaultOEMDev));

  FreeDeviceDescription();
  EXPECT_EQ(&RenderDevDesc(), &EmptyDevDesc());
  EXPECT_EQ(ColorSettingCommandTable(), nullptr);
  EXPECT_EQ(SeparatorCodePage(), 0u);
  EXPECT_STREQ(SeparatorTexts()[0].caption, "SeparatorPage(Start)");
  // Without a module handle the file is looked for under the driver
  // directory, where this prefix has none: nothing is read.
  EXPECT_FALSE(LoadDeviceDescription(nullptr));
  EXPECT_EQ(RenderModel().desc, nullptr);
  EXPECT_EQ(&RenderDevDesc(), &EmptyDevDesc()) << "the empty description stands in";
}
