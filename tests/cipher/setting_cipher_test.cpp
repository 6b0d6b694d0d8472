// The setting front ends with the model's own key material (ZEPLOR_D.XQF) and
// real printers of Wine's spooler: round trips in DES and AES modes, the
// per-printer key information, refusals, and damaged stored values.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/cipher/encrypt_setting.h"
#include "common/cipher/key_info.h"
#include "common/cipher/key_material.h"
#include "common/cipher/setting_cipher.h"
#include "common/cipher/table_cipher.h"
#include "support/test_printers.h"
#include "common/xqf/xqf_reader.h"

namespace {

// Enciphers text fields in place, deciphers them again, and checks the returned length, the text,
// the zero fill and the guard bytes behind the field. The printers are registered during static
// initialization, opened once for the suite, and shared by its tests. Mode, key id and model id
// are process-wide: SetUp loads them from the model data, a test then picks its own through Mode,
// and TearDown puts AES with key id 0 back. With that key id the key comes from data stored at the
// printer, so tests that depend on this data clear or write it themselves.
[[maybe_unused]] const bool g_cipherPrinters =
    RegisterTestPrinters({{L"Zeplor Cipher Test A", 0}, {L"Zeplor Cipher Test B", 0}, {L"Zeplor Cipher Test C", 0}});

// Wine's spooler has no DeletePrinterDataW: an empty value reads as absent.
void ClearData(HANDLE printer, const WCHAR* value) {
  // The size passed is 0; the byte just gives the call a valid pointer.
  BYTE none = 0;
  if (SetPrinterDataW(printer, const_cast<WCHAR*>(value), REG_BINARY, &none, 0) != ERROR_SUCCESS)
    ADD_FAILURE() << "SetPrinterDataW: cannot clear the value";
}

// A field of `size` bytes inside a larger buffer whose tail must never change.
class Field {
 public:
  // The buffer is first filled with the guard value, then the field part is overwritten, which
  // leaves 64 guard bytes behind it.
  explicit Field(size_t size, const std::string& text = "") : size_(size), bytes_(size + kGuard, kGuardByte) {
    std::memset(bytes_.data(), 0x5A, size);  // an earlier value's leftovers
    // The terminator is copied when it fits. Sixteen characters in a 16-byte field therefore give
    // a field with no terminator, which one refusal case needs.
    std::memcpy(bytes_.data(), text.c_str(), std::min(text.size() + 1, size));
  }
  char* data() { return reinterpret_cast<char*>(bytes_.data()); }
  uint32_t size() const { return static_cast<uint32_t>(size_); }
  // Reads up to the first zero byte, so the field must hold a terminator.
  std::string Text() const { return std::string(reinterpret_cast<const char*>(bytes_.data())); }
  // ZeroFrom(0) asks whether the whole field was cleared; a larger start checks the fill behind a
  // text or a stored form.
  bool ZeroFrom(size_t from) const {
    for (size_t i = from; i < size_; ++i)
      if (bytes_[i] != 0) return false;
    return true;
  }
  // Tells whether a call wrote past the size it was given.
  bool GuardIntact() const {
    for (size_t i = size_; i < bytes_.size(); ++i)
      if (bytes_[i] != kGuardByte) return false;
    return true;
  }

 private:
  static constexpr size_t kGuard = 64;
  static constexpr uint8_t kGuardByte = 0xEE;
  size_t size_;
  std::vector<uint8_t> bytes_;
};

class SettingCipher : public ::testing::Test {
 protected:
  // Printers A and B start without key information, so the AES mode with key id 0 falls back to
  // the default passphrase until a test writes some. Printer C is cleared by the test that uses
  // it.
  static void SetUpTestSuite() {
    printerA_ = OpenTestPrinterForWrite(L"Zeplor Cipher Test A");
    printerB_ = OpenTestPrinterForWrite(L"Zeplor Cipher Test B");
    printerC_ = OpenTestPrinterForWrite(L"Zeplor Cipher Test C");
    ClearData(printerA_, kInitDataBackupValue);
    ClearData(printerB_, kInitDataBackupValue);
  }
  static void TearDownTestSuite() {
    ClosePrinter(printerA_);
    ClosePrinter(printerB_);
    ClosePrinter(printerC_);
  }
  void SetUp() override {
    XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
    ASSERT_NE(h, nullptr);
    loaded_ = LoadEncryptionSetting(h);
    // The file is closed before the result is asserted, because a failed ASSERT returns from SetUp
    // at once.
    XqfClose(h);
    ASSERT_TRUE(loaded_);
  }
  // The setting outlives the fixture object, so a mode left by one test would otherwise reach code
  // that runs after it.
  void TearDown() override { SetEncryptSetting({ENCRYPT_AES, 0, 0}); }

