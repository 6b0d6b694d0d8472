// SHA-256 as FIPS 180-4 defines it, for messages of any length.
#include "common/cipher/sha256.h"

#include <windows.h>

#include <cstring>

namespace {

// One word per round, used in this order by Sha256Transform. A changed value alters the digests
// and with them the AES keys derived from them.
constexpr uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr uint32_t kInitialState[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// n must lie in 1..31, as a shift by 32 is undefined for a 32-bit value. The amounts used here run
// from 2 to 25.
constexpr uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Built byte by byte, so it depends on neither the host's byte order nor the alignment of p: 01 02
// 03 04 gives 0x01020304.
uint32_t LoadBigEndian(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

void StoreBigEndian(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

// The count is widened to 64 bits before the shift, so its top bits survive where size_t has 32.
// The sum carries between the words: low word 0xFFFFFFF8 plus one byte gives low 0 and high plus
// 1.
void AddBits(SHA256CTX* ctx, size_t bytes) {
  uint64_t bits = (uint64_t{ctx->bitsHigh} << 32 | ctx->bitsLow) + (uint64_t{bytes} << 3);
  ctx->bitsLow = static_cast<uint32_t>(bits);
  ctx->bitsHigh = static_cast<uint32_t>(bits >> 32);
}

}  // namespace

void Sha256Init(SHA256CTX* ctx) {
  std::memcpy(ctx->state, kInitialState, sizeof kInitialState);
  ctx->bitsLow = ctx->bitsHigh = 0;
  // The block itself needs no clearing, as blockUsed marks how much of it counts.
  ctx->blockUsed = 0;
}

void Sha256Transform(uint32_t state[8], const uint8_t block[64]) {
  uint32_t w[64];
  for (int t = 0; t < 16; ++t) w[t] = LoadBigEndian(block + 4 * t);
  // Each later word depends only on earlier ones, so one forward pass suffices; w[16] is made from
  // w[14], w[9], w[1] and w[0].
  for (int t = 16; t < 64; ++t) {
    uint32_t s0 = Rotr(w[t - 15], 7) ^ Rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
    uint32_t s1 = Rotr(w[t - 2], 17) ^ Rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
    w[t] = w[t - 16] + s0 + w[t - 7] + s1;
  }
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
  for (int t = 0; t < 64; ++t) {
    uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRoundConstants[t] + w[t];
    uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    // The variables move down one place starting from h, so each takes its neighbour's old value.
    // t1 and t2 must be computed before this, and e must take d before d is replaced.
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  // Added to the old state rather than stored over it, which chains each block to those before it.
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
  state[5] += f;
  state[6] += g;
  state[7] += h;
  // The schedule begins with the block's own bytes, which may be key material.
  SecureZeroMemory(w, sizeof w);
}

// Tops up a partly filled block, hashes whole blocks straight from the input and keeps the rest.
// With 60 bytes waiting and 100 arriving, 4 complete the block, 64 are hashed directly and 32 are
// left waiting.
void Sha256Update(SHA256CTX* ctx, const void* data, size_t length) {
  const auto* in = static_cast<const uint8_t*>(data);
  // Counted first, because `length` is reduced below.
  AddBits(ctx, length);
  if (ctx->blockUsed > 0) {
    size_t take = 64 - ctx->blockUsed;
    if (take > length) take = length;
    std::memcpy(ctx->block + ctx->blockUsed, in, take);
    ctx->blockUsed += static_cast<uint32_t>(take);
    in += take;
    length -= take;
    // Still short of a block: going on would copy to the block's start and reset blockUsed, losing
    // the waiting bytes.
    if (ctx->blockUsed < 64) return;
    Sha256Transform(ctx->state, ctx->block);
    ctx->blockUsed = 0;
  }
  for (; length >= 64; in += 64, length -= 64) Sha256Transform(ctx->state, in);
  std::memcpy(ctx->block, in, length);
  ctx->blockUsed = static_cast<uint32_t>(length);
}

void Sha256Final(SHA256CTX* ctx, uint8_t digest[kSha256DigestSize]) {
  uint32_t high = ctx->bitsHigh, low = ctx->bitsLow;
  uint8_t* block = ctx->block;
  uint32_t used = ctx->blockUsed;
  // There is always room for this byte, as Sha256Update leaves at most 63 waiting.
  block[used++] = 0x80;
  // The last 8 bytes are reserved for the bit length. 55 waiting bytes make `used` 56 and still
  // fit; 56 make it 57, so this block is zero-filled and hashed, and the length goes into another.
  if (used > 56) {
    std::memset(block + used, 0, 64 - used);
    Sha256Transform(ctx->state, block);
    used = 0;
  }
  std::memset(block + used, 0, 56 - used);
  StoreBigEndian(block + 56, high);
  StoreBigEndian(block + 60, low);
  Sha256Transform(ctx->state, block);
  for (int i = 0; i < 8; ++i) StoreBigEndian(digest + 4 * i, ctx->state[i]);
  // The context can't be continued after this; a new message needs Sha256Init first.
  SecureZeroMemory(ctx, sizeof *ctx);
}

void Sha256Digest(const void* data, size_t length, uint8_t digest[kSha256DigestSize]) {
  SHA256CTX ctx;
  Sha256Init(&ctx);
  Sha256Update(&ctx, data, length);
  Sha256Final(&ctx, digest);
}
