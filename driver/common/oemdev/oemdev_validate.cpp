#include "common/oemdev/oemdev_validate.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "common/oemdev/custom_field_places.h"
#include "common/oemdev/devmode_shape.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_text.h"

namespace {

// The host's own private part begins dmSize bytes into the DEVMODE; its
// 16-bit size sits at offset 114 of that part.
constexpr size_t kHostPrivateSizeOffset = 114;

template <size_t N>
bool SameName(const char (&field)[N], const char (&builtin)[N]) {
  size_t n = FieldTextLength(builtin);
  return FieldTextLength(field) == n && std::memcmp(field, builtin, n) == 0;
}

const OEMDEV& BuiltinImage() {
  static const OEMDEV image = [] {
    OEMDEV d;
    InitBuiltinOEMDev(&d);
    return d;
  }();
  return image;
}

template <size_t N>
void ClampLength(int16_t* len, const char (&)[N]) {
  if (*len < 0) *len = 0;
  if (*len > static_cast<int16_t>(N)) *len = static_cast<int16_t>(N);
}

}  // namespace

BOOL IsValidOEMDev(HANDLE /*printer*/, const DEVMODEW* dm, const OEMDEV* oem) {
  if (dm != nullptr) {
    // The host's part is found behind the public part: only a size the
    // public part can have says where that is.
    if (!IsPublicDevModeSize(dm->dmSize)) return FALSE;
    uint16_t hostSize = 0;
    if (dm->dmDriverExtra > kHostPrivateSizeOffset + 2) {
      std::memcpy(&hostSize, reinterpret_cast<const uint8_t*>(dm) + dm->dmSize + kHostPrivateSizeOffset,
                  sizeof hostSize);
    }
    if (dm->dmDriverExtra != kOEMDevSize + hostSize) return FALSE;
  }
  if (oem == nullptr) return FALSE;
  if (oem->dwSize != kOEMDevSize || oem->dwSignature != kOEMDevSignature || oem->dwVersion != kOEMDevVersion ||
      oem->dwOEMDevSize != kOEMDevSize) {
    return FALSE;
  }
  const OEMDEV& builtin = BuiltinImage();
  if (!SameName(oem->szModel, builtin.szModel) || !SameName(oem->szPDL, builtin.szPDL)) return FALSE;
  return oem->dwCheckSum == CalcOEMDevChecksum(oem);
}

void SanitizeOEMDev(OEMDEV* d) {
  d->hPrinterSlot = 0;

  TerminateField(d->szModel);
  TerminateField(d->szPDL);
  TerminateField(d->PTInfoAuto.szKey);
  for (PTINFO& p : d->PTInfoEach) TerminateField(p.szKey);
  TerminateField(d->szJobName);
  TerminateField(d->szQVUserName);
  TerminateField(d->szQVUserKey);
  TerminateField(d->szQVSectionName);
  TerminateField(d->szQVSectionKey);
  TerminateField(d->szTreeDomainName);
  TerminateField(d->szExpenseCode);
  TerminateField(d->szChapterPage);
  TerminateField(d->WmkInfo.szKey);
  TerminateField(d->WmkInfo.szWmkTitle);
  TerminateField(d->WmkInfo.szWmkStr);
  TerminateField(d->WmkInfo.szFontName);
  TerminateField(d->szOvlFname_PS);
  for (PROFILEENTRY* p : {&d->SimProfile, &d->DestProfile, &d->CharRGBSc, &d->ImageRGBSc, &d->GraphRGBSc,
                          &d->CharDestSc, &d->ImageDestSc, &d->GraphDestSc}) {
    TerminateField(p->szProfileName);
    TerminateField(p->szDownloadName);
  }
  for (int i = 0; i < kFontSubstRows; ++i) {
    TerminateField(d->SubTTFontName[i]);
    TerminateField(d->SubPrnFontName[i]);
  }
  if (d->SubFontEntryNum > kFontSubstRows) d->SubFontEntryNum = kFontSubstRows;
  TerminateField(d->szEmailAddress);
  TerminateField(d->szRecipientUserName);
  TerminateField(d->szDepartmentName);
  TerminateField(d->szAccessNumber);
  TerminateField(d->szPresetName);
  TerminateField(d->szHostProcessName);

  // Enciphered fields are binary: only their lengths need bounds.
  ClampLength(&d->nJobPasswordLen, d->szJobPassword);
  ClampLength(&d->nExpenseCodePasswordLen, d->szExpenseCodePassword);
  ClampLength(&d->nRecipientPasswordLen, d->szRecipientPassword);
  ClampLength(&d->nDepartmentPasswordLen, d->szDepartmentPassword);
  if (d->CustomFields.nFieldCount < 0) d->CustomFields.nFieldCount = 0;
  if (d->CustomFields.nFieldCount > kCustomFieldCount) d->CustomFields.nFieldCount = kCustomFieldCount;

  UpdateOEMDevChecksum(d);
}

bool AcceptOEMDevRecord(const void* data, size_t size, const OEMDEV& fallback, OEMDEV* out) {
  if (data != nullptr && size == kOEMDevSize) {
    OEMDEV in;
    std::memcpy(&in, data, kOEMDevSize);
    if (IsValidOEMDev(nullptr, nullptr, &in)) {
      SanitizeOEMDev(&in);
      *out = in;
      return true;
    }
  }
  *out = fallback;
  return false;
}