  // Call this before the front ends: they take no mode or key id and read both from the
  // process-wide setting.
  static void Mode(int32_t mode, int32_t keyId, int32_t modelId) { SetEncryptSetting({mode, keyId, modelId}); }

  static inline HANDLE printerA_ = nullptr;
  static inline HANDLE printerB_ = nullptr;
  static inline HANDLE printerC_ = nullptr;
  BOOL loaded_ = FALSE;
};

TEST_F(SettingCipher, ModelDataSelectsAesWithThePrintersOwnKey) {
  ENCRYPTSETTING setting = GetEncryptSetting();
  EXPECT_EQ(setting.mode, ENCRYPT_AES);
  EXPECT_EQ(setting.keyId, 0);
  EXPECT_EQ(setting.modelId, 0);
  // The first DES row of the data file (key id 1, model id 35), in key order.
  const uint8_t row[8] = {0xf9, 0x8b, 0x04, 0x9e, 0xcf, 0x8c, 0x96, 0xfb};
  const uint8_t order[8] = {3, 1, 5, 4, 7, 6, 2, 0};
  uint8_t key[8];
  // Model id 0 takes the first row of key id 1, although that row carries a model id of its own.
  ASSERT_TRUE(SelectDesKey(1, 0, key));
  // Row byte i belongs at key position order[i]: byte 0 goes to position 3, byte 1 to position 1.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(key[order[i]], row[i]);
  uint8_t passphrase[kAesMaterialSize];
  ASSERT_TRUE(GetDefaultPassphrase(passphrase));
  for (uint8_t c : passphrase) EXPECT_TRUE(c >= '0' && c <= '9');
}

TEST(EncryptionItems, MatchWholeIgnoringCaseLaterItemsWin) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> items;
    ENCRYPTSETTING expected;
  };
  const Case cases[] = {
      {{}, {ENCRYPT_NONE, 1, 0}},
      {{{"Encryption", "AES"}}, {ENCRYPT_AES, 1, 0}},
      {{{"encryption", "aes"}}, {ENCRYPT_AES, 1, 0}},
      {{{"ENCRYPTION", "Des"}}, {ENCRYPT_DES, 1, 0}},
      {{{"Encryption", "AESX"}}, {ENCRYPT_NONE, 1, 0}},
      {{{"Encryption", "AE"}}, {ENCRYPT_NONE, 1, 0}},
      {{{"EncryptionX", "AES"}}, {ENCRYPT_NONE, 1, 0}},
      {{{"Encryption", "AES"}, {"Encryption", "none"}}, {ENCRYPT_NONE, 1, 0}},
      {{{"EncKeyID", " 7"}, {"modelid", "-45"}}, {ENCRYPT_NONE, 7, -45}},
      {{{"EncKeyID", "x"}}, {ENCRYPT_NONE, 0, 0}},
      {{{"EncKeyID", "3"}, {"EncKeyID", "0"}}, {ENCRYPT_NONE, 0, 0}},
  };
  for (const Case& c : cases) {
    // A new setting per case starts at no cipher, key id 1 and model id 0, as the case without
    // items shows. A key id that is no number gives 0, not this default of 1.
    ENCRYPTSETTING s;
    // Items are applied in list order, so a repeated name ends with its last value; even an
    // unknown cipher name puts the mode back to none.
    for (auto& [key, value] : c.items) ApplyEncryptionItem(&s, key, value);
    EXPECT_EQ(s.mode, c.expected.mode) << (c.items.empty() ? "" : c.items[0].second);
    EXPECT_EQ(s.keyId, c.expected.keyId);
    EXPECT_EQ(s.modelId, c.expected.modelId);
  }
}

// One text, the setting and front end it goes through, and the length its stored form must have.
struct RoundTrip {
  const char* what;
  int32_t mode, keyId, modelId;
  bool aesFrontEnd;  // AesEncryptSettingString / AesDecryptSettingString
  size_t field;
  std::string text;
  int32_t stored;
};

