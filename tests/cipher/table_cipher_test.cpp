// The keyed cipher operations: padding rules, key choice, and damaged cipher
// texts that must fail cleanly without touching bytes outside the buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/cipher/aes_key_derivation.h"
#include "common/cipher/des.h"
#include "common/cipher/table_cipher.h"
#include "hex.h"
#include "test_material.h"

namespace {

// n bytes of `fill` whose last bytes are `tail`.
std::vector<uint8_t> EndingIn(size_t n, uint8_t fill, const std::vector<uint8_t>& tail) {
  std::vector<uint8_t> b(n, fill);
  // The tail must not be longer than n, because n - tail.size() is unsigned and would wrap. With n
  // = 16 and a four-byte tail, indexes 12 to 15 are overwritten.
  for (size_t i = 0; i < tail.size(); ++i) b[n - tail.size() + i] = tail[i];
  return b;
}

// SetUp installs the key material before each test, so a lookup by key id and model id finds the
// rows that MakeTestKeyMaterial builds, and a test can work out the expected key from its own
// copy.
class TableCipher : public ::testing::Test {
 protected:
  void SetUp() override { InstallTestKeyMaterial(); }

  // Returns room bytes: n letters running from a to z and round again, then 0xEE as a guard.
  // Neither a letter nor a pad byte (at most 16) equals 0xEE, so padding written too far shows up.
  // n must not exceed room.
  static std::vector<uint8_t> Text(size_t n, size_t room) {
    std::vector<uint8_t> v(room, 0xEE);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>('a' + i % 26);
    return v;
  }

  // Deciphers without removing padding, to look at the pad bytes themselves.
  static std::vector<uint8_t> RawAesDecrypt(std::vector<uint8_t> cipher, const uint8_t material[20]) {
    AESSCHEDULE schedule;
    uint8_t chain[16];
    // One derivation fills both the schedule and the starting chain. AesSetDecryptKey works on
    // that schedule, so it has to come after. The cipher text was taken by value, so deciphering
    // in place leaves the caller's buffer enciphered.
    DeriveAesKeyAndIv(material, &schedule, chain);
    AesSetDecryptKey(&schedule);
    AesCbcDecrypt(&schedule, cipher.data(), cipher.data(), cipher.size(), chain, AesDecryptBlock);
    return cipher;
  }

