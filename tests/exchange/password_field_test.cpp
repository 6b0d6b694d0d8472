// A personal password taken into its stored field: enciphered, or, when it
// cannot be enciphered, the field and its length as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/cipher/encrypt_setting.h"
#include "dproc/uni/presets/exchange/exports/password_field.h"

namespace {

// The library's cipher switched for a test and put back.
class CipherMode {
 public:
  explicit CipherMode(int32_t mode) : before_(GetEncryptSetting()) {
    ENCRYPTSETTING setting = before_;
    setting.mode = mode;
    SetEncryptSetting(setting);
  }
  ~CipherMode() { SetEncryptSetting(before_); }
  CipherMode(const CipherMode&) = delete;
  CipherMode& operator=(const CipherMode&) = delete;

 private:
  ENCRYPTSETTING before_;
};

TEST(PasswordField, APasswordThatCannotBeEncipheredLeavesTheFieldAndItsLength) {
  // The DES form pads with "+": a text holding one cannot be enciphered.
  const CipherMode des(ENCRYPT_DES);
  char field[73];
  std::memset(field, 'k', sizeof field);
  int16_t length = 24;
  EXPECT_FALSE(EncipherPasswordField(nullptr, L"12+4", field, sizeof field, &length));
  for (char c : field) ASSERT_EQ(c, 'k');
  EXPECT_EQ(length, 24);
  // Nor does a text longer than the field take it.
  EXPECT_FALSE(EncipherPasswordField(nullptr, std::wstring(80, L'7'), field, sizeof field, &length));
  for (char c : field) ASSERT_EQ(c, 'k');
  EXPECT_EQ(length, 24);
}

}  // namespace
