/*
 * Turns the custom field at `job.controlIndex` into text, one function for each part of it.
 * CurrentField checks that shared index and gives the field as bytes; Decipher takes a place's
 * offset, size and stored length from there and hands them to DecipherAesSetting; the producers
 * then format the plain text. The index has to be set before a field's values are asked for, as
 * nothing here advances it. A false answer from a producer makes FillMacroValue refuse the value.
 */
#include "cps/umode/macro/value_custom_fields.h"

#include <cstdio>
#include <cstring>

#include "common/oemdev/custom_field_places.h"
#include "cps/umode/macro/value_sources.h"
#include "cps/umode/queries/pjl_text.h"
#include "common/xqf/xqf_reader.h"

namespace {

// The value places of a custom field (custom_field_places.h).
constexpr const CUSTOMVALUEPLACE& kString = kCustomTextValue;
// Numeric and toggle values are both read from this place.
constexpr const CUSTOMVALUEPLACE& kNumber = kCustomShortValue;
constexpr const CUSTOMVALUEPLACE& kSelection = kCustomKeyValue;
// These indices tie each name to an entry of kCustomDateParts; reordering that array would swap
// date parts without any error.
constexpr const CUSTOMVALUEPLACE& kYear = kCustomDateParts[0];
constexpr const CUSTOMVALUEPLACE& kMonth = kCustomDateParts[1];
constexpr const CUSTOMVALUEPLACE& kDay = kCustomDateParts[2];
constexpr const CUSTOMVALUEPLACE& kHour = kCustomDateParts[3];
constexpr const CUSTOMVALUEPLACE& kMinute = kCustomDateParts[4];
constexpr const CUSTOMVALUEPLACE& kZoneHour = kCustomDateParts[5];
constexpr const CUSTOMVALUEPLACE& kZoneMinute = kCustomDateParts[6];

int FieldCount(const CUSTOMFIELDBLOCK& block) {
  // The stored count is clamped because it bounds every index into Fields: -1 becomes 0 and the
  // loops do nothing.
  return block.nFieldCount < 0                   ? 0
         : block.nFieldCount > kCustomFieldCount ? kCustomFieldCount
                                                 : block.nFieldCount;
}

// The field being written, or null when the index is past the block's fields.
const uint8_t* CurrentField(const MacroJob& job) {
  const CUSTOMFIELDBLOCK* block = JobCustomFields(job);
  if (block == nullptr || job.controlIndex < 0 || job.controlIndex >= FieldCount(*block)) return nullptr;
  // Viewed as bytes because the places and the kCustomEntry constants are byte offsets from the
  // field's start.
  return reinterpret_cast<const uint8_t*>(&block->Fields[job.controlIndex]);
}

bool Decipher(const MacroJob& job, const CUSTOMVALUEPLACE& at, std::string* text) {
  const uint8_t* field = CurrentField(job);
  if (field == nullptr) return false;
  int16_t length = 0;
  // Copied rather than read through a cast, since the offset need not be aligned for an int16_t. A
  // negative length or one beyond the place is refused by DecipherAesSetting.
  std::memcpy(&length, field + at.length, sizeof length);
  return DecipherAesSetting(job, reinterpret_cast<const char*>(field + at.at), at.bytes, length, text);
}

// `format` must take exactly one unsigned number. Its width is a minimum: "%02u" turns 7 into "07"
// but does not shorten a longer number.
bool Digits(const MacroJob& job, const CUSTOMVALUEPLACE& at, const char* format, ProducedValue* out) {
  std::string text;
  if (!Decipher(job, at, &text)) return false;
  char formatted[24];
  std::snprintf(formatted, sizeof formatted, format, ParseDecimalText(text.c_str()));
  out->text = formatted;
  return true;
}

// A time-zone part is negative when the deciphered hour begins with "-".
bool ZoneIsNegative(const MacroJob& job) {
  // An hour that cannot be deciphered counts as not negative.
  std::string hour;
  return Decipher(job, kZoneHour, &hour) && !hour.empty() && hour[0] == '-';
}

// Zero never gets a sign: negative with 5 gives "-05", negative with 0 gives "00".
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
  // Kind 5 is not counted; InpControlType has no word for it either. Three fields of kinds 1, 5
  // and 2 give "2".
  for (int i = 0; i < FieldCount(*block); ++i) counted += block->Fields[i].byKind != 5;
  out->text = std::to_string(counted);
  return true;
}

bool InpControlNumber(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  // The index counts from 0 and the written number from 1.
  out->text = std::to_string(job.controlIndex + 1);
  return true;
}

bool InpControlID(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  const uint8_t* field = CurrentField(job);
  if (field == nullptr) return false;
  // The id occupies the field's first 32 bytes and may fill them without a terminator, hence the
  // bounded length.
  out->text.assign(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), 32));
  return true;
}

bool InpControlType(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  const uint8_t* field = CurrentField(job);
  if (field == nullptr) return false;
  // Kinds 1, 9 and 10 share one word; a kind not listed is refused instead of being written as a
  // guess.
  switch (field[kCustomEntryType]) {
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
      // Kind 4 has four forms, and the entry's value byte selects one: 2 gives "DATEANDTIME2",
      // while 0 or 5 is refused.
      if (field[kCustomEntryValue] < 1 || field[kCustomEntryValue] > 4) return false;
      out->text = "DATEANDTIME" + std::to_string(field[kCustomEntryValue]);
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
  // Parsing and printing again means only a sign and digits reach the output, whatever the
  // deciphered text holds.
  out->text = std::to_string(static_cast<long>(XqfParseInt(text.c_str())));
  return true;
}

bool InpToggleValue(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  std::string text;
  if (!Decipher(job, kNumber, &text)) return false;
  // Any number other than 0 counts as true.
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
  // The "-" is skipped before parsing and put back by TwoDigits: "-5" is parsed as 5 and written
  // "-05".
  out->text = TwoDigits(negative, ParseDecimalText(hour.c_str() + (negative ? 1 : 0)));
  return true;
}

bool InpDateTimeTZMinute(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  std::string minute;
  if (!Decipher(job, kZoneMinute, &minute)) return false;
  // The sign comes from the hour's text, not its number. With hour "-0" and minute "30" the hour
  // is written "00" and the minute "-30", so the direction of the offset is kept.
  out->text = TwoDigits(ZoneIsNegative(job), ParseDecimalText(minute.c_str()));
  return true;
}

bool InpSelectionID(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  return Decipher(job, kSelection, &out->text);
}

bool InterimScreenID(const MacroJob& job, const MACRO_PLACEHOLDER&, ProducedValue* out) {
  const CUSTOMFIELDBLOCK* block = JobCustomFields(job);
  if (block == nullptr) return false;
  // Read from the block itself, so it does not depend on the current index.
  out->text.assign(block->szScreenId, strnlen(block->szScreenId, sizeof block->szScreenId));
  return true;
}
