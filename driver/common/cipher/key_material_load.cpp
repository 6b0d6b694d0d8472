// Reads the key material from the device data file: sections
// "CipherDesKeyTable" (24 records of 16 bytes), "CipherAesKeyMaterialTable"
// (18 records of 28 bytes) and "CipherKeySetting" (one 49-byte record: DES
// key order, AES material order, default passphrase with its terminator).
#include <windows.h>

#include <cstring>

#include "common/cipher/key_material.h"
#include "common/cipher/key_material_load.h"
#include "common/xqf/xqf_walk.h"

namespace {

static_assert(sizeof(DESKEYROW) == 16);
static_assert(sizeof(AESKEYROW) == 28);

constexpr DWORD kKeySettingSize = 8 + kAesMaterialSize + kPassphraseDigits + 1;

// Every record of the section, exactly `count` of `size` bytes each.
bool ReadRecords(XQFHANDLE* h, const char* section, DWORD count, DWORD size, void* dst) {
  XqfItems items;
  if (!XqfOpenItems(h, section, &items) || items.count != count) return false;
  auto* out = static_cast<uint8_t*>(dst);
  for (DWORD i = 0; i < count; ++i) {
    DWORD offset = XqfItemAt(h, items, i);
    if (offset == 0 || !XqfReadWhole(h, offset, size, out + i * size)) return false;
  }
  return true;
}

}  // namespace

BOOL LoadCipherKeyMaterial(XQFHANDLE* h) {
  if (h == nullptr) return FALSE;
  CIPHERKEYMATERIAL m;
  uint8_t setting[kKeySettingSize];
  bool ok = ReadRecords(h, "CipherDesKeyTable", kDesKeyRows, sizeof(DESKEYROW), m.desKeyTable) &&
            ReadRecords(h, "CipherAesKeyMaterialTable", kAesKeyRows, sizeof(AESKEYROW), m.aesKeyMaterialTable) &&
            ReadRecords(h, "CipherKeySetting", 1, kKeySettingSize, setting) && setting[kKeySettingSize - 1] == 0;
  if (ok) {
    std::memcpy(m.desKeyOrder, setting, 8);
    std::memcpy(m.aesMaterialOrder, setting + 8, kAesMaterialSize);
    std::memcpy(m.defaultPassphrase, setting + 8 + kAesMaterialSize, kPassphraseDigits);
    ok = InstallCipherKeyMaterial(m);
  }
  SecureZeroMemory(&m, sizeof m);
  SecureZeroMemory(setting, sizeof setting);
  return ok ? TRUE : FALSE;
}
