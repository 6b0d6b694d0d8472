// AES as FIPS 197 defines it, with the usual round tables (S-box combined
// with MixColumns) built at compile time from the field arithmetic.
#include "common/cipher/aes.h"

#include <windows.h>

#include <cstring>

namespace {

// Multiplies by two in the AES byte field: when bit 7 is shifted out, XOR with 0x1B folds it back
// into eight bits. 0x57 gives 0xAE, and 0x80 gives 0x1B.
constexpr uint8_t Times2(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0)); }

// Shift-and-add multiplication in which addition is XOR, so nothing carries. Multiply(0x57, 3)
// takes 0x57, doubles it to 0xAE and XORs the two to 0xF9.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  for (; b != 0; b >>= 1, a = Times2(a))
    if (b & 1) product ^= a;
  return product;
}

struct SBoxes {
  uint8_t forward[256];
  uint8_t inverse[256];
};

constexpr SBoxes MakeSBoxes() {
  SBoxes s{};
  for (int x = 0; x < 256; ++x) {
    uint8_t inverse = 0;
    // Finds the field inverse by trying every candidate, which is affordable because this runs at
    // compile time. Zero has no inverse and keeps 0.
    for (int y = 1; x != 0 && y < 256; ++y)
      if (Multiply(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) == 1) inverse = static_cast<uint8_t>(y);
    uint8_t b = inverse, r = inverse;
    // XORs the inverse with its rotations by one to four bits. For x = 1 this gives 0x1F, and the
    // constant below turns it into 0x7C.
    for (int i = 0; i < 4; ++i) {
      b = static_cast<uint8_t>((b << 1) | (b >> 7));
      r ^= b;
    }
    r ^= 0x63;
    s.forward[x] = r;
    // The forward box is a permutation, so this fills each inverse slot exactly once.
    s.inverse[r] = static_cast<uint8_t>(x);
  }
  return s;
}

constexpr SBoxes kSBoxes = MakeSBoxes();

constexpr uint32_t Word(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return (uint32_t{a} << 24) | (uint32_t{b} << 16) | (uint32_t{c} << 8) | d;
}

// A rotation by zero is handled apart, because shifting a 32-bit value by 32 is undefined and
// would not compile in a constant expression.
constexpr uint32_t Rotr8(uint32_t x, int n) { return n == 0 ? x : (x >> (8 * n)) | (x << (32 - 8 * n)); }

struct RoundTables {
  uint32_t enc[4][256];
  uint32_t dec[4][256];
};

constexpr RoundTables MakeRoundTables() {
  RoundTables t{};
  for (int x = 0; x < 256; ++x) {
    uint8_t s = kSBoxes.forward[x], si = kSBoxes.inverse[x];
    // One S-box output times its MixColumns column. For x = 0, s is 0x63 and the word is
    // 0xC66363A5.
    uint32_t e = Word(Multiply(s, 2), s, s, Multiply(s, 3));
    uint32_t d = Word(Multiply(si, 14), Multiply(si, 9), Multiply(si, 13), Multiply(si, 11));
    for (int r = 0; r < 4; ++r) {
      // Table r serves the byte in row r, whose MixColumns column is the first one rotated down by
      // r bytes.
      t.enc[r][x] = Rotr8(e, r);
      t.dec[r][x] = Rotr8(d, r);
    }
  }
  return t;
}

constexpr RoundTables kTables = MakeRoundTables();

uint32_t Load(const uint8_t* p) { return Word(p[0], p[1], p[2], p[3]); }