TEST_F(SettingCipher, EveryFrontEndRoundTripsInDesAndAesModes) {
  const std::string digits4 = "0815", name64(64, 'p'), name63(63, 'q');
  // The DES form is 72 bytes for texts of 0 to 64 characters. The AES form grows in blocks of 16
  // and takes one more block when the text already fills its last: 63 characters give 64 bytes, 64
  // give 80, and an empty text gives 16.
  const RoundTrip cases[] = {
      {"DES, four digits", ENCRYPT_DES, 3, 45, false, 73, digits4, 72},
      {"DES, 64 characters", ENCRYPT_DES, 3, 45, false, 81, name64, 72},
      {"DES, empty", ENCRYPT_DES, 1, 0, false, 73, "", 72},
      {"DES, fallback row", ENCRYPT_DES, 42, 0, false, 73, "dept", 72},
      {"AES per printer, 64 characters", ENCRYPT_AES, 0, 0, false, 81, name64, 80},
      {"AES per printer, 63 characters", ENCRYPT_AES, 0, 0, false, 73, name63, 64},
      {"AES per printer, empty", ENCRYPT_AES, 0, 0, false, 73, "", 16},
      {"AES table row", ENCRYPT_AES, 2, 55, false, 73, "dept1234", 16},
      {"always-AES in DES mode", ENCRYPT_DES, 3, 45, true, 401, "Field value", 16},
      {"always-AES in AES mode", ENCRYPT_AES, 0, 0, true, 33, "2026", 16},
      {"no cipher configured: the table's AES form", ENCRYPT_NONE, 1, 0, false, 73, "secret", 16},
      {"no cipher configured, 64 characters", ENCRYPT_NONE, 1, 0, false, 81, name64, 80},
      {"always-AES with no cipher configured", ENCRYPT_NONE, 1, 0, true, 73, digits4, 16},
  };
  for (const RoundTrip& c : cases) {
    Mode(c.mode, c.keyId, c.modelId);
    HANDLE printer = printerA_;
    Field field(c.field, c.text);
    // The stored form replaces the text in the same field, and the result is its length in bytes.
    int32_t stored = c.aesFrontEnd ? AesEncryptSettingString(printer, field.data(), field.size())
                                   : EncryptSettingString(printer, field.data(), field.size());
    ASSERT_EQ(stored, c.stored) << c.what << ": error " << GetLastError();
    EXPECT_TRUE(field.ZeroFrom(stored)) << c.what << ": zero fill behind the stored form";
    // Looks for the plain text at the start of the stored form. Searching for an empty text would
    // succeed at position 0, so that case searches for a byte that an empty string cannot contain.
    EXPECT_EQ(std::string(field.data(), c.text.size()).find(c.text.empty() ? "\x01" : c.text), std::string::npos)
        << c.what;
    // Deciphering needs both lengths: the stored one says how much to read, the field size how
    // much may be written.
    int32_t text = c.aesFrontEnd ? AesDecryptSettingString(printer, field.data(), stored, field.size())
                                 : DecryptSettingString(printer, field.data(), stored, field.size());
    EXPECT_EQ(text, static_cast<int32_t>(c.text.size())) << c.what;
    EXPECT_EQ(field.Text(), c.text) << c.what;
    // The leftover cipher bytes behind the restored text must be gone too.
    EXPECT_TRUE(field.ZeroFrom(c.text.size())) << c.what;
    EXPECT_TRUE(field.GuardIntact()) << c.what;
  }
}

TEST_F(SettingCipher, AlwaysAesFormIsNotTheDesForm) {
  Mode(ENCRYPT_DES, 1, 0);
  Field aes(73, "1234"), des(73, "1234");
  ASSERT_EQ(AesEncryptSettingString(printerA_, aes.data(), aes.size()), 16);
  ASSERT_EQ(EncryptSettingString(printerA_, des.data(), des.size()), 72);
  // AES with key id 1, model id 0 of the table, whatever the DES key choice.
  Field table(73, "1234");
  // A null passphrase with key id 1 takes the key from the table, which gives an independent form
  // to compare with.
  ASSERT_EQ(AesEncryptSetting(table.data(), table.size(), nullptr, 1, 0), 16);
  // Comparing bytes works because equal text and equal key give an equal form; nothing random
  // enters it.
  EXPECT_EQ(std::memcmp(aes.data(), table.data(), 16), 0);
}

