/*
 * Holds one setting for the whole module behind a reader/writer lock and fills it from the device
 * data file. Readers and writers exchange whole copies, so no one sees a mode from one update with
 * a key id from another.
 */
#include "common/cipher/encrypt_setting.h"

#include "common/cipher/key_material_load.h"
#include "common/xqf/xqf_walk.h"

namespace {

SRWLOCK g_lock = SRWLOCK_INIT;
ENCRYPTSETTING g_setting;

}  // namespace

void ApplyEncryptionItem(ENCRYPTSETTING* setting, const char* key, const char* value) {
  if (XqfNameEquals(key, "Encryption"))
    setting->mode = XqfNameEquals(value, "AES")   ? ENCRYPT_AES
                    : XqfNameEquals(value, "DES") ? ENCRYPT_DES
                                                  : ENCRYPT_NONE;
  else if (XqfNameEquals(key, "EncKeyID"))
    setting->keyId = XqfParseInt(value);
  else if (XqfNameEquals(key, "ModelID"))
    setting->modelId = XqfParseInt(value);
}

ENCRYPTSETTING GetEncryptSetting() {
  AcquireSRWLockShared(&g_lock);
  ENCRYPTSETTING setting = g_setting;
  ReleaseSRWLockShared(&g_lock);
  return setting;
}

void SetEncryptSetting(const ENCRYPTSETTING& setting) {
  AcquireSRWLockExclusive(&g_lock);
  g_setting = setting;
  ReleaseSRWLockExclusive(&g_lock);
}

BOOL LoadEncryptionSetting(XQFHANDLE* h) {
  if (h == nullptr) return FALSE;
  // Starts from the current values so that absent items keep them; the copy is published once,
  // after the last row.
  ENCRYPTSETTING setting = GetEncryptSetting();
  XqfRows rows;
  if (XqfOpenRows(h, "UI_Encryption", sizeof(xqf::TableRow), &rows)) {
    for (DWORD i = 0; i < rows.count; ++i) {
      xqf::TableRow row;
      if (XqfReadTableRow(h, rows, i, &row)) ApplyEncryptionItem(&setting, row.name, row.value);
    }
    SetEncryptSetting(setting);
  }
  // Runs even when the section could not be opened, and alone decides the result.
  return LoadCipherKeyMaterial(h);
}
