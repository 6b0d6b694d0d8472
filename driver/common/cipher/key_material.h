// The cipher module's key material: the DES key table, the AES key-material
// table, their two byte orders and the default passphrase. It is a setting
// of the model, read from the device data at load and installed once per
// library; every library is given the same values, so what one enciphers
// another deciphers. Until it is installed every keyed operation fails.
#pragma once

#include <cstdint>

inline constexpr int kDesKeyRows = 24;
inline constexpr int kAesKeyRows = 18;
inline constexpr int kAesMaterialSize = 20;
inline constexpr int kPassphraseDigits = 20;
inline constexpr int32_t kFallbackKeyId = -1;

struct DESKEYROW {
  int32_t keyId;
  int32_t modelId;
  uint8_t key[8];
};

struct AESKEYROW {
  int32_t keyId;
  int32_t modelId;
  uint8_t material[kAesMaterialSize];
};

struct CIPHERKEYMATERIAL {
  DESKEYROW desKeyTable[kDesKeyRows];
  AESKEYROW aesKeyMaterialTable[kAesKeyRows];
  uint8_t desKeyOrder[8];                      // byte i of a key goes to position desKeyOrder[i]
  uint8_t aesMaterialOrder[kAesMaterialSize];  // byte i of a row goes to position aesMaterialOrder[i]
  char defaultPassphrase[kPassphraseDigits];   // ASCII decimal digits, no terminator
};

// Tables whose last row (and only it) has key id -1, permutations that hold
// every position once, and a passphrase of decimal digits.
bool IsValidCipherKeyMaterial(const CIPHERKEYMATERIAL& material);
// Installs a copy for this library; false (nothing changed) for invalid material.
bool InstallCipherKeyMaterial(const CIPHERKEYMATERIAL& material);
bool IsCipherKeyMaterialInstalled();

// Row selection over one table: the index of the chosen row, or -1 when the
// table has no fallback row. Rows are searched before the fallback row (the
// first row after row 0 with key id -1) for the key id; model id 0 takes the
// key id's first row, any other model id the first row of that key id with
// that model id; everything else takes the fallback row.
template <typename Row>
int SelectKeyRow(const Row* rows, int count, int32_t keyId, int32_t modelId) {
  int fallback = -1;
  for (int i = 1; i < count && fallback < 0; ++i)
    if (rows[i].keyId == kFallbackKeyId) fallback = i;
  if (fallback < 0) return -1;
  int first = 0;
  while (first < fallback && rows[first].keyId != keyId) ++first;
  if (first == fallback || modelId == 0) return first;
  for (int i = first; i < fallback && rows[i].keyId == keyId; ++i)
    if (rows[i].modelId == modelId) return i;
  return fallback;
}

// The chosen DES key in key order; false before installation.
bool SelectDesKey(int32_t keyId, int32_t modelId, uint8_t key[8]);
// The chosen row's material as stored, not yet permuted (`FindAesKeyMaterial`).
bool FindAesKeyMaterial(int32_t keyId, int32_t modelId, uint8_t material[kAesMaterialSize]);
// Byte i of `in` goes to position pi(i) of `out`; false before installation.
bool PermuteAesKeyMaterial(uint8_t out[kAesMaterialSize], const uint8_t in[kAesMaterialSize]);
bool GetDefaultPassphrase(uint8_t material[kAesMaterialSize]);
