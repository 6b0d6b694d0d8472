#include "cps/umode/devmode/job_settings_check.h"

#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_validate.h"
#include "common/plugin_devmode/printer_forms.h"
#include "common/trace/trace.h"

namespace {

constexpr int kUserPaper = 256;

// One checked field: where it lies, how wide and signed it is, and its
// range: fixed (low, high), the model's own (range), or a set of values
// (known).
enum class Width { kU8, kU16, kI16, kI32 };

struct RangeRule {
  const WCHAR* name;
  size_t offset;
  Width width;
  int low, high;
  // The model's range of the field, in place of low and high.
  void (*range)(const JOBLIMITS&, int* low, int* high);
  // For fields whose values are a set: whether the value is one of it.
  bool (*known)(const JOBLIMITS&, int value);
  // Out of range: clamp to the range (true) or take the default's value.
  bool clamp;
};

int ReadField(const OEMDEV* oem, const RangeRule& rule) {
  const auto* at = reinterpret_cast<const uint8_t*>(oem) + rule.offset;
  switch (rule.width) {
    case Width::kU8:
      return *at;
    case Width::kU16:
      return static_cast<uint16_t>(at[0] | at[1] << 8);
    case Width::kI16:
      return static_cast<int16_t>(at[0] | at[1] << 8);
    case Width::kI32:
      return static_cast<int32_t>(at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24);
  }
  return 0;
}

void WriteField(OEMDEV* oem, const RangeRule& rule, int value) {
  auto* at = reinterpret_cast<uint8_t*>(oem) + rule.offset;
  at[0] = static_cast<uint8_t>(value);
  if (rule.width != Width::kU8) at[1] = static_cast<uint8_t>(value >> 8);
  if (rule.width == Width::kI32) {
    at[2] = static_cast<uint8_t>(value >> 16);
    at[3] = static_cast<uint8_t>(value >> 24);
  }
}

void CopiesRange(const JOBLIMITS& l, int* low, int* high) {
  *low = 1;
  *high = l.desc != nullptr && l.desc->CopiesMax > 0 ? l.desc->CopiesMax : 9999;
}
template <int I, bool Inch>
void ShiftRange(const JOBLIMITS& l, int* low, int* high) {
  *low = Inch ? l.shifts->minimumInch[I] : l.shifts->minimum[I];
  *high = Inch ? l.shifts->maximumInch[I] : l.shifts->maximum[I];
}
bool KnownPaper(const JOBLIMITS& l, int id) {
  return id == kUserPaper || (id > 0 && l.desc != nullptr && IsKnownPaperId(l.desc, l.printer, id));
}

#define FIELD_AT(f) L## #f, offsetof(OEMDEV, f)
#define WATERMARK_AT(f) L"WmkInfo." #f, offsetof(OEMDEV, WmkInfo) + offsetof(WMKINFO, f)

// The watermark is held to what its dialog lets be set: size in points,
// angle in degrees, centre in percent of half the page from its middle.
const RangeRule kRules[] = {
    {FIELD_AT(nCopies), Width::kU16, 0, 0, CopiesRange, nullptr, true},
    {FIELD_AT(nDuplex), Width::kU8, 1, 3, nullptr, nullptr, false},
    {FIELD_AT(nOrientation), Width::kU8, 1, 2, nullptr, nullptr, false},
    {FIELD_AT(nPaperSize), Width::kI16, 0, 0, nullptr, KnownPaper, false},
    {FIELD_AT(nScale), Width::kI16, 25, 400, nullptr, nullptr, false},
    {FIELD_AT(nNup), Width::kU8, 0, 9, nullptr, nullptr, false},
    {FIELD_AT(nFrontImgShiftX), Width::kI16, 0, 0, ShiftRange<0, false>, nullptr, false},
    {FIELD_AT(nFrontImgShiftY), Width::kI16, 0, 0, ShiftRange<1, false>, nullptr, false},
    {FIELD_AT(nBackImgShiftX), Width::kI16, 0, 0, ShiftRange<2, false>, nullptr, false},
    {FIELD_AT(nBackImgShiftY), Width::kI16, 0, 0, ShiftRange<3, false>, nullptr, false},
    {FIELD_AT(nFrontImgShiftX_Inch), Width::kI16, 0, 0, ShiftRange<0, true>, nullptr, false},
    {FIELD_AT(nFrontImgShiftY_Inch), Width::kI16, 0, 0, ShiftRange<1, true>, nullptr, false},
    {FIELD_AT(nBackImgShiftX_Inch), Width::kI16, 0, 0, ShiftRange<2, true>, nullptr, false},
    {FIELD_AT(nBackImgShiftY_Inch), Width::kI16, 0, 0, ShiftRange<3, true>, nullptr, false},
    {WATERMARK_AT(wSize), Width::kU16, 7, 600, nullptr, nullptr, false},
    {WATERMARK_AT(nAngle), Width::kI16, -180, 180, nullptr, nullptr, false},
    {WATERMARK_AT(ptWmkPos.x), Width::kI32, -100, 100, nullptr, nullptr, false},
    {WATERMARK_AT(ptWmkPos.y), Width::kI32, -100, 100, nullptr, nullptr, false},
};

#undef FIELD_AT
#undef WATERMARK_AT

// Puts one field in range; true when it changed.
bool CheckField(OEMDEV* oem, const RangeRule& rule, const JOBLIMITS& limits) {
  const int value = ReadField(oem, rule);
  int low = rule.low, high = rule.high;
  if (rule.range != nullptr) rule.range(limits, &low, &high);
  if (rule.known != nullptr ? rule.known(limits, value) : value >= low && value <= high) return false;
  int fixed = ReadField(limits.defaults, rule);
  if (rule.clamp) fixed = value < low ? low : high;
  WriteField(oem, rule, fixed);
  Trace(L"the job's %ls %d is out of range; %d is used", rule.name, value, fixed);
  return true;
}

}  // namespace

JobSettingsResult CheckJobSettings(OEMDEV* oem, const JOBLIMITS& limits) {
  if (!IsValidOEMDev(nullptr, nullptr, oem)) {
    // Not this model's record, or damaged: nothing in it can be trusted.
    *oem = *limits.defaults;
    UpdateOEMDevChecksum(oem);
    Trace(L"the job's private settings are not valid (header, size, model or checksum); the model's defaults "
                L"are used");
    return JobSettingsResult::kReplaced;
  }
  bool changed = false;
  for (const RangeRule& rule : kRules) changed = CheckField(oem, rule, limits) || changed;
  // Texts cut to their fields, lengths and counts within their arrays; the
  // checksum is fresh afterwards.
  SanitizeOEMDev(oem);
  return changed ? JobSettingsResult::kCorrected : JobSettingsResult::kKept;
}
