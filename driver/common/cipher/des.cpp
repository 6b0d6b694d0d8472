// DES as FIPS 46-3 defines it. The bit permutations of the standard are
// turned into byte lookup tables at compile time; bits are numbered from 1 at
// the most significant bit of the first byte, as in the standard.
#include "common/cipher/des.h"

#include <windows.h>

#include <array>
#include <cstring>

namespace {

// Each entry names the input bit that supplies the output bit at its position: 58 comes first, so
// output bit 1 is input bit 58.
constexpr uint8_t kInitialPermutation[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                                             62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                                             57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                                             61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

// Inverse of kInitialPermutation: that table puts input bit 1 at position 40, and here entry 1 is
// 40.
constexpr uint8_t kFinalPermutation[64] = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                                           38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                                           36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                                           34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};

// Widens 32 bits to 48 by repeating bits at the edges, so neighbouring six-bit groups overlap. The
// first group is bits 32, 1, 2, 3, 4, 5.
constexpr uint8_t kExpansion[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                                    12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                                    22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};

constexpr uint8_t kRoundPermutation[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                           2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

// Picks 56 of the 64 key bits. Multiples of 8, the parity bits, are absent. The first 28 entries
// form the c half, the last 28 the d half.
constexpr uint8_t kKeyChoice1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                                     35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                                     46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

// The first 24 entries draw only on c (bits 1 to 28) and the rest only on d (bits 29 to 56).
constexpr uint8_t kKeyChoice2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                     26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                     51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// The shifts add up to 28, so c and d are back at their starting values after the sixteenth round.
constexpr uint8_t kKeyShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// Each box is four rows of 16 values laid end to end, so an entry is found at row * 16 + column.
constexpr uint8_t kDesSBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8, 14, 6,  11, 3,  4, 9, 7, 2,  13, 12, 0, 5, 10, 3,  13, 4,  7, 15, 2,  8, 14, 12, 0, 1, 10, 6, 9, 11, 5,
     0,  14, 7, 11, 10, 4,  13, 1, 5, 8, 12, 6,  9,  3, 2, 15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6, 7, 12, 0, 5, 14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0, 8, 13, 3,  12, 9, 7, 5, 10, 6, 1, 13, 0,  11, 7, 4, 9, 1,  10, 14, 3, 5, 12, 2,  15, 8, 6,
     1, 4,  11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5,  9, 2, 6,  11, 13, 8, 1, 4, 10, 7,  9,  5, 0, 15, 14, 2,  3, 12},
    {13, 2, 8, 4, 6,  15, 11, 1, 10, 9,  3,  14, 5, 0, 12, 7, 1, 15, 13, 8, 10, 3, 7,  4,  12, 5, 6, 11, 0, 14, 9, 2, 7,
     11, 4, 1, 9, 12, 14, 2,  0, 6,  10, 13, 15, 3, 5, 8,  2, 1, 14, 7,  4, 10, 8, 13, 15, 12, 9, 0, 3,  5, 6,  11}};

// Output bit j (MSB first) of an n-bit result is input bit table[j] of an
// inWidth-bit value.
constexpr uint64_t Permute(uint64_t in, const uint8_t* table, int n, int inWidth) {
  uint64_t out = 0;
  // Bit 1 is the most significant, so it is reached by shifting right by inWidth - 1, and bit
  // inWidth by shifting by 0.
  for (int j = 0; j < n; ++j) out = (out << 1) | ((in >> (inWidth - table[j])) & 1);
  return out;
}

// A permutation as one lookup per input byte.
template <int InBytes>
struct ByteTables {
  uint64_t entry[InBytes][256];
};

// Permuting a value equals permuting each of its bytes alone and joining the results with OR, so
// 256 precomputed entries per byte position are enough.
template <int InBytes>
constexpr ByteTables<InBytes> MakeByteTables(const uint8_t* table, int n) {
  ByteTables<InBytes> t{};
  for (int b = 0; b < InBytes; ++b)
    for (int v = 0; v < 256; ++v)
      t.entry[b][v] = Permute(uint64_t(v) << (8 * (InBytes - 1 - b)), table, n, 8 * InBytes);
  return t;
}

