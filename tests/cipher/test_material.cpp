/*
 * Builds a fixed set of key rows and byte orders from constants and installs it for the cipher
 * code. Since each build gives the same bytes, a test can build its own copy and derive from it
 * the key that the installed tables should yield.
 */
#include "test_material.h"

#include <gtest/gtest.h>

#include <cstring>

CIPHERKEYMATERIAL MakeTestKeyMaterial() {
  CIPHERKEYMATERIAL m{};
  for (int i = 0; i < kDesKeyRows; ++i) {
    DESKEYROW& row = m.desKeyTable[i];
    row.keyId = i < 22 ? 1 + i / 4 : (i == 22 ? 9 : kFallbackKeyId);
    row.modelId = i < 22 ? i % 4 : 4;
    for (int b = 0; b < 8; ++b) row.key[b] = static_cast<uint8_t>(16 * i + b);
  }
  for (int i = 0; i < kAesKeyRows; ++i) {
    AESKEYROW& row = m.aesKeyMaterialTable[i];
    row.keyId = i < 17 ? 1 + i / 3 : kFallbackKeyId;
    row.modelId = i < 17 ? i % 3 : 0;
    for (int b = 0; b < kAesMaterialSize; ++b) row.material[b] = static_cast<uint8_t>(32 * i + b + 1);
  }
  // Both orders must be permutations, or a reordered key would have unset bytes.
  const uint8_t desOrder[8] = {3, 0, 7, 5, 1, 6, 2, 4};
  const uint8_t aesOrder[20] = {19, 4, 11, 0, 7, 15, 2, 9, 13, 1, 17, 6, 10, 3, 18, 12, 5, 16, 8, 14};
  std::memcpy(m.desKeyOrder, desOrder, sizeof desOrder);
  std::memcpy(m.aesMaterialOrder, aesOrder, sizeof aesOrder);
  std::memcpy(m.defaultPassphrase, "31415926535897932384", kPassphraseDigits);
  return m;
}

void InstallTestKeyMaterial() { ASSERT_TRUE(InstallCipherKeyMaterial(MakeTestKeyMaterial())); }
