#include "dproc/uni/presets/exchange/codec/oemdev_codec.h"

#include "dproc/uni/presets/exchange/codec/oemdev_keys.h"
#include "dproc/uni/presets/exchange/codec/settings_field.h"

namespace {

constexpr int16_t kOutPaperAsInputA = 356;
constexpr int16_t kOutPaperAsInputB = 357;

bool Skipped(const OemKey& key, int direction, BOOL outputMethod, const uint8_t* flags) {
  if (key.gate == OemKeyGate::OutputMethod) return !outputMethod;
  if (direction == kCodecWrite || key.gate == OemKeyGate::None) return false;
  return flags == nullptr || flags[static_cast<int>(key.gate)] == 0;
}

// The department and user password texts would stand in the file in the
// clear, and the printer's cipher keys differ from printer to printer, so an
// enciphered form could not be read elsewhere: the key is written empty and
// the field emptied on reading, whatever the text holds.
void CodecSecret(CodecPass& pass, const OemKey& key, OEMDEV* oem) {
  BYTE* field = reinterpret_cast<BYTE*>(oem) + key.spec.offset;
  if (pass.writing()) {
    if (!IniSetString(pass.doc, L"OEMDEV", key.key.c_str(), L"")) pass.Fail();
    return;
  }
  SecureZeroMemory(field, key.spec.size);
}

}  // namespace

BOOL CodecOEMDev(int direction, IniDoc* doc, BOOL outputMethod, OEMDEV* oem, const uint8_t* restoreFlags) {
  if (doc == nullptr || oem == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  CodecPass pass{direction, doc};
  CodecOEMDevKeys(pass, outputMethod, oem, restoreFlags);
  return pass.Result();
}

void CodecOEMDevKeys(CodecPass& pass, BOOL outputMethod, OEMDEV* oem, const uint8_t* restoreFlags) {
  const int direction = pass.direction;
  for (const OemKey& key : OemDevKeys()) {
    if (Skipped(key, direction, outputMethod, restoreFlags)) continue;
    if (!Present(pass, L"OEMDEV", key.key.c_str())) continue;
    if (key.secret) {
      CodecSecret(pass, key, oem);
      continue;
    }
    CodecField(pass, L"OEMDEV", key.key.c_str(), oem, key.spec);
  }
  // These output papers print on the input paper's size.
  if (direction == kCodecRead && (oem->nOutPaperSize == kOutPaperAsInputA || oem->nOutPaperSize == kOutPaperAsInputB))
    oem->sizOutPaper = oem->sizPaper;
}

BOOL BlankSecretKeys(IniDoc* doc) {
  for (const OemKey& key : OemDevKeys()) {
    if (key.secret && IniHasValue(doc, L"OEMDEV", key.key.c_str()) &&
        !IniSetString(doc, L"OEMDEV", key.key.c_str(), L""))
      return FALSE;
  }
  return TRUE;
}
