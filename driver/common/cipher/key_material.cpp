// The process-wide copy of the key material and the lookups into it. The
// copy is written at load and read by every cipher call; a reader lock keeps
// a late reinstallation from tearing a row that is being copied out.
#include "common/cipher/key_material.h"

#include <windows.h>

#include <cstring>

namespace {

// Guards g_material and g_installed together, so a reader that sees the flag set also sees the
// whole copy that belongs to it.
SRWLOCK g_keyMaterialLock = SRWLOCK_INIT;
CIPHERKEYMATERIAL g_material;
bool g_installed = false;

// Holds the lock in shared mode for one scope, which covers the early returns in the lookups. SRW
// locks are not recursive, so a function that holds this must not call another one here that takes
// the lock.
class SharedLock {
 public:
  SharedLock() { AcquireSRWLockShared(&g_keyMaterialLock); }
  ~SharedLock() { ReleaseSRWLockShared(&g_keyMaterialLock); }
  SharedLock(const SharedLock&) = delete;
  SharedLock& operator=(const SharedLock&) = delete;
};

// Row N - 1 must be the fallback and no earlier row may be: of 24 DES rows, rows 0 to 22 need
// another key id and row 23 needs -1. SelectKeyRow stops at the first fallback after row 0, so an
// earlier one would hide the rows behind it.
template <typename Row, int N>
bool ValidTable(const Row (&rows)[N]) {
  for (int i = 0; i < N - 1; ++i)
    if (rows[i].keyId == kFallbackKeyId) return false;
  return rows[N - 1].keyId == kFallbackKeyId;
}

// N entries, each below N and none repeated, must cover every position. {1, 0, 1} fails at its
// third entry because position 1 is already marked.
template <int N>
bool ValidPermutation(const uint8_t (&order)[N]) {
  bool seen[N] = {};
  for (uint8_t position : order) {
    if (position >= N || seen[position]) return false;
    seen[position] = true;
  }
  return true;
}

}  // namespace

bool IsValidCipherKeyMaterial(const CIPHERKEYMATERIAL& m) {
  if (!ValidTable(m.desKeyTable) || !ValidTable(m.aesKeyMaterialTable)) return false;
  if (!ValidPermutation(m.desKeyOrder) || !ValidPermutation(m.aesMaterialOrder)) return false;
  for (char c : m.defaultPassphrase)
    if (c < '0' || c > '9') return false;
  return true;
}

bool InstallCipherKeyMaterial(const CIPHERKEYMATERIAL& material) {
  // Checked before the lock is taken, so bad material neither blocks readers nor disturbs an
  // earlier installation.
  if (!IsValidCipherKeyMaterial(material)) return false;
  AcquireSRWLockExclusive(&g_keyMaterialLock);
  g_material = material;
  g_installed = true;
  ReleaseSRWLockExclusive(&g_keyMaterialLock);
  return true;
}

bool IsCipherKeyMaterialInstalled() {
  SharedLock lock;
  return g_installed;
}

bool SelectDesKey(int32_t keyId, int32_t modelId, uint8_t key[8]) {
  SharedLock lock;
  if (!g_installed) return false;
  int row = SelectKeyRow(g_material.desKeyTable, kDesKeyRows, keyId, modelId);
  if (row < 0) return false;
  // Scatters the stored bytes: with desKeyOrder[0] = 5, stored byte 0 lands in key[5]. Validation
  // at installation keeps each index within 0..7 and gives every key byte a value.
  for (int i = 0; i < 8; ++i) key[g_material.desKeyOrder[i]] = g_material.desKeyTable[row].key[i];
  return true;
}

bool FindAesKeyMaterial(int32_t keyId, int32_t modelId, uint8_t material[kAesMaterialSize]) {
  SharedLock lock;
  if (!g_installed) return false;
  int row = SelectKeyRow(g_material.aesKeyMaterialTable, kAesKeyRows, keyId, modelId);
  if (row < 0) return false;
  std::memcpy(material, g_material.aesKeyMaterialTable[row].material, kAesMaterialSize);
  return true;
}

bool PermuteAesKeyMaterial(uint8_t out[kAesMaterialSize], const uint8_t in[kAesMaterialSize]) {
  SharedLock lock;
  if (!g_installed) return false;
  // `out` and `in` must not overlap: with aesMaterialOrder[0] = 1, the first step would overwrite
  // in[1] before it is read.
  for (int i = 0; i < kAesMaterialSize; ++i) out[g_material.aesMaterialOrder[i]] = in[i];
  return true;
}

bool GetDefaultPassphrase(uint8_t material[kAesMaterialSize]) {
  SharedLock lock;
  if (!g_installed) return false;
  std::memcpy(material, g_material.defaultPassphrase, kAesMaterialSize);
  return true;
}
