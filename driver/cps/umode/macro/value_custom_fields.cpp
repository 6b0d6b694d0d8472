#include "cps/umode/macro/value_custom_fields.h"

#include <cstdio>
#include <cstring>

#include "cps/umode/macro/value_sources.h"
#include "cps/umode/queries/pjl_text.h"
#include "common/xqf/xqf_reader.h"

namespace {

inline constexpr int kMaxFields = 10;

// A custom field's enciphered value: `size` bytes at `offset` inside the
// record, its int16 length at `lengthOffset`.
struct FieldValue {
  size_t offset, size, lengthOffset;
};
constexpr FieldValue kString{34, 401, 436};
constexpr FieldValue kNumber{34, 17, 52};
constexpr FieldValue kSelection{34, 33, 68};
constexpr FieldValue kYear{35, 17, 52};
constexpr FieldValue kMonth{54, 17, 72};
constexpr FieldValue kDay{74, 17, 92};
constexpr FieldValue kHour{94, 17, 112};
constexpr FieldValue kMinute{114, 17, 132};
constexpr FieldValue kZoneHour{134, 17, 152};
constexpr FieldValue kZoneMinute{154, 17, 172};

int FieldCount(const CUSTOMFIELDBLOCK& block) {
  return block.nFieldCount < 0 ? 0 : block.nFieldCount > kMaxFields ? kMaxFields : block.nFieldCount;
}

// The field being written, or null when the index is past the block's fields.
const uint8_t* CurrentField(const MacroJob& job) {
  const CUSTOMFIELDBLOCK* block = JobCustomFields(job);
  if (block == nullptr || job.controlIndex < 0 || job.controlIndex >= FieldCount(*block)) return nullptr;
  return reinterpret_cast<const uint8_t*>(&block->Fields[job.controlIndex]);
}

bool Decipher(const MacroJob& job, const FieldValue& at, std::string* text) {
  const uint8_t* field = CurrentField(job);
  if (field == nullptr) return false;
  int16_t length = 0;
  std::memcpy(&length, field + at.lengthOffset, sizeof length);
  return DecipherAesSetting(job, reinterpret_cast<const char*>(field + at.offset), at.size, length, text);
}

bool Digits(const MacroJob& job, const FieldValue& at, const char* format, ProducedValue* out) {
  std::string text;
  if (!Decipher(job, at, &text)) return false;
  char formatted[24];
  std::snprintf(formatted, sizeof formatted, format, ParseDecimalText(text.c_str()));
  out->text = formatted;
  return true;
}

// A time-zone part is negative when the deciphered hour begins with "-".
bool ZoneIsNegative(const MacroJob& job) {
  std::string hour;
  return Decipher(job, kZoneHour, &hour) && !hour.empty() && hour[0] == '-';
}

std::string TwoDigits(bool negative, unsigned value) {
  char text[24];
  std::snprintf(text, sizeof text, negative && value != 0 ? "-%02u" : "%02u", value);
  return text;
}

}  // namespace

bool InpControlCount(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  const CUSTOMFIELDBLOCK* block = JobCustomFields(job);
  if (block == nullptr) return false;
  int counted = 0;
  for (int i = 0; i < FieldCount(*block); ++i) counted += block->Fields[i].byKind != 5;
  out->text = std::to_string(counted);
  return true;
}

bool InpControlNumber(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  out->text = std::to_string(job.controlIndex + 1);
  return true;
}

bool InpControlID(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  const uint8_t* field = CurrentField(job);
  if (field == nullptr) return false;
  out->text.assign(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), 32));
  return true;
}

bool InpControlType(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  const uint8_t* field = CurrentField(job);
  if (field == nullptr) return false;
  switch (field[32]) {
    case 1:
    case 9:
    case 10:
      out->text = "STRING";
      return true;
    case 2:
      out->text = "NUMERIC";
      return true;
    case 3:
      out->text = "TOGGLE";
      return true;
    case 6:
      out->text = "STATICSELECT";
      return true;
    case 4:
      if (field[34] < 1 || field[34] > 4) return false;
      out->text = "DATEANDTIME" + std::to_string(field[34]);
      return true;
    default:
      return false;
  }
}

bool InpStringValue(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  return Decipher(job, kString, &out->text);
}

bool InpNumericValue(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  std::string text;
  if (!Decipher(job, kNumber, &text)) return false;
  out->text = std::to_string(static_cast<long>(XqfParseInt(text.c_str())));
  return true;
}

bool InpToggleValue(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  std::string text;
  if (!Decipher(job, kNumber, &text)) return false;
  out->text = ParseDecimalText(text.c_str()) != 0 ? "true" : "false";
  return true;
}

bool InpDateTimeYear(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  return Digits(job, kYear, "%04u", out);
}
bool InpDateTimeMonth(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  return Digits(job, kMonth, "%02u", out);
}
bool InpDateTimeDay(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  return Digits(job, kDay, "%02u", out);
}
bool InpDateTimeHour(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  return Digits(job, kHour, "%02u", out);
}
bool InpDateTimeMinute(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  return Digits(job, kMinute, "%02u", out);
}

bool InpDateTimeTZHour(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  std::string hour;
  if (!Decipher(job, kZoneHour, &hour)) return false;
  const bool negative = !hour.empty() && hour[0] == '-';
  out->text = TwoDigits(negative, ParseDecimalText(hour.c_str() + (negative ? 1 : 0)));
  return true;
}

bool InpDateTimeTZMinute(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  std::string minute;
  if (!Decipher(job, kZoneMinute, &minute)) return false;
  out->text = TwoDigits(ZoneIsNegative(job), ParseDecimalText(minute.c_str()));
  return true;
}

bool InpSelectionID(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  return Decipher(job, kSelection, &out->text);
}

bool InterimScreenID(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  const CUSTOMFIELDBLOCK* block = JobCustomFields(job);
  if (block == nullptr) return false;
  out->text.assign(block->szScreenId, strnlen(block->szScreenId, sizeof block->szScreenId));
  return true;
}
