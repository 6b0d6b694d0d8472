/*
 * Builds the shown text of a date and time format from rows of the two format tables. Values are
 * looked up as rows, the rows lose their outer characters, and DateTimeText joins what is left;
 * the record and preset entry points differ in how they decide that no time is wanted.
 */
#include "dproc/uni/marks/stamps/datetime/date_time_text.h"

#include <cwchar>

#include "dproc/uni/marks/stamps/stamp_option_tables.h"

namespace {

template <size_t N>
const OPTIONITEM144* RowOfValue(const OPTIONITEM144 (&rows)[N], int value) {
  for (const OPTIONITEM144& row : rows) {
    if (row.head.keyword[0] == '\0') break;
    if (row.head.value == value) return &row;
  }
  return nullptr;
}

std::wstring Inner(const OPTIONITEM144* row) { return row != nullptr ? FormatRowInner(row->name, 48) : L""; }

}  // namespace

std::wstring FormatRowInner(const WCHAR* text, size_t capacity) {
  if (text == nullptr) return {};
  const size_t length = wcsnlen(text, capacity);
  // "[YY/MM/DD]" has 10 characters, so 8 are taken from index 1. The test for 2 keeps length - 2
  // from wrapping.
  return length < 2 ? std::wstring() : std::wstring(text + 1, length - 2);
}

const OPTIONITEM144* DateFormatRow(int value) { return RowOfValue(g_opt_DateFormat, value); }
const OPTIONITEM144* TimeFormatRow(int value) { return RowOfValue(g_opt_TimeFormat, value); }

std::wstring DateTimeText(const OPTIONITEM144* date, const OPTIONITEM144* time) {
  std::wstring text = Inner(date);
  if (time != nullptr) text += L" " + Inner(time);
  if (text.size() > kDateTimeTextChars) text.resize(kDateTimeTextChars);
  return text;
}

bool DateTimeRecordText(const STAMPDATETIME& record, std::wstring* text) {
  const OPTIONITEM144* date = DateFormatRow(record.wDateFormat);
  const OPTIONITEM144* time = TimeFormatRow(record.wTimeFormat);
  // The time format must name a row even when the record does not print the time. On failure the
  // caller's text is left untouched.
  if (date == nullptr || time == nullptr) return false;
  if (text != nullptr) *text = DateTimeText(date, record.bTimeFormat != 0 ? time : nullptr);
  return true;
}

std::wstring PresetDateTimeText(int dateFormat, int timeFormat) {
  const OPTIONITEM144* date = DateFormatRow(dateFormat);
  const OPTIONITEM144* time = timeFormat != 0 ? TimeFormatRow(timeFormat) : nullptr;
  // Time 0 means no time, so a null time row is a failure just for other values.
  if (date == nullptr || (timeFormat != 0 && time == nullptr)) return {};
  return DateTimeText(date, time);
}