// A text that cannot be stored in its field, with the error code the front end must leave.
struct Refusal {
  const char* what;
  int32_t mode;
  bool aesFrontEnd;
  size_t field;
  std::string text;
  DWORD error;
};

TEST_F(SettingCipher, TextsThatDoNotFitAreRefusedAndWiped) {
  // The length cases follow from the size of the form: 64 characters need 80 bytes and fail in 73,
  // and 80 characters need 96 and fail in 81. DES stops at 64 characters, and its 72-byte form
  // needs a field of more than 72 bytes. A character that DES does not accept is reported as
  // invalid data instead.
  const Refusal cases[] = {
      {"DES text with '+'", ENCRYPT_DES, false, 73, "pass+word", ERROR_INVALID_DATA},
      {"DES text of 65 characters", ENCRYPT_DES, false, 81, std::string(65, 'x'), ERROR_INSUFFICIENT_BUFFER},
      {"DES text of 70 characters", ENCRYPT_DES, false, 81, std::string(70, 'x'), ERROR_INSUFFICIENT_BUFFER},
      {"DES form in a 72-byte field", ENCRYPT_DES, false, 72, "1234", ERROR_INSUFFICIENT_BUFFER},
      {"AES, 64 characters in 73 bytes", ENCRYPT_AES, false, 73, std::string(64, 'y'), ERROR_INSUFFICIENT_BUFFER},
      {"AES, 80 characters in 81 bytes", ENCRYPT_AES, true, 81, std::string(80, 'y'), ERROR_INSUFFICIENT_BUFFER},
      {"AES, unterminated field", ENCRYPT_AES, false, 16, std::string(16, 'y'), ERROR_INSUFFICIENT_BUFFER},
      {"no cipher configured, 64 characters in 73 bytes", ENCRYPT_NONE, false, 73, std::string(64, 'z'),
       ERROR_INSUFFICIENT_BUFFER},
  };
  for (const Refusal& c : cases) {
    // DES gets key id 1 from the table; the other modes run with key id 0.
    Mode(c.mode, c.mode == ENCRYPT_DES ? 1 : 0, 0);
    Field field(c.field, c.text);
    // Cleared so that the code read below comes from this call and not from an earlier one.
    SetLastError(0);
    int32_t stored = c.aesFrontEnd ? AesEncryptSettingString(printerA_, field.data(), field.size())
                                   : EncryptSettingString(printerA_, field.data(), field.size());
    EXPECT_EQ(stored, 0) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
    // A refused field must not keep its plain text, since the caller's buffer would otherwise
    // still hold it.
    EXPECT_TRUE(field.ZeroFrom(0)) << c.what << ": plain text wiped";
    EXPECT_TRUE(field.GuardIntact()) << c.what;
  }
}

TEST_F(SettingCipher, ModeZeroReadsAPlainFieldAsItIs) {
  Mode(ENCRYPT_NONE, 1, 0);
  Field field(73, "plain");
  // Without a cipher, the given length decides how much of the field is text.
  EXPECT_EQ(DecryptSettingString(printerA_, field.data(), 5, field.size()), 5);
  EXPECT_EQ(field.Text(), "plain");
  // A shorter length cuts the text and ends it there, so "plain" with length 3 becomes "pla".
  EXPECT_EQ(DecryptSettingString(printerA_, field.data(), 3, field.size()), 3);
  EXPECT_EQ(field.Text(), "pla");
  // Sixteen plain characters are a block's length, but not the table's form.
  Field block(73, "0123456789abcdef");
  // Encryption with no cipher configured still writes the table's AES form, so decryption has to
  // tell that form from plain text. A length of 16 alone must not decide it.
  EXPECT_FALSE(IsTableAesForm(block.data(), 16, block.size()));
  EXPECT_EQ(DecryptSettingString(printerA_, block.data(), 16, block.size()), 16);
  EXPECT_EQ(block.Text(), "0123456789abcdef");
}

