// The primitives against the published known-answer vectors: FIPS 180-4
// examples, FIPS 197 Appendix C.3, the CBC-AES256 example of SP 800-38A and
// classic DES validation vectors.
#include <gtest/gtest.h>

#include <string>

#include "common/cipher/aes.h"
#include "common/cipher/des.h"
#include "common/cipher/sha256.h"
#include "hex.h"

namespace {

// Runs the cipher primitives over fixed keys and messages and compares the results as hex text.
// SHA-256 is fed in one call and in two pieces, AES goes through single blocks, key expansion and
// CBC, and DES through single blocks and ECB. An AES schedule is expanded for encryption first and
// then converted for decryption, while the DES test sets its key again for the other direction.
struct ShaCase {
  std::string message;
  size_t repeat;
  const char* digest;
};

TEST(Sha256, PublishedDigests) {
  const ShaCase cases[] = {
      {"abc", 1, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"", 1, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 1,
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"a", 1000000, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const ShaCase& c : cases) {
    std::string message;
    // The repeat count builds the message of a million letters from a one-letter table entry.
    for (size_t i = 0; i < c.repeat; ++i) message += c.message;
    uint8_t digest[kSha256DigestSize];
    Sha256Digest(message.data(), message.size(), digest);
    EXPECT_EQ(ToHex(digest, sizeof digest), c.digest) << c.message.substr(0, 10);
  }
}

TEST(Sha256, PiecewiseUpdatesEqualOneCall) {
  std::string message(200, 'x');
  // Multiplying by 7 gives 200 different byte values modulo 256, so a byte lost or moved between
  // the two updates changes the digest.
  for (size_t i = 0; i < message.size(); ++i) message[i] = static_cast<char>(i * 7);
  uint8_t whole[kSha256DigestSize], pieces[kSha256DigestSize];
  Sha256Digest(message.data(), message.size(), whole);
  // The splits leave a partial block, a full 64-byte block, or a block and one byte behind the
  // first update; 199 leaves a single byte for the second.
  for (size_t split : {1u, 55u, 56u, 63u, 64u, 65u, 199u}) {
    SHA256CTX ctx;
    Sha256Init(&ctx);
    Sha256Update(&ctx, message.data(), split);
    Sha256Update(&ctx, message.data() + split, message.size() - split);
    Sha256Final(&ctx, pieces);
    EXPECT_EQ(ToHex(pieces, 32), ToHex(whole, 32)) << split;
  }
}

TEST(Aes, Fips197AppendixC3) {
  auto key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  auto plain = FromHex("00112233445566778899aabbccddeeff");
  AESSCHEDULE schedule;
  ASSERT_EQ(AesSetEncryptKey(&schedule, key.data(), key.size()), 0);
  // A 32-byte key is 8 words of 4 bytes and takes 14 rounds.
  EXPECT_EQ(schedule.rounds, 14);
  EXPECT_EQ(schedule.keyWords, 8);
  uint8_t out[16], back[16];
  AesEncryptBlock(&schedule, plain.data(), out);
  EXPECT_EQ(ToHex(out, 16), "8ea2b7ca516745bfeafc49904b496089");
  // This converts the expanded schedule in place, so it comes after AesSetEncryptKey and after the
  // last encryption with that schedule.
  AesSetDecryptKey(&schedule);
  AesDecryptBlock(&schedule, out, back);
  EXPECT_EQ(ToHex(back, 16), ToHex(plain));
}

TEST(Aes, Fips197AppendixA3KeyExpansion) {
  auto key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  AESSCHEDULE schedule;
  ASSERT_EQ(AesSetEncryptKey(&schedule, key.data(), key.size()), 0);
  // The key itself fills words 0 to 7, so word 8 is the first derived one. Word 59 is the last: 14
  // rounds need 15 round keys of 4 words, 60 in all.
  EXPECT_EQ(schedule.roundKeys[8], 0x9ba35411u);
  EXPECT_EQ(schedule.roundKeys[59], 0x706c631eu);
}

TEST(Aes, Sp800_38aCbcAes256) {
  auto key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
  auto plain = FromHex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const char* cipher =
      "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
      "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
  AESSCHEDULE schedule;
  ASSERT_EQ(AesSetEncryptKey(&schedule, key.data(), key.size()), 0);
  std::vector<uint8_t> buffer = plain;
  uint8_t chain[16];
  std::copy(iv.begin(), iv.end(), chain);
  // Input and output are the same buffer, so this also covers encryption in place.
  AesCbcEncrypt(&schedule, buffer.data(), buffer.data(), buffer.size(), chain, AesEncryptBlock);
  EXPECT_EQ(ToHex(buffer), cipher);
  // The call leaves the last cipher block in chain, ready for a following call.
  EXPECT_EQ(ToHex(chain, 16), "b2eb05e2c39be9fcda6c19078c6a9d1b");
  AesSetDecryptKey(&schedule);
  // Encryption has overwritten chain, so the IV must be copied in again before decrypting.
  std::copy(iv.begin(), iv.end(), chain);
  AesCbcDecrypt(&schedule, buffer.data(), buffer.data(), buffer.size(), chain, AesDecryptBlock);
  EXPECT_EQ(ToHex(buffer), ToHex(plain));
}

TEST(Aes, OtherKeyLengthsAndBadLength) {
  // FIPS 197 C.1 and C.2.
  auto plain = FromHex("00112233445566778899aabbccddeeff");
  struct {
    const char* key;
    const char* cipher;
  } cases[] = {{"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
               {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"}};
  for (auto& c : cases) {
    auto key = FromHex(c.key);
    AESSCHEDULE schedule;
    ASSERT_EQ(AesSetEncryptKey(&schedule, key.data(), key.size()), 0);
    uint8_t out[16];
    AesEncryptBlock(&schedule, plain.data(), out);
    EXPECT_EQ(ToHex(out, 16), c.cipher);
  }
  // The schedule starts zeroed so that the check below can show that a refused key length leaves
  // rounds at 0.
  AESSCHEDULE schedule{};
  uint8_t key[20] = {};
  // Twenty bytes is no AES key length; the result is 1, where success gives 0.
  EXPECT_EQ(AesSetEncryptKey(&schedule, key, sizeof key), 1);
  EXPECT_EQ(schedule.rounds, 0);
}

struct DesCase {
  const char* key;
  const char* plain;
  const char* cipher;
};

TEST(Des, ValidationVectors) {
  const DesCase cases[] = {
      {"133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
      {"0e329232ea6d0d73", "8787878787878787", "0000000000000000"},
      {"0101010101010101", "8000000000000000", "95f8a5e5dd31d900"},  // variable plaintext, round 1
      {"8001010101010101", "0000000000000000", "95a8d72813daa94d"},  // variable key, round 1
      {"1046913489980131", "0000000000000000", "88d55e54f54c97b4"},  // permutation operation
      {"7ca110454a1a6e57", "01a1d6d039776742", "690f5b0d9a26939b"},  // substitution table
  };
  for (const DesCase& c : cases) {
    auto key = FromHex(c.key);
    // DesSetKey takes the key as 16 half bytes, high half first: 0x13 becomes 1, 3.
    uint8_t nibbles[16];
    for (int i = 0; i < 8; ++i) {
      nibbles[2 * i] = key[i] >> 4;
      nibbles[2 * i + 1] = key[i] & 15;
    }
    auto block = FromHex(c.plain);
    DESSCHEDULE schedule;
    // The last argument sets the direction, 1 to encrypt and 0 to decrypt. DesCryptBlock has no
    // direction of its own and works in place, so the second pass starts from the cipher block.
    DesSetKey(&schedule, nibbles, 1);
    DesCryptBlock(&schedule, block.data());
    EXPECT_EQ(ToHex(block), c.cipher) << c.key;
    DesSetKey(&schedule, nibbles, 0);
    DesCryptBlock(&schedule, block.data());
    EXPECT_EQ(ToHex(block), c.plain) << c.key;
  }
}

TEST(Des, ParityBitsPlayNoPart) {
  auto block = FromHex("0123456789abcdef");
  // The two keys differ only in the lowest bit of some bytes, such as 0x13 and 0x12; DES ignores
  // that bit.
  auto withParity = FromHex("133457799bbcdff1"), without = FromHex("123456789abcdef0");
  uint8_t a[8], b[8];
  std::copy(block.begin(), block.end(), a);
  std::copy(block.begin(), block.end(), b);
  // Unlike DesSetKey, this call takes the 8 key bytes whole.
  DesEcbEncrypt(withParity.data(), a, 8, false);
  DesEcbEncrypt(without.data(), b, 8, false);
  EXPECT_EQ(ToHex(a, 8), ToHex(b, 8));
}

}  // namespace