void Store(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

// Byte 0 is the most significant, matching the order in which Load and Word pack a column.
uint8_t Byte(uint32_t w, int i) { return static_cast<uint8_t>(w >> (24 - 8 * i)); }

uint32_t SubWord(uint32_t w) {
  return Word(kSBoxes.forward[Byte(w, 0)], kSBoxes.forward[Byte(w, 1)], kSBoxes.forward[Byte(w, 2)],
              kSBoxes.forward[Byte(w, 3)]);
}

// One full round over the state words; `inverse` selects the decipher tables
// and the inverse ShiftRows column order.
void Round(const uint32_t (&table)[4][256], const uint32_t s[4], uint32_t t[4], const uint32_t* roundKey,
           bool inverse) {
  for (int c = 0; c < 4; ++c) {
    // Row r comes from column c + r when enciphering and c - r when deciphering. For c = 0 that is
    // columns 0, 1, 2, 3 or 0, 3, 2, 1; row 2 is the same either way.
    int c1 = inverse ? (c + 3) & 3 : (c + 1) & 3;
    int c3 = inverse ? (c + 1) & 3 : (c + 3) & 3;
    t[c] = table[0][Byte(s[c], 0)] ^ table[1][Byte(s[c1], 1)] ^ table[2][Byte(s[(c + 2) & 3], 2)] ^
           table[3][Byte(s[c3], 3)] ^ roundKey[c];
  }
}

// The final round has no MixColumns, so it uses the plain S-box instead of the combined tables.
void LastRound(const uint8_t (&box)[256], const uint32_t s[4], uint8_t* out, const uint32_t* roundKey, bool inverse) {
  for (int c = 0; c < 4; ++c) {
    int c1 = inverse ? (c + 3) & 3 : (c + 1) & 3;
    int c3 = inverse ? (c + 1) & 3 : (c + 3) & 3;
    Store(
        out + 4 * c,
        Word(box[Byte(s[c], 0)], box[Byte(s[c1], 1)], box[Byte(s[(c + 2) & 3], 2)], box[Byte(s[c3], 3)]) ^ roundKey[c]);
  }
}

// Serves both directions, which works only if the schedule fits the flag: straight from
// AesSetEncryptKey for false, converted by AesSetDecryptKey for true. The input is loaded
// completely before any output is written, so `in` and `out` may be the same block.
void CryptBlock(const AESSCHEDULE* schedule, const uint8_t* in, uint8_t* out, bool inverse) {
  const uint32_t* rk = schedule->roundKeys;
  const auto& table = inverse ? kTables.dec : kTables.enc;
  uint32_t s[4], t[4];
  for (int c = 0; c < 4; ++c) s[c] = Load(in + 4 * c) ^ rk[c];
  for (int round = 1; round < schedule->rounds; ++round) {
    Round(table, s, t, rk + 4 * round, inverse);
    // Round reads each old column several times, so its result goes to t and is copied back only
    // when complete.
    std::memcpy(s, t, sizeof s);
  }
  LastRound(inverse ? kSBoxes.inverse : kSBoxes.forward, s, out, rk + 4 * schedule->rounds, inverse);
  // Unlike a plain memset of a dying local, SecureZeroMemory is not optimised away.
  SecureZeroMemory(s, sizeof s);
  SecureZeroMemory(t, sizeof t);
}

}  // namespace

int AesSetEncryptKey(AESSCHEDULE* schedule, const uint8_t* key, size_t keyBytes) {
  if (keyBytes != 16 && keyBytes != 24 && keyBytes != 32) return 1;
  int nk = static_cast<int>(keyBytes / 4);
  schedule->keyWords = nk;
  // A 32-byte key gives 8 key words and 14 rounds, hence 4 * 15 = 60 words, which fills roundKeys
  // exactly.
  schedule->rounds = nk + 6;
  uint32_t* w = schedule->roundKeys;
  for (int i = 0; i < nk; ++i) w[i] = Load(key + 4 * i);
  uint8_t rcon = 1;
  for (int i = nk; i < 4 * (schedule->rounds + 1); ++i) {
    uint32_t temp = w[i - 1];
    if (i % nk == 0) {
      // Rotates the word left by one byte, substitutes it and XORs the round constant into the top
      // byte. Doubling in the field takes the constant from 0x80 to 0x1B; a 16-byte key ends at
      // 0x36.
      temp = SubWord((temp << 8) | (temp >> 24)) ^ (uint32_t{rcon} << 24);
      rcon = Times2(rcon);
    } else if (nk > 6 && i % nk == 4) {
      // Only 32-byte keys get here, for the extra substitution halfway through each group of eight
      // words.
      temp = SubWord(temp);
    }
    w[i] = w[i - nk] ^ temp;
  }
  return 0;
}