// Computes the passphrase independently of the code under test. Byte i is added to its mirror byte
// from the end, the sum is cut to 8 bits and written as two upper-case hex digits, so 10 pairs
// give 20 characters. With first byte 0x31 and last byte 0xE6 the sum is 0x117, which gives "17".
// The data must hold at least 10 bytes.
std::string ExpectedPassphrase(const std::vector<uint8_t>& data) {
  std::string out;
  char two[3];
  for (size_t i = 0; i < 10; ++i) {
    snprintf(two, sizeof two, "%02X", static_cast<uint8_t>(data[i] + data[data.size() - 1 - i]));
    out += two;
  }
  return out;
}

// Returns the stored bytes cut to their real size, or an empty vector when the read fails, for
// instance because the value is larger than 256 bytes.
std::vector<uint8_t> ReadInitData(HANDLE printer, DWORD* type) {
  std::vector<uint8_t> data(256);
  DWORD size = 0;
  if (GetPrinterDataW(printer, const_cast<WCHAR*>(kInitDataBackupValue), type, data.data(), 256, &size) != 0) return {};
  data.resize(size);
  return data;
}

TEST_F(SettingCipher, KeyInformationMakesEachPrinterItsOwnKey) {
  Mode(ENCRYPT_AES, 0, 0);
  HANDLE a = printerA_, b = printerB_;
  INITDATAPASSPHRASE pass;
  // Other tests write key information to printer A, and tests may run in another order, so both
  // printers are cleared again.
  ClearData(printerA_, kInitDataBackupValue);
  ClearData(printerB_, kInitDataBackupValue);
  ASSERT_FALSE(GetInitDataPassphrase(a, &pass));

  // Without key information the default passphrase is the key material.
  Field byDefault(81, "user password"), byWorker(81, "user password");
  ASSERT_EQ(EncryptSettingString(a, byDefault.data(), byDefault.size()), 16);
  // A null passphrase with key id 0 stands for the default passphrase, so equal bytes show which
  // key the front end used.
  ASSERT_EQ(AesEncryptSetting(byWorker.data(), byWorker.size(), nullptr, 0, 0), 16);
  EXPECT_EQ(std::memcmp(byDefault.data(), byWorker.data(), 16), 0);

  // Key information: 64 bytes of REG_BINARY printer data, as the spooler keeps them.
  SetUIAesKeyInfo(a);
  // Success is read from the last error, which must be 0 after the call.
  EXPECT_EQ(GetLastError(), 0u);
  SetUIAesKeyInfo(b);
  DWORD type = 0;
  std::vector<uint8_t> dataA = ReadInitData(a, &type);
  EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
  ASSERT_EQ(dataA.size(), kInitDataBackupSize);
  ASSERT_TRUE(GetInitDataPassphrase(a, &pass));
  EXPECT_EQ(std::string(pass.text), ExpectedPassphrase(dataA));
  INITDATAPASSPHRASE passB;
  ASSERT_TRUE(GetInitDataPassphrase(b, &passB));
  // The same call on two printers must give different material, or their keys would be shared.
  EXPECT_NE(std::string(pass.text), std::string(passB.text));

  // Forms made with the default passphrase no longer give the text back.
  EXPECT_NE(DecryptSettingString(a, byDefault.data(), 16, byDefault.size()), 13);

  // A form of printer A is printer A's: printer B does not read it.
  Field formA(81, "only for A");
  ASSERT_EQ(EncryptSettingString(a, formA.data(), formA.size()), 16);
  // Deciphering overwrites the field, so printer B needs its own copy of the form.
  Field copy = formA;
  EXPECT_EQ(DecryptSettingString(a, formA.data(), 16, formA.size()), 10);
  EXPECT_EQ(formA.Text(), "only for A");
  // The result is not checked: a wrong key can by chance produce valid padding, so what counts is
  // that the text differs.
  DecryptSettingString(b, copy.data(), 16, copy.size());
  EXPECT_NE(copy.Text(), "only for A");

  // New key information replaces the cached passphrase of this printer.
  SetUIAesKeyInfo(a);
  INITDATAPASSPHRASE renewed;
  ASSERT_TRUE(GetInitDataPassphrase(a, &renewed));
  EXPECT_NE(std::string(renewed.text), std::string(pass.text));
  // The passphrase must match what is stored now, read back from the printer after the renewal.
  EXPECT_EQ(std::string(renewed.text), ExpectedPassphrase(ReadInitData(a, &type)));
}

