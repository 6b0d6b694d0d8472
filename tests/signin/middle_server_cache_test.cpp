// The middle-server cache against Wine's registry: a round trip of every
// field type, what is kept and what is cut, copies that must be refused as
// damaged, the reset flag, and that no text is stored in the clear. The
// round trip leaves its bytes for the independent layout reader.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/auth/auth_keys.h"
#include "common/cipher/encrypt_setting.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/printer/middleserver/middle_server_cache.h"
#include "middle_server_fixture.h"
#include "signin_support.h"
#include "support/test_printers.h"

namespace {

// The variable exists so that its initializer runs before the tests start, which lets the suite
// open the printer by name.
[[maybe_unused]] const bool g_middleServerCachePrinters = RegisterTestPrinters({{L"Zeplor Signin Cache", 0}});

// One printer handle serves the whole suite, while each test starts with the model cipher loaded
// and no cached copy. Raw and SetRaw go straight to the ControlInfo value, past the save and load
// functions, so a test can inspect stored bytes or plant bytes that a save would not write.
class MiddleServerCache : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { printer_ = OpenTestPrinterForWrite(L"Zeplor Signin Cache"); }
  static void TearDownTestSuite() { ClosePrinter(printer_); }

  void SetUp() override {
    ASSERT_TRUE(LoadModelCipher());
    DeleteMiddleServerCache(printer_);
  }
  // A test may change the encryption mode, and NoTextIsStoredInTheClear ends in ENCRYPT_NONE.
  // Without this reset, later tests would save in whatever mode was left.
  void TearDown() override { SetEncryptSetting({ENCRYPT_AES, 0, 0}); }

  static HANDLE printer() { return printer_; }