// Works in place on a schedule that AesSetEncryptKey has just filled. Calling it twice does not
// restore the enciphering schedule, because InvMixColumns is not its own inverse.
void AesSetDecryptKey(AESSCHEDULE* schedule) {
  uint32_t* w = schedule->roundKeys;
  int rounds = schedule->rounds;
  // Round keys in reverse order of use, four words at a time.
  for (int i = 0, j = 4 * rounds; i < j; i += 4, j -= 4)
    for (int k = 0; k < 4; ++k) {
      uint32_t x = w[i + k];
      w[i + k] = w[j + k];
      w[j + k] = x;
    }
  // InvMixColumns on every round key but the first and the last; the decipher
  // table carries the inverse S-box, so feed it S-box outputs.
  for (int i = 4; i < 4 * rounds; ++i) {
    uint32_t x = w[i];
    // The inverse S-box inside the table cancels the forward one, leaving InvMixColumns alone.
    w[i] = kTables.dec[0][kSBoxes.forward[Byte(x, 0)]] ^ kTables.dec[1][kSBoxes.forward[Byte(x, 1)]] ^
           kTables.dec[2][kSBoxes.forward[Byte(x, 2)]] ^ kTables.dec[3][kSBoxes.forward[Byte(x, 3)]];
  }
}

void AesEncryptBlock(const AESSCHEDULE* schedule, const uint8_t in[kAesBlockSize], uint8_t out[kAesBlockSize]) {
  CryptBlock(schedule, in, out, false);
}

void AesDecryptBlock(const AESSCHEDULE* schedule, const uint8_t in[kAesBlockSize], uint8_t out[kAesBlockSize]) {
  CryptBlock(schedule, in, out, true);
}

// Bytes after the last whole block are neither read nor written. Since chain is updated after each
// block, a long message can be passed in several calls of whole blocks.
void AesCbcEncrypt(const AESSCHEDULE* schedule, uint8_t* out, const uint8_t* in, size_t length,
                   uint8_t chain[kAesBlockSize], AesBlockOperation encryptBlock) {
  uint8_t block[kAesBlockSize];
  for (size_t at = 0; at + kAesBlockSize <= length; at += kAesBlockSize) {
    for (size_t i = 0; i < kAesBlockSize; ++i) block[i] = in[at + i] ^ chain[i];
    encryptBlock(schedule, block, out + at);
    std::memcpy(chain, out + at, kAesBlockSize);
  }
  SecureZeroMemory(block, sizeof block);
}

void AesCbcDecrypt(const AESSCHEDULE* schedule, uint8_t* out, const uint8_t* in, size_t length,
                   uint8_t chain[kAesBlockSize], AesBlockOperation decryptBlock) {
  uint8_t cipher[kAesBlockSize], plain[kAesBlockSize];
  for (size_t at = 0; at + kAesBlockSize <= length; at += kAesBlockSize) {
    // The cipher block is saved first, because with `out` equal to `in` the plain text overwrites
    // it before it is needed as the next chain value.
    std::memcpy(cipher, in + at, kAesBlockSize);
    decryptBlock(schedule, cipher, plain);
    for (size_t i = 0; i < kAesBlockSize; ++i) out[at + i] = plain[i] ^ chain[i];
    std::memcpy(chain, cipher, kAesBlockSize);
  }
  SecureZeroMemory(plain, sizeof plain);
}
