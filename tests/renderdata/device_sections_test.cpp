// The sections of the device data file that the plug-ins read beside the
// device description.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "facts/registry_key_setting.h"
#include "facts/vendor_word.h"
#include "xqf/xqf_reader.h"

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