  std::vector<uint8_t> Raw(DWORD* type = nullptr) const {
    HKEY key = nullptr;
    std::vector<uint8_t> data;
    // An unopened key gives an empty vector and leaves *type as the caller set it. A missing value
    // also gives an empty vector, but then *type is still written.
    if (!OpenMiddleServerKey(printer_, &key)) return data;
    DWORD size = 0;
    DWORD t = 0;
    // The first query, with no buffer, only gets the size; the second fills the vector that was
    // sized from it.
    if (RegQueryValueExW(key, L"ControlInfo", nullptr, &t, nullptr, &size) == ERROR_SUCCESS) {
      data.resize(size);
      RegQueryValueExW(key, L"ControlInfo", nullptr, &t, data.data(), &size);
    }
    if (type != nullptr) *type = t;
    RegCloseKey(key);
    return data;
  }
  void SetRaw(const std::vector<uint8_t>& data, DWORD type = REG_BINARY) const {
    HKEY key = nullptr;
    ASSERT_TRUE(OpenMiddleServerKey(printer_, &key));
    // A failed ASSERT returns from this helper only; the calling test continues.
    ASSERT_EQ(RegSetValueExW(key, L"ControlInfo", 0, type, data.data(), static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }

 private:
  static HANDLE printer_;
};
HANDLE MiddleServerCache::printer_ = nullptr;

// What a load gives back of the fixture: the first ten fields, the option
// texts cut to 127 characters, the count as the device gave it.
std::unique_ptr<MIDDLESERVERSETTING> ExpectedAfterLoad(const MIDDLESERVERSETTING& sent) {
  auto expected = NewSetting();
  // Fields from the eleventh on are not copied, so they stay as NewSetting made them.
  std::memcpy(expected->bytes, sent.bytes, kMsFieldsOffset + kMsMaxFields * kMsFieldBytes);
  // Only the first kMsTrailTextBytes are taken over, yet the round trip compares kMsTrailBytes.
  // Trail bytes after the text must therefore come back as NewSetting leaves them.
  std::memcpy(expected->bytes + kMsTrailOffset, sent.bytes + kMsTrailOffset, kMsTrailTextBytes);
  return expected;
}

void WriteOutputs(const std::vector<uint8_t>& raw, const MIDDLESERVERSETTING& s) {
  // The call fails harmlessly when the folder is left from an earlier run; a folder that is really
  // missing shows up in the fopen check.
  CreateDirectoryW(L"signin_out", nullptr);
  FILE* f = std::fopen("signin_out/control_info.bin", "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(raw.data(), 1, raw.size(), f);
  std::fclose(f);
  // The plain values the copy was made from, for the reader to find again.
  f = std::fopen("signin_out/sent.bin", "wb");
  ASSERT_NE(f, nullptr);
  // All 14 sent fields are written, not just the ten that a load returns. The trail follows them
  // directly, so its offset in sent.bin is not kMsTrailOffset.
  std::fwrite(s.bytes, 1, kMsFieldsOffset + 14 * kMsFieldBytes, f);
  std::fwrite(s.bytes + kMsTrailOffset, 1, kMsTrailBytes, f);
  std::fclose(f);
}

TEST_F(MiddleServerCache, EveryFieldTypeComesBackAsSentUpToTheLimits) {
  auto sent = NewSetting();
  FillEveryType(sent.get());
  // An option text that fills its field without a terminator keeps 127 characters.
  uint8_t* list = MsField(sent.get(), 5)->bytes + kMsfListOptions;
  // The 1 skips the byte ahead of the options and 3 * kMsOptionBytes skips three whole options, so
  // the text lands in the fourth option of field 5.
  PutText(list + 1 + 3 * kMsOptionBytes + kMsOptionText, kMsOptionTextBytes, std::string(136, 'x'));
  SaveMiddleServerCache(printer(), 0x5EED, sent.get());

  DWORD type = 0;
  std::vector<uint8_t> raw = Raw(&type);
  ASSERT_EQ(raw.size(), kCiBytes);
  EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
  WriteOutputs(raw, *sent);

  auto loaded = NewSetting();
  // The target starts as 0xCC so that a byte the load fails to write shows up in the comparisons
  // below instead of passing as zero.
  std::memset(loaded->bytes, 0xCC, sizeof loaded->bytes);
  int32_t stamp = 0;
  ASSERT_TRUE(LoadMiddleServerCache(printer(), &stamp, loaded.get()));
  EXPECT_EQ(stamp, 0x5EED);
  // The count stays 14 although ten fields come back, so a loop over loaded fields has to be
  // bounded by kMsMaxFields as well.
  EXPECT_EQ(GetValue<int16_t>(loaded->bytes + kMsCountOffset), 14);

  auto expected = ExpectedAfterLoad(*sent);
  // The expected copy still holds the 136 characters that were sent; they are replaced by the 127
  // that a load keeps.
  PutText(expected->bytes + (MsField(expected.get(), 5)->bytes - expected->bytes) + kMsfListOptions + 1 +
              3 * kMsOptionBytes + kMsOptionText,
          kMsOptionTextBytes, std::string(127, 'x'));
  for (int i = 0; i < kMsMaxFields; ++i)
    EXPECT_EQ(std::memcmp(MsField(loaded.get(), i), MsField(expected.get(), i), kMsFieldBytes), 0) << "field " << i;
  EXPECT_EQ(std::memcmp(loaded->bytes, expected->bytes, kMsFieldsOffset), 0);
  EXPECT_EQ(std::memcmp(loaded->bytes + kMsTrailOffset, expected->bytes + kMsTrailOffset, kMsTrailBytes), 0);
  EXPECT_EQ(GetValue<int32_t>(MsField(loaded.get(), 1)->bytes + kMsfNumberPart), -5);
  // Nothing of the fields beyond the tenth is read back.
  for (int i = kMsMaxFields; i < 14; ++i) EXPECT_EQ(MsField(loaded.get(), i)->bytes[kMsfType], 0) << i;

  int32_t only = 0;
  // With a null setting the load still succeeds and reports the stamp alone.
  EXPECT_TRUE(LoadMiddleServerCache(printer(), &only, nullptr));
  EXPECT_EQ(only, 0x5EED);
}

// Each case changes one thing in a copy known to be good, so a refusal can be traced to that
// change.
TEST_F(MiddleServerCache, DamagedOrForeignCopiesAreRefused) {
  auto sent = NewSetting();
  FillEveryType(sent.get());
  SaveMiddleServerCache(printer(), 7, sent.get());
  const std::vector<uint8_t> good = Raw();
  ASSERT_EQ(good.size(), kCiBytes);
  const size_t label = kCiFieldsOffset + 82;                              // first field's label length
  const size_t options = kCiFieldsOffset + 5 * kCiFieldBytes + 490;       // the list field's stored options
  // The offset starts at the stored option count, skips 2 bytes to the first option and 198 more
  // to its text length.
  const size_t optionText = options + 2 + 198;                            // first option text's length
  // The wrong lengths 96, -16, 160 and 64 are all multiples of 16, so a whole-block check alone
  // would let them through; they need a range check. Only 17 breaks the block rule.
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    DWORD type;
  } cases[] = {
      {"one byte short", [](auto& d) { d.pop_back(); }, REG_BINARY},
      {"one byte long", [](auto& d) { d.push_back(0); }, REG_BINARY},
      {"version 31.1", [](auto& d) { PutValue(d.data() + kCiVersionOffset, 31.1); }, REG_BINARY},
      {"another magic", [](auto& d) { d[3] = 'J'; }, REG_BINARY},
      {"not binary", [](auto&) {}, REG_NONE},
      {"length beyond its field", [=](auto& d) { PutValue<int16_t>(d.data() + label, 96); }, REG_BINARY},
      {"negative length", [=](auto& d) { PutValue<int16_t>(d.data() + label, -16); }, REG_BINARY},
      {"length not whole blocks", [=](auto& d) { PutValue<int16_t>(d.data() + label, 17); }, REG_BINARY},
      {"cipher text altered", [=](auto& d) { d[kCiFieldsOffset + 1 + 15] ^= 0x5A; }, REG_BINARY},
      {"21 options", [=](auto& d) { d[options] = 21; }, REG_BINARY},
      {"option text length too long", [=](auto& d) { PutValue<int16_t>(d.data() + optionText, 160); }, REG_BINARY},
      {"trailing text length too long",
       [](auto& d) { PutValue<int16_t>(d.data() + kCiTrailLength, 64); }, REG_BINARY},
  };
  for (const Case& c : cases) {
    // A fresh copy each time keeps one case's damage out of the next.
    std::vector<uint8_t> bad = good;
    c.damage(bad);
    SetRaw(bad, c.type);
    auto loaded = NewSetting();
    std::memset(loaded->bytes, 0xCC, 4096);
    int32_t stamp = -1;
    EXPECT_FALSE(LoadMiddleServerCache(printer(), &stamp, loaded.get())) << c.name;
    // Byte 0 was 0xCC before the call, so zero here means the load cleared it. The stamp is
    // treated differently: on failure it must keep the caller's -1.
    EXPECT_EQ(loaded->bytes[0], 0) << c.name << ": a refused copy leaves nothing behind";
    EXPECT_EQ(stamp, -1) << c.name;
  }
  // The undamaged bytes go back through SetRaw and must load, which shows that the refusals came
  // from the damage and not from the way the bytes were written. A null stamp is accepted too.
  SetRaw(good);
  EXPECT_TRUE(LoadMiddleServerCache(printer(), nullptr, NewSetting().get()));
}

TEST_F(MiddleServerCache, NoTextIsStoredInTheClear) {
  auto sent = NewSetting();
  FillEveryType(sent.get());
  // ENCRYPT_NONE is included on purpose: even in that mode the listed texts must not be readable
  // in the stored value.
  for (ENCRYPTSETTING setting : {ENCRYPTSETTING{ENCRYPT_AES, 0, 0}, ENCRYPTSETTING{ENCRYPT_DES, 1, 0},
                                 ENCRYPTSETTING{ENCRYPT_NONE, 1, 0}}) {
    SetEncryptSetting(setting);
    SaveMiddleServerCache(printer(), 1, sent.get());
    std::vector<uint8_t> raw = Raw();
    ASSERT_EQ(raw.size(), kCiBytes);
    // Building the string from a range keeps embedded zero bytes, so the search covers the whole
    // value and does not end at the first zero.
    std::string bytes(raw.begin(), raw.end());
    for (const char* plain : {"User ID", "guest", "Project number", "Sign in to print", "userid", "-5"})
      EXPECT_EQ(bytes.find(plain), std::string::npos) << plain << " in mode " << setting.mode;
    // The server name is the one plain text.
    EXPECT_NE(bytes.find("auth-gate.example"), std::string::npos);
  }
}

TEST_F(MiddleServerCache, DeleteAndResetFlag) {
  auto sent = NewSetting();
  SetField(sent.get(), 0, MSF_NODATA, "Only", "only");
  SetCount(sent.get(), 1);
  SaveMiddleServerCache(printer(), 3, sent.get());
  // The copy must load before the delete, or the failed load afterwards would prove nothing.
  ASSERT_TRUE(LoadMiddleServerCache(printer(), nullptr, nullptr));
  DeleteMiddleServerCache(printer());
  EXPECT_FALSE(LoadMiddleServerCache(printer(), nullptr, nullptr));
  EXPECT_TRUE(Raw().empty());

  // The order 1, 0, 1 shows that the flag can be cleared and then set again.
  for (uint32_t value : {1u, 0u, 1u}) {
    SetMiddleServerResetFlag(printer(), value);
    EXPECT_EQ(GetMiddleServerResetFlag(printer()), value);
  }
  // The key sits below the printer's own per-user key.
  WCHAR path[kAuthRegPathChars];
  ASSERT_TRUE(BuildPrinterRegPath(printer(), path));
  EXPECT_TRUE(UserKeyExists(std::wstring(path) + L"\\Middle Server Setting"));
}

}  // namespace
