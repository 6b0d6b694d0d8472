/*
 * Lays values from the user's per-printer registry key over a DEVOPTION. Option ids are matched
 * against the model's option list, while the encryption key is first gathered in locals, so a
 * partly stored key never changes the DEVOPTION.
 */
#include "cps/umode/data/user_job_values.h"

#include <cstring>

#include "cps/umode/data/render_device.h"
#include "common/jobvalues/option_id_list.h"

BOOL ReadOptionIdList(PDEVOBJ devobj, DEVOPTION* opt) {
  if (devobj == nullptr || opt == nullptr) return FALSE;
  // The temporary PrinterUserKey lives to the end of this statement, so its handle stays open for
  // the whole call.
  return LoadOptionIdList(PrinterUserKey(devobj->hPrinter).get(), RenderModel().optionList, opt);
}

BOOL ReadEncryptionKeyRegistry(HANDLE printer, DWORD /*jobId*/, DWORD* keyState, BYTE (&key)[kDeviceKeyBytes],
                               DWORD* keyLength) {
  if (keyState == nullptr || keyLength == nullptr) return FALSE;
  const PrinterUserKey values(printer);
  DWORD state = 0, length = 0;
  BYTE data[kDeviceKeyBytes] = {};
  // State and length must come back at full size, but the key data may be shorter; the zeroed
  // buffer then supplies the remaining bytes.
  if (values.Read(L"EncryptionKeyChk", &state, sizeof state) != sizeof state ||
      values.Read(L"EncryptionKeyData", data, sizeof data) < 0 ||
      values.Read(L"EncryptionKeyLen", &length, sizeof length) != sizeof length) {
    return FALSE;
  }
  *keyState = state;
  std::memcpy(key, data, sizeof data);
  *keyLength = length;
  return TRUE;
}

BOOL ApplyUserEncryptionKey(PDEVOBJ devobj, DEVOPTION* opt) {
  if (devobj == nullptr || opt == nullptr) return TRUE;
  DWORD state = 0, length = 0;
  BYTE key[kDeviceKeyBytes];
  // A length beyond the key's field would make the decipherer read past it:
  // such values count as missing and the printer's key stands.
  if (ReadEncryptionKeyRegistry(devobj->hPrinter, 0, &state, key, &length) && (length & 0xFFFF) <= kDeviceKeyBytes) {
    opt->nKeyState = static_cast<int16_t>(state & 0xFFFF);
    opt->nKeyLength = static_cast<int16_t>(length & 0xFFFF);
    std::memcpy(opt->szDeviceKey, key, sizeof key);
  }
  return TRUE;
}
