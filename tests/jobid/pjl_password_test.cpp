// Secrets of the PJL header enciphered as the device expects them, over the
// model's own device data and setting cipher.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/cipher/encrypt_setting.h"
#include "common/cipher/setting_cipher.h"
#include "common/cipher/table_cipher.h"
#include "model_data.h"
#include "cps/umode/pjlcrypt/model_family.h"
#include "cps/umode/pjlcrypt/pjl_password.h"
#include "render_data_double.h"

namespace {

// Each test reads its own ModelData, so a description or option list edited in one test doesn't
// reach the next. The PJL key and the setting cipher live outside the fixture, which is why
// TearDown puts them back.
class PjlPassword : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.ok());
    // The tests index the option list with this row, and -1 would read before its start.
    ASSERT_GE(data_.machineRow(), 0);
    options_ = data_.OptionsWithMachine(1);  // M5X_45
  }
  void TearDown() override {
    SetTestPjlKey(1, 0);
    SetEncryptSetting({ENCRYPT_AES, 0, 0});
  }

  // Picks the form the other calls produce: 0 leaves plain text, 1 gives AES, 2 gives DES.
  void Machine(int encryption) { data_.desc()->MachineEncryption = static_cast<uint8_t>(encryption); }
  // Works in place: the text in the buffer is replaced by its enciphered bytes, and the result is
  // their count.
  int32_t Encrypt(char* buffer, uint32_t limit) {
    return EncryptPJLPassword(nullptr, &options_, data_.list(), buffer, limit);
  }

  ModelData data_;
  DEVOPTION options_{};
};

TEST_F(PjlPassword, WithoutCipherTheTextStays) {
  Machine(0);
  char buffer[16] = "1234";
  EXPECT_EQ(Encrypt(buffer, sizeof buffer), 4);
  EXPECT_STREQ(buffer, "1234");
  // An empty text gives 0, the same result as a form that does not fit, so 0 alone does not tell
  // the two apart.
  buffer[0] = '\0';
  EXPECT_EQ(Encrypt(buffer, sizeof buffer), 0) << "no text";
}

TEST_F(PjlPassword, DesFormIsPaddedToSixtyFourCharacters) {
  Machine(2);
  int32_t keyId = 0, modelId = 0;
  // The 45 comes from the choice M5X_45 set in SetUp. The same pair of ids selects the table key
  // that deciphers the buffer below.
  GetModelKeyIdB(&options_, data_.list(), &keyId, &modelId);
  EXPECT_EQ(keyId, 1);
  EXPECT_EQ(modelId, 45);

  char buffer[80] = "abcd";
  // The text is filled up with '+' to 64 characters, and the enciphered form is 8 bytes longer:
  // 72.
  ASSERT_EQ(Encrypt(buffer, sizeof buffer), 72);
  EXPECT_EQ(buffer[72], '\0');
  ASSERT_EQ(DesDecryptTableKey(reinterpret_cast<uint8_t*>(buffer), 72, 1, keyId, modelId), 64);
  EXPECT_EQ(std::string(buffer, 64), "abcd" + std::string(60, '+'));

  char small[71] = "abcd";
  EXPECT_EQ(Encrypt(small, sizeof small), 0) << "a limit below 72";
  EXPECT_EQ(small[0], '\0') << "nothing of the text is left";

  // Only the first 64 characters of a longer text count.
  char longer[80], first[80] = {};
  memset(longer, 'x', 70);
  longer[70] = '\0';
  memset(first, 'x', 64);
  ASSERT_EQ(Encrypt(longer, sizeof longer), 72);
  ASSERT_EQ(Encrypt(first, sizeof first), 72);
  EXPECT_EQ(memcmp(longer, first, 72), 0);
}

TEST_F(PjlPassword, AesFormMustFitTheLimit) {
  Machine(1);
  struct Case {
    size_t length;
    int32_t result;
  } cases[] = {{15, 16}, {16, 32}, {32, 0}};
  for (const Case& c : cases) {
    char buffer[48] = {};
    memset(buffer, 'p', c.length);
    EXPECT_EQ(Encrypt(buffer, 32), c.result) << c.length << " characters";
  }
}

TEST_F(PjlPassword, DeviceKeyReplacesTheFamilyKeyOnlyWhenSwitchedOn) {
  Machine(1);
  // The user's device key, stored enciphered for the printer as the
  // property sheet keeps it.
  SetEncryptSetting({ENCRYPT_AES, 1, 0});
  char stored[73] = "device-key-0123456789";
  const int32_t storedLength = EncryptSettingString(nullptr, stored, sizeof stored);
  ASSERT_GT(storedLength, 0);
  memcpy(options_.szDeviceKey, stored, sizeof stored);
  // The length is stored beside the key because enciphered bytes may include a zero, where a
  // string length would stop short.
  options_.nKeyLength = static_cast<int16_t>(storedLength);
  options_.nKeyState = 1;

  char familyKey[32] = "secret";
  // With the key state at 0 this yields the family key's result, the reference for both
  // comparisons below.
  options_.nKeyState = 0;
  ASSERT_EQ(Encrypt(familyKey, sizeof familyKey), 16);
  options_.nKeyState = 1;
  char ignored[32] = "secret";
  // The key state stays 1 here, so the switch alone decides.
  data_.desc()->Switch[static_cast<size_t>(DevSwitch::EncryptionKey)] = 0;
  ASSERT_EQ(Encrypt(ignored, sizeof ignored), 16);
  EXPECT_EQ(memcmp(ignored, familyKey, 16), 0) << "switch off: the stored key is ignored";

  char own[32] = "secret";
  data_.desc()->Switch[static_cast<size_t>(DevSwitch::EncryptionKey)] = 1;
  ASSERT_EQ(Encrypt(own, sizeof own), 16);
  EXPECT_NE(memcmp(own, familyKey, 16), 0);
  // The device deciphers it with its own key.
  ASSERT_EQ(AesDecryptSetting(own, 16, sizeof own, "device-key-0123456789", 0, 0), 6);
  EXPECT_STREQ(own, "secret");
}