// InBytes must be the width the table was built for; byte 0 is the most significant one, as in
// MakeByteTables.
template <int InBytes>
uint64_t Apply(const ByteTables<InBytes>& t, uint64_t in) {
  uint64_t out = 0;
  for (int b = 0; b < InBytes; ++b) out |= t.entry[b][(in >> (8 * (InBytes - 1 - b))) & 0xFF];
  return out;
}

// S-box i followed by the round permutation, for every 6-bit input.
struct SpTables {
  uint32_t entry[8][64];
};

constexpr SpTables MakeSpTables() {
  SpTables t{};
  for (int i = 0; i < 8; ++i)
    for (int v = 0; v < 64; ++v) {
      // The outer two bits choose the row and the middle four the column. For v = 27 (011011) the
      // row is 1 and the column 13, so the first box yields entry 29, which is 5.
      int row = ((v >> 4) & 2) | (v & 1);
      int column = (v >> 1) & 15;
      // Puts the box's four output bits in nibble i, counted from the top, where the round
      // permutation expects them.
      uint64_t s = uint64_t(kDesSBoxes[i][row * 16 + column]) << (28 - 4 * i);
      t.entry[i][v] = static_cast<uint32_t>(Permute(s, kRoundPermutation, 32, 32));
    }
  return t;
}

constexpr auto kIpTables = MakeByteTables<8>(kInitialPermutation, 64);
constexpr auto kFpTables = MakeByteTables<8>(kFinalPermutation, 64);
constexpr auto kExpansionTables = MakeByteTables<4>(kExpansion, 48);
constexpr SpTables kSpTables = MakeSpTables();

// Expands the half block, mixes in the round key and looks up eight six-bit groups, the top one
// first. OR is enough to join them, because each box's four bits land in places of their own after
// the permutation.
uint32_t RoundFunction(uint32_t r, uint64_t roundKey) {
  uint64_t e = Apply(kExpansionTables, r) ^ roundKey;
  uint32_t out = 0;
  for (int i = 0; i < 8; ++i) out |= kSpTables.entry[i][(e >> (42 - 6 * i)) & 63];
  return out;
}

// Loads the first byte into the top bits, so that bit 1 of the permutation tables is its most
// significant bit.
uint64_t LoadBlock(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
  return v;
}

void StoreBlock(uint8_t* p, uint64_t v) {
  for (int i = 7; i >= 0; --i, v >>= 8) p[i] = static_cast<uint8_t>(v);
}

// Splits each key byte into its high and low nibble, the order DesSetKey takes, and wipes that
// copy of the key afterwards.
void ScheduleFromKey(DESSCHEDULE* schedule, const uint8_t key[8], int encipher) {
  uint8_t nibbles[16];
  for (int i = 0; i < 8; ++i) {
    nibbles[2 * i] = key[i] >> 4;
    nibbles[2 * i + 1] = key[i] & 15;
  }
  DesSetKey(schedule, nibbles, encipher);
  SecureZeroMemory(nibbles, sizeof nibbles);
}

}  // namespace

void DesSetKey(DESSCHEDULE* schedule, const uint8_t nibbles[16], int encipher) {
  uint64_t key = 0;
  // Only the low four bits of each entry count, so stray high bits cannot spill into neighbouring
  // nibbles.
  for (int i = 0; i < 16; ++i) key = (key << 4) | (nibbles[i] & 15);
  uint64_t cd = Permute(key, kKeyChoice1, 56, 64);
  uint32_t c = static_cast<uint32_t>(cd >> 28), d = static_cast<uint32_t>(cd & 0x0FFFFFFF);
  constexpr uint32_t kMask28 = 0x0FFFFFFF;
  for (int round = 0; round < 16; ++round) {
    int s = kKeyShifts[round];
    // Rotates within 28 bits: the bits pushed out at the top re-enter at the bottom, and the mask
    // drops their old copies.
    c = ((c << s) | (c >> (28 - s))) & kMask28;
    d = ((d << s) | (d >> (28 - s))) & kMask28;
    uint64_t k = Permute((uint64_t{c} << 28) | d, kKeyChoice2, 48, 56);
    // Deciphering uses the same round keys backwards, so storing them reversed lets DesCryptBlock
    // run one loop for both directions. Any value of `encipher` other than 1 selects the
    // deciphering order.
    schedule->roundKeys[encipher == 1 ? round : 15 - round] = k;
  }
  key = cd = 0;
}

