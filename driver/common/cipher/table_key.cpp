// Which 20 bytes of material an AES operation uses.
#include <windows.h>

#include "common/cipher/table_cipher.h"

bool AesMaterialForKeyId(const uint8_t* callerMaterial, int32_t keyId, int32_t modelId,
                         uint8_t material[kAesMaterialSize]) {
  // Key id 0 takes the caller's bytes unchanged; any other id ignores them.
  if (keyId == 0) {
    if (callerMaterial == nullptr) return false;
    CopyMemory(material, callerMaterial, kAesMaterialSize);
    return true;
  }
  uint8_t row[kAesMaterialSize];
  // The row is permuted only if it was found, and it is wiped on either outcome.
  bool found = FindAesKeyMaterial(keyId, modelId, row) && PermuteAesKeyMaterial(material, row);
  SecureZeroMemory(row, sizeof row);
  return found;
}