TEST_F(PjlPassword, FamilyOfTheInstalledMachine) {
  // Starting from -1 shows that the model id of 0 was really written.
  int32_t keyId = -1, modelId = -1;
  GetModelKeyIdA(&options_, data_.list(), &keyId, &modelId);
  EXPECT_EQ(keyId, 2);
  EXPECT_EQ(modelId, 0);

  // A choice that only begins with a family name takes that family.
  DEVOPTCHOICE& choice = data_.list()[data_.machineRow()].pChoices[0];
  // The choice is edited in place in the list, so the keyword is kept for the end of the test.
  const std::string keyword = choice.head.keyword;
  strcpy(choice.head.keyword, "M5X_55_Plus");
  options_ = data_.OptionsWithMachine(0);
  GetModelKeyIdB(&options_, data_.list(), &keyId, &modelId);
  EXPECT_EQ(keyId, 1);
  EXPECT_EQ(modelId, 55);

  // A "MachineInfo" row renames the machine's family.
  MACHINEINFOENTRY entries[] = {{"PrintRate", "55"}, {"EncryptionKey", "M5X_35"}, {}};
  // Both counts include the empty closing element: three entries, two rows.
  MACHINEINFOROW rows[] = {{"M5X_55", 3, entries}, {}};
  MACHINEINFOROW* modelRows = data_.desc()->MachineInfoRows;
  const int32_t modelCount = data_.desc()->MachineInfoCount;
  data_.desc()->MachineInfoRows = rows;
  data_.desc()->MachineInfoCount = 2;
  GetModelKeyIdB(&options_, data_.list(), &keyId, &modelId);
  EXPECT_EQ(modelId, 35);
  // The test's rows live on the stack, so the description gets its own back before the fixture
  // passes it to FreeDevDesc.
  data_.desc()->MachineInfoRows = modelRows;
  data_.desc()->MachineInfoCount = modelCount;

  // No family: the macro file's choice.
  strcpy(choice.head.keyword, "Other");
  SetTestPjlKey(4, 7);
  GetModelKeyIdA(&options_, data_.list(), &keyId, &modelId);
  EXPECT_EQ(keyId, 4);
  EXPECT_EQ(modelId, 7);
  // Without an option list no machine can be looked up, and the same fallback key answers.
  GetModelKeyIdA(&options_, nullptr, &keyId, &modelId);
  EXPECT_EQ(keyId, 4);
  strcpy(choice.head.keyword, keyword.c_str());
}

TEST_F(PjlPassword, SecretIsWrittenWholeOrNotAtAll) {
  Machine(1);
  char out[128];
  // Four characters encipher to 16 bytes, written as 32 hexadecimal digits. The limit of 32 counts
  // digits without the terminator, so 31 is refused below.
  ASSERT_TRUE(FormatPJLSecret(nullptr, &options_, data_.list(), "4711", 32, out, sizeof out));
  EXPECT_EQ(strlen(out), 32u);
  EXPECT_EQ(strspn(out, "0123456789ABCDEF"), 32u);
  EXPECT_FALSE(FormatPJLSecret(nullptr, &options_, data_.list(), "4711", 31, out, sizeof out))
      << "the hexadecimal form would be cut";
  EXPECT_STREQ(out, "");
  // Here the limit is ample but the output is not: 32 digits and a terminator need 33 bytes.
  EXPECT_FALSE(FormatPJLSecret(nullptr, &options_, data_.list(), "4711", 512, out, 32));

  // The DES form of any password is 144 digits.
  Machine(2);
  char des[160];
  // 72 enciphered bytes make 144 digits, exactly the limit given.
  ASSERT_TRUE(FormatPJLSecret(nullptr, &options_, data_.list(), "back\\\\slash", 144, des, sizeof des));
  EXPECT_EQ(strlen(des), 144u);

  // Without a cipher the text goes as it is, unless it could leave its quotes.
  Machine(0);
  ASSERT_TRUE(FormatPJLSecret(nullptr, &options_, data_.list(), "back\\\\slash", 32, out, sizeof out));
  EXPECT_STREQ(out, "back\\\\slash") << "no line break made of a secret";
  // The quote would end the quoted value, and the line break after it would start a PJL line of
  // its own.
  EXPECT_FALSE(FormatPJLSecret(nullptr, &options_, data_.list(), "pa\"ss\r\n@PJL", 32, out, sizeof out));
  EXPECT_FALSE(FormatPJLSecret(nullptr, &options_, data_.list(), "", 32, out, sizeof out));
}

}  // namespace
