/*
 * Decides whether a settings record read from outside holds values the driver can take, and names
 * the first key that does not fit. The model's kept ranges are tested first, then a fixed list of
 * single fields, then each switch byte found through the key table. Null means that everything
 * fits.
 */
#include "dproc/uni/presets/exchange/codec/oemdev_fits.h"

#include <cwctype>
#include <string>

#include "common/oemdev/kept_ranges.h"
#include "dproc/uni/presets/exchange/codec/oemdev_keys.h"

namespace {

template <typename T>
bool Within(T value, long low, long high) {
  // Both ends are included, and comparing as signed numbers lets a lower bound such as -1 work.
  return static_cast<long>(value) >= low && static_cast<long>(value) <= high;
}

bool Flag(uint8_t value) { return value <= 1; }

// A switch byte: an unsigned 8-bit field whose own name (behind the last
// point) is "b" and a capital, such as bStaple or WmkInfo.bBkGrnd; "by..."
// fields are numbers.
bool IsSwitch(const OemKey& key) {
  if (key.spec.form != FieldForm::U8) return false;
  const size_t dot = key.key.rfind(L'.');
  const std::wstring name = dot == std::wstring::npos ? key.key : key.key.substr(dot + 1);
  // The length test guards the second character. A name like byUnitInUserDefPaper fails on its
  // small "y", which is why the two unit fields are checked by name further down.
  return name.size() > 1 && name[0] == L'b' && std::iswupper(name[1]);
}

// The first switch that is neither on nor off.
const WCHAR* SwitchNeitherOnNorOff(const OEMDEV& oem) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&oem);
  for (const OemKey& key : OemDevKeys()) {
    if (IsSwitch(key) && !Flag(bytes[key.spec.offset])) return key.key.c_str();
  }
  return nullptr;
}

}  // namespace

const WCHAR* ImportedOEMDevMisfit(const SETTINGSMODEL& model, const OEMDEV& oem) {
  // This result is not null, so it counts as a misfit although it points to no particular key.
  if (!InKeptRanges(model.Desc(), oem)) return L"";
  struct Check {
    const WCHAR* key;
    bool fits;
  } const checks[] = {
      {L"nNup", Within(oem.nNup, 0, 16)},
      {L"nFormListPos", Within(oem.nFormListPos, -1, 32767)},
      {L"SubFontEntryNum", Within(oem.SubFontEntryNum, 0, kFontSubstRows)},
      {L"nColorMode", Within(oem.nColorMode, 0, 2)},
      {L"ColorICM.nIntent", Within(oem.ColorICM.nIntent, 0, 4)},
      {L"WmkInfo.nStyle", Within(oem.WmkInfo.nStyle, 0, 4)},
      {L"WmkInfo.nAngle", Within(oem.WmkInfo.nAngle, -360, 360)},
      {L"byUnitInUserDefPaper", Flag(oem.byUnitInUserDefPaper)},
      {L"byUnitOutUserDefPaper", Flag(oem.byUnitOutUserDefPaper)},
  };
  for (const Check& check : checks) {
    if (!check.fits) return check.key;
  }
  return SwitchNeitherOnNorOff(oem);
}

bool ImportedOEMDevFits(const SETTINGSMODEL& model, const OEMDEV& oem) {
  return ImportedOEMDevMisfit(model, oem) == nullptr;
}