void DesCryptBlock(const DESSCHEDULE* schedule, uint8_t block[kDesBlockSize]) {
  uint64_t v = Apply(kIpTables, LoadBlock(block));
  uint32_t l = static_cast<uint32_t>(v >> 32), r = static_cast<uint32_t>(v);
  for (int round = 0; round < 16; ++round) {
    // The new right half needs the old left half, so it is computed before l is overwritten.
    uint32_t next = l ^ RoundFunction(r, schedule->roundKeys[round]);
    l = r;
    r = next;
  }
  // The halves are joined with r on top, which undoes the swap of the last round. Without this,
  // running the rounds with reversed keys would not restore the block.
  StoreBlock(block, Apply(kFpTables, (uint64_t{r} << 32) | l));
}

size_t DesEcbEncrypt(const uint8_t key[8], uint8_t* buffer, size_t length, bool pad) {
  DESSCHEDULE schedule;
  ScheduleFromKey(&schedule, key, 1);
  size_t whole = length / kDesBlockSize * kDesBlockSize;
  for (size_t at = 0; at < whole; at += kDesBlockSize) DesCryptBlock(&schedule, buffer + at);
  size_t out = length;
  if (pad) {
    // For 13 bytes, p is 3: bytes 13 to 15 are filled and the block at 8 is enciphered, giving 16.
    // For 16 bytes, p is 8 and a full block is added, giving 24, so padding is present for every
    // length.
    size_t p = kDesBlockSize - length % kDesBlockSize;
    std::memset(buffer + length, static_cast<int>(p), p);
    DesCryptBlock(&schedule, buffer + whole);
    out = whole + kDesBlockSize;
  }
  SecureZeroMemory(&schedule, sizeof schedule);
  return out;
}

ptrdiff_t DesEcbDecrypt(const uint8_t key[8], uint8_t* buffer, size_t length, bool unpad) {
  // Past this check at least one whole block exists, which the read of buffer[whole - 1] below
  // relies on.
  if (length < kDesBlockSize) {
    if (length > 0) SecureZeroMemory(buffer, length);
    return -1;
  }
  DESSCHEDULE schedule;
  ScheduleFromKey(&schedule, key, 0);
  size_t whole = length / kDesBlockSize * kDesBlockSize;
  for (size_t at = 0; at < whole; at += kDesBlockSize) DesCryptBlock(&schedule, buffer + at);
  SecureZeroMemory(&schedule, sizeof schedule);
  // Without unpadding the given length is returned unchanged, including a trailing partial block
  // that was not deciphered.
  if (!unpad) return static_cast<ptrdiff_t>(length);
  uint8_t p = buffer[whole - 1];
  bool valid = p >= 1 && p <= kDesBlockSize;
  // The range check on p comes first and keeps whole - i inside the last block. With whole = 16
  // and p = 3, bytes 15, 14 and 13 are compared and the result is 13.
  for (size_t i = 1; valid && i <= p; ++i) valid = buffer[whole - i] == p;
  if (!valid) {
    SecureZeroMemory(buffer, length);
    return -1;
  }
  // As p is at least 1, the text is followed by at least one zero byte within the buffer.
  std::memset(buffer + whole - p, 0, p);
  return static_cast<ptrdiff_t>(whole - p);
}
