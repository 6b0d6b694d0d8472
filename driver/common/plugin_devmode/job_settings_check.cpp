#include "common/plugin_devmode/job_settings_check.h"

#include <memory>

#include "common/devdesc/output_methods.h"
#include "common/oemdev/kept_ranges.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_fields.h"
#include "common/oemdev/oemdev_validate.h"
#include "common/plugin_devmode/printer_forms.h"
#include "common/trace/trace.h"
#include "common/features/option_keywords.h"

namespace {

constexpr int kUserPaper = 256;

// One checked field: where it lies, how wide and signed it is, and its
// range: fixed (low, high), the model's own (range), a set of values
// (known), or the options of a feature (feature).
enum class Width { kNone, kU8, kI8, kU16, kI16, kI32 };

struct RangeRule {
  const WCHAR* name = nullptr;  // null: the field has no range
  size_t offset = 0;
  Width width = Width::kNone;
  int low = 0, high = 0;
  // The model's range of the field, in place of low and high.
  void (*range)(const JOBLIMITS&, int* low, int* high) = nullptr;
  // For fields whose values are a set: whether the value is one of it.
  bool (*known)(const JOBLIMITS&, int value) = nullptr;
  // For fields that hold a feature's choice: the feature whose option
  // table must have the value.
  const char* feature = nullptr;
  // Out of range: clamp to the range (true) or take the default's value.
  bool clamp = false;
  // A choice that reaches the job only while a switch is on: the offset
  // of that switch byte, or -1.
  int whileOn = -1;
  // The range is one the pages offer (JOBLIMITS::pages).
  bool ofPages = false;
  // The values are the choices of one of the model's lists (not a test
  // such as the known trays).
  bool choices = false;
};

int ReadField(const OEMDEV* oem, const RangeRule& rule) {
  const auto* at = reinterpret_cast<const uint8_t*>(oem) + rule.offset;
  switch (rule.width) {
    case Width::kNone:
      return 0;
    case Width::kU8:
      return *at;
    case Width::kI8:
      return static_cast<int8_t>(*at);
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
  if (rule.width != Width::kU8 && rule.width != Width::kI8) at[1] = static_cast<uint8_t>(value >> 8);
  if (rule.width == Width::kI32) {
    at[2] = static_cast<uint8_t>(value >> 16);
    at[3] = static_cast<uint8_t>(value >> 24);
  }
}

void CopiesLimits(const JOBLIMITS& l, int* low, int* high) {
  const OEMRANGE r = CopiesRange(l.Desc());
  *low = r.low;
  *high = r.high;
}
// Shifts 0 to 3 are the printer's image shifts (0.1 mm), 4 and 5 the front
// and back binding margins (mm); in inches, what either unit of the pages
// stores for a value within the range.
template <int I, bool Inch>
void ShiftRange(const JOBLIMITS& l, int* low, int* high) {
  static_assert(I >= 0 && I < 6);
  const SHIFTLIMITS& s = l.pages->shift;
  LIMITPAIR r;
  if constexpr (I < 4) {
    r = Inch ? ShiftInchTwinRange(s.imageShift[I]) : s.imageShift[I];
  } else {
    const LIMITPAIR& mm = I == 4 ? s.bindShiftFront : s.bindShiftBack;
    r = Inch ? BindInchTwinRange(mm) : mm;
  }
  *low = r.min;
  *high = r.max;
}
void DivideRange(const JOBLIMITS& l, int* low, int* high) {
  *low = l.pages->finishing.divideFinish.min;
  *high = l.pages->finishing.divideFinish.max;
}
bool KnownPaper(const JOBLIMITS& l, int id) {
  return id == kUserPaper || (id > 0 && IsKnownPaperId(l.Desc(), l.printer, id));
}
// The output paper: the same as the original (356, 357), twice its length
// (358), a paper of the description or one of the output list.
bool KnownOutPaper(const JOBLIMITS& l, int id);
// A value that one of the description's option lists has.
template <class Row, Row* DEVDESC::*List>
bool Listed(const JOBLIMITS& l, int value) {
  return DeviceRowIndex(l.Desc().*List, sizeof(Row), value) >= 0;
}
bool KnownOutPaper(const JOBLIMITS& l, int id) {
  return (id >= 356 && id <= 358) || KnownPaper(l, id) || Listed<OUTPAPERROW, &DEVDESC::OutPaperSizeRows>(l, id);
}
// An output method of the description's own list; only a model without one
// offers the job retention choices (stored, held, proof) instead, as the
// Basic page does.
bool KnownOutputMethod(const JOBLIMITS& l, int method) {
  if (HasOwnOutputMethods(l.Desc()))
    return Listed<WIDECMDROW, &DEVDESC::OutputMethodRows>(l, method);
  return FeatureOptionKeyword("JobRetention", method) != nullptr;
}
// A punch position of the description, or a plain hole count (1 two, 2
// three, 3 four holes) as printer-type settings keep it.
bool KnownPunch(const JOBLIMITS& l, int punch) {
  return (punch >= 1 && punch <= 3) || Listed<POSITIONROW, &DEVDESC::HolePunchRows>(l, punch);
}
// A tray of the description, or none chosen (the document's own tray).
bool KnownTrayOrNone(const JOBLIMITS& l, int bin) {
  return bin == kTrayNoneChosen || Listed<INTRAYROW, &DEVDESC::InTrayRows>(l, bin);
}
// The description's range of a value (members `Min` and `Max`); `Low` to
// `High` when it has none.
template <auto Min, auto Max, int Low, int High>
void DescRange(const JOBLIMITS& l, int* low, int* high) {
  const DEVDESC& desc = l.Desc();
  const bool given = desc.*Max > desc.*Min;
  *low = given ? desc.*Min : Low;
  *high = given ? desc.*Max : High;
}
constexpr auto StartNumberRange = DescRange<&DEVDESC::StartNumberMin, &DEVDESC::StartNumberMax, 1, 9999>;

constexpr bool (*KnownTest(oemrange::Test test))(const JOBLIMITS&, int) {
  switch (test) {
    case oemrange::Test::Paper:
      return KnownPaper;
    case oemrange::Test::OutPaper:
      return KnownOutPaper;
    case oemrange::Test::OutputMethod:
      return KnownOutputMethod;
    case oemrange::Test::Punch:
      return KnownPunch;
    case oemrange::Test::TrayOrNone:
      return KnownTrayOrNone;
  }
  return nullptr;
}

// The row's range as a rule: a fixed range, the model's range, a set of
// values, a feature's options; rows without a range give none.
constexpr RangeRule Rule(const WCHAR*, size_t, Width, oemrange::None) { return {}; }
constexpr RangeRule Rule(const WCHAR* name, size_t offset, Width width, oemrange::Fixed r) {
  return {name, offset, width, r.low, r.high, nullptr, nullptr, nullptr, false};
}
constexpr RangeRule Rule(const WCHAR* name, size_t offset, Width width, oemrange::Copies) {
  return {name, offset, width, 0, 0, CopiesLimits, nullptr, nullptr, true};
}
template <int I, bool Inch>
constexpr RangeRule Rule(const WCHAR* name, size_t offset, Width width, oemrange::Shift<I, Inch>) {
  return {name, offset, width, 0, 0, ShiftRange<I, Inch>, nullptr, nullptr, false, -1, true};
}
constexpr RangeRule Rule(const WCHAR* name, size_t offset, Width width, oemrange::Divide) {
  return {name, offset, width, 0, 0, DivideRange, nullptr, nullptr, false, -1, true};
}
template <auto Min, auto Max, int Low, int High>
constexpr RangeRule Rule(const WCHAR* name, size_t offset, Width width, oemrange::Desc<Min, Max, Low, High>) {
  return {name, offset, width, 0, 0, DescRange<Min, Max, Low, High>, nullptr, nullptr, false};
}
constexpr RangeRule Rule(const WCHAR* name, size_t offset, Width width, oemrange::StartNumber) {
  return {name, offset, width, 0, 0, StartNumberRange, nullptr, nullptr, false};
}
template <class Row, Row* DEVDESC::*Rows>
constexpr RangeRule Rule(const WCHAR* name, size_t offset, Width width, oemrange::List<Row, Rows>) {
  return {name, offset, width, 0, 0, nullptr, Listed<Row, Rows>, nullptr, false, -1, false, true};
}
constexpr RangeRule Rule(const WCHAR* name, size_t offset, Width width, oemrange::Known k) {
  return {name, offset, width, 0, 0, nullptr, KnownTest(k.test), nullptr, false};
}
constexpr RangeRule Rule(const WCHAR* name, size_t offset, Width width, oemrange::Option o) {
  return {name, offset, width, 0, 0, nullptr, nullptr, o.feature, false, -1, false, true};
}
template <class Range>
constexpr RangeRule Rule(const WCHAR* name, size_t offset, Width width, oemrange::Kept<Range> kept) {
  return Rule(name, offset, width, kept.range);
}
template <class Range>
constexpr RangeRule Rule(const WCHAR* name, size_t offset, Width width, oemrange::WhileOn<Range> choice) {
  RangeRule rule = Rule(name, offset, width, choice.range);
  rule.whileOn = static_cast<int>(choice.flag);
  return rule;
}

#define WIDTH_u8 Width::kU8
#define WIDTH_s8 Width::kI8
#define WIDTH_u16 Width::kU16
#define WIDTH_s16 Width::kI16
#define WIDTH_s32 Width::kI32
#define WIDTH_u32 Width::kNone
#define WIDTH_u64 Width::kNone
#define WIDTH_ansi(n) Width::kNone
#define WIDTH_utf16(n) Width::kNone
#define WIDTH_bytes Width::kNone
#define WIDTH_trays(n) Width::kNone
#define WIDTH_rows(n, form) Width::kNone

// Every row of the record's field list; those without a range have no name.
#define RULE_ROW(member, offset, form, key, bind, range, job, init, clean) \
  Rule(L"" #member, offsetof(OEMDEV, member), WIDTH_##form, OEMDEV_RANGE(range)),
constexpr RangeRule kRules[] = {OEMDEV_FIELDS(RULE_ROW)};
#undef RULE_ROW

// The record as it stands before any data file is read: its values are
// what the settings hold for a feature left at its start.
OEMDEV MakeBuiltinImage() {
  OEMDEV image{};
  InitBuiltinOEMDev(&image);
  return image;
}
const OEMDEV& BuiltinDevmodeImage() {
  static const OEMDEV image = MakeBuiltinImage();
  return image;
}

// Puts one field in range; true when it changed.
bool CheckField(OEMDEV* oem, const RangeRule& rule, const JOBLIMITS& limits) {
  const int value = ReadField(oem, rule);
  int low = rule.low, high = rule.high;
  if (rule.range != nullptr) rule.range(limits, &low, &high);
  int fixed = ReadField(limits.defaults, rule);
  bool inRange = value >= low && value <= high;
  if (rule.known != nullptr) inRange = rule.known(limits, value);
  // A choice is in range when the feature has it, or when it is the
  // model's default or the built-in record's value (which stand outside the
  // options while a feature is off). A choice of the model's lists that
  // reaches the job only while its switch is on takes its values from the
  // list alone then: the built-in value is no value of the model's.
  if (rule.feature != nullptr) inRange = FeatureOptionKeyword(rule.feature, value) != nullptr;
  const bool switchedOn = rule.whileOn >= 0 && reinterpret_cast<const uint8_t*>(oem)[rule.whileOn] != 0;
  if (switchedOn && !inRange && rule.choices) {
    // The switch asks for a choice the model's list does not have: the
    // feature is left off rather than carrying a choice no one made (the
    // default's own value may lie outside the list).
    reinterpret_cast<uint8_t*>(oem)[rule.whileOn] = 0;
    Trace(L"the job's %ls %d is no choice of the model's; the feature is left off", rule.name, value);
    return true;
  }
  if (rule.known != nullptr || rule.feature != nullptr)
    inRange = inRange || value == fixed || (!switchedOn && value == ReadField(&BuiltinDevmodeImage(), rule));
  if (inRange) return false;
  if (rule.clamp) fixed = value < low ? low : high;
  WriteField(oem, rule, fixed);
  Trace(L"the job's %ls %d is out of range; %d is used", rule.name, value, fixed);
  return true;
}

}  // namespace

const WCHAR* FindFieldOutOfRange(const OEMDEV& oem, const JOBLIMITS& limits) {
  // The job's own check on a copy: the first field it would change.
  auto copy = std::make_unique<OEMDEV>(oem);
  for (const RangeRule& rule : kRules) {
    if (rule.name == nullptr || (rule.ofPages && limits.pages == nullptr)) continue;
    if (CheckField(copy.get(), rule, limits)) return rule.name;
  }
  return nullptr;
}

JobSettingsResult CheckJobSettings(OEMDEV* oem, const JOBLIMITS& limits) {
  if (!IsValidOEMDev(nullptr, nullptr, oem)) {
    // Not this model's record, or damaged: nothing in it can be trusted.
    *oem = *limits.defaults;
    UpdateOEMDevChecksum(oem);
    Trace(
        L"the job's private settings are not valid (header, size, model or checksum); the model's defaults "
        L"are used");
    return JobSettingsResult::kReplaced;
  }
  bool changed = false;
  for (const RangeRule& rule : kRules) {
    if (rule.name != nullptr) changed = CheckField(oem, rule, limits) || changed;
  }
  // Texts cut to their fields, lengths and counts within their arrays; the
  // checksum is fresh afterwards.
  SanitizeOEMDev(oem);
  return changed ? JobSettingsResult::kCorrected : JobSettingsResult::kKept;
}
