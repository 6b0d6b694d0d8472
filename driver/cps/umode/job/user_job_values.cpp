/*
 * Builds a job's DEVOPTION in layers: the model's default, the printer's stored data, then the
 * user's option list and encryption key. ReadJobDevOption overwrites the whole record, so
 * ApplyUserEncryptionKey has to come after it.
 */
#include "cps/umode/job/user_job_values.h"

#include <cstring>

#include "cps/umode/data/render_device.h"
#include "common/jobvalues/option_id_list.h"
#include "common/plugin_devmode/printer_values.h"

void ReadJobDevOption(const render::RenderJob& job, DEVOPTION* opt) {
  *opt = RenderModel().defaultDevOption;
  GetDevOptionPrinterData(opt, job.data());
  ReadOptionIdList(job, opt);
}

BOOL ReadOptionIdList(const render::RenderJob& job, DEVOPTION* opt) {
  if (job.pdevobj == nullptr || opt == nullptr) return FALSE;
  // The temporary PrinterUserKey lives to the end of the full statement, which keeps its handle
  // open while LoadOptionIdList uses it.
  return LoadOptionIdList(PrinterUserKey(job).get(), RenderModel().optionList, opt);
}

namespace {

BOOL ReadEncryptionKeyBelow(const PrinterUserKey& values, DWORD* keyState, BYTE (&key)[kDeviceKeyBytes],
                            DWORD* keyLength) {
  if (keyState == nullptr || keyLength == nullptr) return FALSE;
  DWORD state = 0, length = 0;
  BYTE data[kDeviceKeyBytes] = {};
  // Both DWORDs must come back whole, four bytes each; the key data may be shorter, and its rest
  // stays zero from the initialiser.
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

}  // namespace

BOOL ReadEncryptionKeyRegistry(HANDLE printer, DWORD /*jobId*/, DWORD* keyState, BYTE (&key)[kDeviceKeyBytes],
                               DWORD* keyLength) {
  return ReadEncryptionKeyBelow(PrinterUserKey(printer), keyState, key, keyLength);
}

BOOL ApplyUserEncryptionKey(const render::RenderJob& job, DEVOPTION* opt) {
  if (job.pdevobj == nullptr || opt == nullptr) return TRUE;
  DWORD state = 0, length = 0;
  BYTE key[kDeviceKeyBytes];
  // A length beyond the key's field would make the decipherer read past it:
  // such values count as missing and the printer's key stands.
  if (ReadEncryptionKeyBelow(PrinterUserKey(job), &state, key, &length) && (length & 0xFFFF) <= kDeviceKeyBytes) {
    opt->nKeyState = static_cast<int16_t>(state & 0xFFFF);
    // Only the low 16 bits count, here as in the check above: a stored 0x10010 is tested and kept
    // as 16.
    opt->nKeyLength = static_cast<int16_t>(length & 0xFFFF);
    std::memcpy(opt->szDeviceKey, key, sizeof key);
  }
  return TRUE;
}