// The printer deleted and made again under its name while this process
// lives: the new printer's set-up, in another process, writes new key
// information, and this process enciphers with the new material, which
// every other process deciphers with.
TEST_F(SettingCipher, KeyInformationWrittenElsewhereIsTheOneUsed) {
  Mode(ENCRYPT_AES, 0, 0);
  HANDLE a = printerA_;
  SetUIAesKeyInfo(a);
  INITDATAPASSPHRASE before;
  ASSERT_TRUE(GetInitDataPassphrase(a, &before));
  // Made with the old key information and kept for the last check of this test.
  Field old(81, "secret 1");
  ASSERT_EQ(EncryptSettingString(a, old.data(), old.size()), 16);

  std::vector<uint8_t> material(kInitDataBackupSize);
  for (size_t i = 0; i < material.size(); ++i) material[i] = static_cast<uint8_t>(0x31 + 11 * i);
  // Writing the printer data directly goes around SetUIAesKeyInfo, so this process gets no notice
  // of the change, just as when another process writes it.
  ASSERT_EQ(SetPrinterDataW(a, const_cast<WCHAR*>(kInitDataBackupValue), REG_BINARY, material.data(),
                            static_cast<DWORD>(material.size())),
            0u);
  INITDATAPASSPHRASE after;
  // A passphrase remembered from the earlier call must not be returned here; the stored data
  // decides.
  ASSERT_TRUE(GetInitDataPassphrase(a, &after));
  EXPECT_EQ(std::string(after.text), ExpectedPassphrase(material));
  EXPECT_NE(std::string(after.text), std::string(before.text));
  // What this process enciphers now is the new printer's, not the old one's.
  Field form(81, "secret 2");
  ASSERT_EQ(EncryptSettingString(a, form.data(), form.size()), 16);
  Field byWorker(81, "secret 2");
  // Passing the new passphrase explicitly gives the form that another process would make from the
  // same printer data.
  ASSERT_EQ(AesEncryptSetting(byWorker.data(), byWorker.size(), after.text, 0, 0), 16);
  EXPECT_EQ(std::memcmp(form.data(), byWorker.data(), 16), 0);
  // 8 is the length of "secret 1", which the new key must not give back.
  EXPECT_NE(DecryptSettingString(a, old.data(), 16, old.size()), 8);
}

TEST_F(SettingCipher, PassphraseNeedsFortyTwoBytesAndKeyIdZero) {
  // A printer of its own keeps the short values written here away from the tests on A and B.
  HANDLE printer = printerC_;
  ClearData(printer, kInitDataBackupValue);
  Mode(ENCRYPT_AES, 0, 0);
  std::vector<uint8_t> data(42);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(0x80 + 7 * i);
  INITDATAPASSPHRASE pass;
  // One byte short of the minimum: 41 bytes give no passphrase, while the same data with 42 bytes
  // does.
  ASSERT_EQ(SetPrinterDataW(printer, const_cast<WCHAR*>(kInitDataBackupValue), REG_BINARY, data.data(), 41), 0u);
  EXPECT_FALSE(GetInitDataPassphrase(printer, &pass));
  ASSERT_EQ(SetPrinterDataW(printer, const_cast<WCHAR*>(kInitDataBackupValue), REG_BINARY, data.data(), 42), 0u);
  ASSERT_TRUE(GetInitDataPassphrase(printer, &pass));
  EXPECT_EQ(std::string(pass.text), ExpectedPassphrase(data));

  // A configured key id: no passphrase, and the key information is left alone.
  Mode(ENCRYPT_AES, 2, 0);
  EXPECT_FALSE(GetInitDataPassphrase(printer, &pass));
  // With key id 2 the key comes from the table, so the call must write nothing. New key
  // information would be 64 bytes long, so a size still at 42 shows that the value was not
  // replaced.
  SetUIAesKeyInfo(printer);
  DWORD type = 0;
  EXPECT_EQ(ReadInitData(printer, &type).size(), 42u);
}

// One way to spoil a stored value: storedLength changes the length passed to decryption, corrupt
// changes the bytes in the field.
struct Damage {
  const char* what;
  int32_t mode;
  size_t field;
  uint32_t (*storedLength)(uint32_t stored);  // the length kept beside the field
  void (*corrupt)(char* field, uint32_t stored);
};

