#include "common/oemdev/oemdev_validate.h"

#include <cstdint>
#include <cstring>

#include "common/oemdev/devmode_shape.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_fields.h"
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

// Which fields hold texts, by their row's form: those of an ansi or utf16
// form, the texts of rows of them, and the texts of every tray's record.
struct NoText {};
struct Text {};
struct TrayTexts {};
template <class Row>
struct RowTexts {};
// clang-format off
#define TEXT_u8 NoText{}
#define TEXT_s8 NoText{}
#define TEXT_u16 NoText{}
#define TEXT_s16 NoText{}
#define TEXT_u32 NoText{}
#define TEXT_s32 NoText{}
#define TEXT_u64 NoText{}
#define TEXT_ansi(n) Text{}
#define TEXT_utf16(n) Text{}
#define TEXT_bytes NoText{}
#define TEXT_trays(n) TrayTexts{}
#define TEXT_rows(n, form) RowTexts<decltype(TEXT_##form)>{}
// clang-format on

// An outside text may fill its field: it is cut to the last unit.
void CutTexts(auto&, NoText) {}

template <typename C, size_t N>
void CutTexts(C (&field)[N], Text) {
  TerminateField(field);
}

template <class Row, class E, size_t N>
void CutTexts(E (&rows)[N], RowTexts<Row>) {
  for (E& row : rows) CutTexts(row, Row{});
}

template <size_t N>
void CutTexts(PTINFO (&trays)[N], TrayTexts) {
  for (PTINFO& tray : trays) {
#define TRAY_TEXT(member, offset, form) CutTexts(tray.member, TEXT_##form);
    OEMDEV_PTINFO_FIELDS(TRAY_TEXT)
#undef TRAY_TEXT
  }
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
#define CLEAN_ROW(member, offset, form, key, bind, range, job, init, clean) \
  CutTexts(d->member, TEXT_##form);                                         \
  OEMDEV_CLEAN(clean)(d->member);
  OEMDEV_FIELDS(CLEAN_ROW)
#undef CLEAN_ROW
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
