// SHA-256 (FIPS 180-4). The cipher module hashes the two halves of its key
// material with it to obtain the AES key and initialisation vector.
#pragma once

#include <cstddef>
#include <cstdint>

struct SHA256CTX {
  uint32_t state[8];   // the eight hash words
  uint32_t bitsLow;    // message length in bits, low word
  uint32_t bitsHigh;   // and high word
  uint8_t block[64];   // bytes waiting for a whole block
  uint32_t blockUsed;  // how many of them
};

inline constexpr size_t kSha256DigestSize = 32;

void Sha256Init(SHA256CTX* ctx);
void Sha256Update(SHA256CTX* ctx, const void* data, size_t length);
// Processes one 64-byte block into the hash words.
void Sha256Transform(uint32_t state[8], const uint8_t block[64]);
// Writes the digest big-endian and wipes the context.
void Sha256Final(SHA256CTX* ctx, uint8_t digest[kSha256DigestSize]);
void Sha256Digest(const void* data, size_t length, uint8_t digest[kSha256DigestSize]);