// Stored values damaged in the field or in the length beside it: every one
// deciphers to a clear failure (0, the field cleared, nothing past it touched).
TEST_F(SettingCipher, DamagedStoredValuesFailCleanly) {
  auto same = [](uint32_t s) { return s; };
  auto none = [](char*, uint32_t) {};
  // Negative lengths start as signed 16-bit values and widen to huge unsigned ones: -1 becomes
  // 0xFFFFFFFF. The 27-character text takes 32 bytes in AES, so cutting off a block leaves 16
  // bytes of text without the padding that must end it. The DES form is 72 bytes, and a cut to 64
  // is refused although it is still whole blocks.
  const Damage cases[] = {
      {"DES, length beyond the field", ENCRYPT_DES, 73, [](uint32_t) { return 200u; }, none},
      {"DES, negative length", ENCRYPT_DES, 73, [](uint32_t) { return uint32_t(int16_t(-1)); }, none},
      {"DES, length not whole blocks", ENCRYPT_DES, 73, [](uint32_t s) { return s - 1; }, none},
      {"DES, truncated by a block", ENCRYPT_DES, 73, [](uint32_t s) { return s - 8; }, none},
      {"DES, damaged last block", ENCRYPT_DES, 73, same, [](char* f, uint32_t s) { f[s - 3] ^= 0x40; }},
      {"AES, length beyond the field", ENCRYPT_AES, 81, [](uint32_t) { return 96u; }, none},
      {"AES, negative length", ENCRYPT_AES, 81, [](uint32_t) { return uint32_t(int16_t(-32768)); }, none},
      {"AES, length not whole blocks", ENCRYPT_AES, 81, [](uint32_t s) { return s - 1; }, none},
      {"AES, truncated by a block", ENCRYPT_AES, 81, [](uint32_t s) { return s - 16; }, none},
      {"AES, damaged last block", ENCRYPT_AES, 81, same, [](char* f, uint32_t s) { f[s - 5] ^= 0x01; }},
      {"AES, damaged IV block", ENCRYPT_AES, 81, same, [](char* f, uint32_t) { f[0] ^= 0x01; }},
  };
  for (const Damage& d : cases) {
    // Key id 2 takes the key from the table, so key information left at printer A by other tests
    // plays no part.
    Mode(d.mode, 2, 45);
    Field field(d.field, "registered-user 0815 / 2026");
    int32_t stored = EncryptSettingString(printerA_, field.data(), field.size());
    ASSERT_GT(stored, 0) << d.what;
    // The bytes are damaged after encryption; the changed length comes in at the decryption call
    // below.
    d.corrupt(field.data(), static_cast<uint32_t>(stored));
    // Cleared so that the error checked below can only come from the decryption.
    SetLastError(0);
    int32_t text =
        DecryptSettingString(printerA_, field.data(), d.storedLength(stored), static_cast<int32_t>(field.size()));
    if (std::string(d.what).find("IV block") != std::string::npos) {
      // CBC: a damaged first block garbles only that block; the padding holds.
      EXPECT_NE(field.Text(), "registered-user 0815 / 2026") << d.what;
    } else {
      EXPECT_EQ(text, 0) << d.what;
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA)) << d.what;
      EXPECT_TRUE(field.ZeroFrom(0)) << d.what;
    }
    // Holds for each damage, above all for lengths larger than the field, which must not lead to
    // writes behind it.
    EXPECT_TRUE(field.GuardIntact()) << d.what;
  }
}

// A stored length of 0 returns 0, as a damaged value does, and the last error tells the two apart:
// it stays 0 here, while damage sets ERROR_INVALID_DATA.
TEST_F(SettingCipher, EmptyStoredValueIsAnEmptyText) {
  for (int32_t mode : {ENCRYPT_DES, ENCRYPT_AES}) {
    Mode(mode, 2, 45);
    Field field(73);
    // The constructor leaves filler behind the terminator, so the whole field is zeroed to look
    // like a value that was never set.
    std::memset(field.data(), 0, 73);
    SetLastError(0);
    EXPECT_EQ(DecryptSettingString(printerA_, field.data(), 0, 73), 0);
    EXPECT_EQ(GetLastError(), 0u);
  }
}

}  // namespace