  const uint8_t* material_ = reinterpret_cast<const uint8_t*>("ABCDEFGHIJ0123456789");
};

// Whole blocks get a full extra block: n = 7 gives 7 / 8 * 8 + 8 = 8, while n = 8 gives 16.
// Without that, a text ending in a pad-like byte could not be told from a padded one.
TEST_F(TableCipher, DesPaddingAddsOneToEightBytes) {
  for (size_t n : {0u, 1u, 7u, 8u, 63u, 64u}) {
    // Padding adds at most eight bytes, so n + 16 leaves at least eight guard bytes for the check
    // at buffer[out].
    auto buffer = Text(n, n + 16);
    int32_t out = -5;
    DesEncryptTableKey(buffer.data(), static_cast<int32_t>(n), 1, &out, 2, 1);
    EXPECT_EQ(out, static_cast<int32_t>(n / 8 * 8 + 8)) << n;
    EXPECT_EQ(buffer[out], 0xEE) << "nothing written past the padded length, n=" << n;
    // Deciphered without unpadding, the last block ends in p bytes of p.
    std::vector<uint8_t> raw(buffer.begin(), buffer.begin() + out);
    // Third argument 0 keeps the padding and 1 removes it. The first call works on a copy, so
    // buffer is still enciphered for the second, which must return n.
    ASSERT_EQ(DesDecryptTableKey(raw.data(), out, 0, 2, 1), out);
    size_t p = out - n;
    for (size_t i = n; i < static_cast<size_t>(out); ++i) EXPECT_EQ(raw[i], p) << n;
    EXPECT_EQ(DesDecryptTableKey(buffer.data(), out, 1, 2, 1), static_cast<int32_t>(n));
    EXPECT_EQ(std::memcmp(buffer.data(), Text(n, n).data(), n), 0);
  }
}

TEST_F(TableCipher, DesUsesTheChosenRowInKeyOrder) {
  CIPHERKEYMATERIAL m = MakeTestKeyMaterial();
  uint8_t ordered[8];
  // Byte i of the row goes to position desKeyOrder[i]. Row 13 starts with 16 * 13 = 208, and
  // desKeyOrder[0] is 3, so ordered[3] becomes 208.
  for (int i = 0; i < 8; ++i) ordered[m.desKeyOrder[i]] = m.desKeyTable[13].key[i];  // key id 4, model id 1
  auto a = Text(16, 24), b = a;
  int32_t out = 0;
  DesEncryptTableKey(a.data(), 16, 0, &out, 4, 1);
  EXPECT_EQ(out, 16);
  // The same text enciphered directly under the reordered key must match the table call. The
  // comparison covers all 24 bytes, so the guard bytes after the 16 enciphered ones count too.
  DesEcbEncrypt(ordered, b.data(), 16, false);
  EXPECT_EQ(ToHex(a), ToHex(b));
  // Without padding a trailing partial block stays as it was.
  auto c = Text(12, 16);
  DesEncryptTableKey(c.data(), 12, 0, &out, 4, 1);
  EXPECT_EQ(out, 12);
  EXPECT_EQ(std::memcmp(c.data() + 8, Text(12, 12).data() + 8, 4), 0);
}

TEST_F(TableCipher, AesPaddingValueIsPadLengthMinusOne) {
  // The pad value is padded - n - 1: n = 4 gets twelve bytes of 11, n = 15 a single 0, and n = 16
  // a whole block of 15. DES differs, as its pad bytes hold the length itself.
  struct {
    size_t n;
    int32_t padded;
    uint8_t padValue;
  } cases[] = {{0, 16, 15}, {4, 16, 11}, {15, 16, 0}, {16, 32, 15}, {63, 64, 0}, {64, 80, 15}};
  for (auto& c : cases) {
    auto buffer = Text(c.n, 96);
    int32_t out = 0;
    // Key id 0 takes the caller's material instead of a table row.
    AesEncryptWithKeyId(buffer.data(), static_cast<int32_t>(c.n), 0, material_, &out, 0, 0);
    ASSERT_EQ(out, c.padded) << c.n;
    EXPECT_EQ(buffer[out], 0xEE) << c.n;
    auto raw = RawAesDecrypt(std::vector<uint8_t>(buffer.begin(), buffer.begin() + out), material_);
    for (size_t i = c.n; i < raw.size(); ++i) EXPECT_EQ(raw[i], c.padValue) << c.n;
    int32_t text = -1;
    AesDecryptWithKeyId(buffer.data(), out, material_, &text, 0, 0);
    EXPECT_EQ(text, static_cast<int32_t>(c.n));
    EXPECT_EQ(std::memcmp(buffer.data(), Text(c.n, c.n).data(), c.n), 0);
    for (int32_t i = text; i < out; ++i) EXPECT_EQ(buffer[i], 0) << "pad cleared, n=" << c.n;
  }
}

TEST_F(TableCipher, CallerMaterialIsUsedAsItIsTableRowsArePermuted) {
  CIPHERKEYMATERIAL m = MakeTestKeyMaterial();
  const uint8_t* row = m.aesKeyMaterialTable[4].material;  // key id 2, model id 1
  uint8_t permuted[20];
  // Row 4 starts with 32 * 4 + 1 = 129, and aesMaterialOrder[0] is 19, so permuted[19] becomes
  // 129.
  for (int i = 0; i < 20; ++i) permuted[m.aesMaterialOrder[i]] = row[i];
  auto byCaller = Text(10, 32), byTable = byCaller, byPermuted = byCaller;
  int32_t out = 0;
  // The same 20 bytes give different cipher texts here, because only the table path reorders them.
  // Handing over the bytes already permuted makes the two paths agree.
  AesEncryptWithKeyId(byCaller.data(), 10, 0, row, &out, 0, 0);
  AesEncryptWithKeyId(byTable.data(), 10, 0, material_, &out, 2, 1);  // caller material ignored
  AesCbcEncryptWithMaterial(byPermuted.data(), 10, 0, permuted, &out);
  EXPECT_NE(ToHex(byCaller), ToHex(byTable));
  EXPECT_EQ(ToHex(byTable), ToHex(byPermuted));
}

TEST_F(TableCipher, NullArgumentsChangeNothing) {
  auto buffer = Text(4, 16);
  int32_t out = 77;
  AesEncryptWithKeyId(buffer.data(), 4, 0, nullptr, &out, 0, 0);
  AesEncryptWithKeyId(nullptr, 4, 0, material_, &out, 0, 0);
  // Null material is refused even for key id 1, although a table row would be used.
  AesDecryptWithKeyId(buffer.data(), 16, nullptr, &out, 1, 0);
  EXPECT_EQ(out, 77);
  AesEncryptWithKeyId(buffer.data(), 4, 0, material_, nullptr, 0, 0);
  EXPECT_EQ(ToHex(buffer), ToHex(Text(4, 16)));
  // DES reports a null buffer differently from AES: enciphering sets the length to 0 rather than
  // leaving it, and deciphering returns -1.
  DesEncryptTableKey(nullptr, 8, 1, &out, 1, 0);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(DesDecryptTableKey(nullptr, 8, 1, 1, 0), -1);
}

// Cipher texts made with the right key but wrong padding, or of impossible
// length: each must fail with the buffer cleared and nothing written beyond it.
TEST_F(TableCipher, DamagedAesCipherTextsFailCleanly) {
  struct Damaged {
    const char* what;
    std::vector<uint8_t> plainBlocks;  // enciphered without padding
    int32_t lengthGiven;               // -1: the cipher length
  };
  auto block = [](uint8_t fill, std::vector<uint8_t> tail) { return EndingIn(16, fill, tail); };
  // In {3, 4, 3, 3} the last byte claims four pad bytes of 3, and one of them is 4. The length
  // cases end in 0, a valid one-byte pad, so only the length can make them fail.
  const Damaged cases[] = {
      {"pad value above 15", block('x', {20}), -1}, {"pad bytes that differ", block('x', {3, 4, 3, 3}), -1},
      {"pad value 0xFF", block(0xFF, {}), -1},      {"length not a multiple of 16", block('x', {0}), 15},
      {"length zero", block('x', {0}), 0},          {"length 17", block('x', {0}), 17},
  };
  for (const Damaged& d : cases) {
    std::vector<uint8_t> buffer(48, 0xEE);
    std::copy(d.plainBlocks.begin(), d.plainBlocks.end(), buffer.begin());
    int32_t cipher = 0;
    AesCbcEncryptWithMaterial(buffer.data(), static_cast<int32_t>(d.plainBlocks.size()), 1, material_, &cipher);
    int32_t given = d.lengthGiven < 0 ? cipher : d.lengthGiven;
    int32_t out = 99;
    AesDecryptWithKeyId(buffer.data(), given, material_, &out, 0, 0);
    EXPECT_EQ(out, 0) << d.what;
    // Clearing covers exactly the length given. For 15, byte 15 is left unchecked, as it holds
    // cipher text outside that length; for 17, byte 16 must be cleared as well and the guard check
    // starts at 17.
    for (int32_t i = 0; i < given; ++i) ASSERT_EQ(buffer[i], 0) << d.what << " byte " << i;
    for (size_t i = std::max<int32_t>(given, cipher); i < buffer.size(); ++i)
      ASSERT_EQ(buffer[i], 0xEE) << d.what << " byte " << i;
  }
}

TEST_F(TableCipher, DamagedDesCipherTextsFailCleanly) {
  struct Damaged {
    const char* what;
    std::vector<uint8_t> plain;  // whole blocks, enciphered without padding
    int32_t lengthGiven;
  };
  auto withTail = [](std::vector<uint8_t> tail) { return EndingIn(8, 'x', tail); };
  // A DES pad value must lie between 1 and 8, which rules out 0 and 9. In {2, 3} the last byte
  // claims three bytes of 3 but a 2 precedes it. {1} is a valid pad, so only the length 7 is at
  // fault.
  const Damaged cases[] = {
      {"pad value 0", withTail({0}), -1},
      {"pad value 9", withTail({9}), -1},
      {"pad bytes that differ", withTail({2, 3}), -1},
      {"length below one block", withTail({1}), 7},
  };
  for (const Damaged& d : cases) {
    std::vector<uint8_t> buffer(24, 0xEE);
    std::copy(d.plain.begin(), d.plain.end(), buffer.begin());
    int32_t cipher = 0;
    DesEncryptTableKey(buffer.data(), static_cast<int32_t>(d.plain.size()), 0, &cipher, 1, 0);
    int32_t given = d.lengthGiven < 0 ? cipher : d.lengthGiven;
    EXPECT_EQ(DesDecryptTableKey(buffer.data(), given, 1, 1, 0), -1) << d.what;
    for (int32_t i = 0; i < given; ++i) ASSERT_EQ(buffer[i], 0) << d.what << " byte " << i;
    for (size_t i = 8; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0xEE) << d.what;
  }
}

}  // namespace
