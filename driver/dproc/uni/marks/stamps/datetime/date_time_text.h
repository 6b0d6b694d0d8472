// How a date stamp's format reads: the date format row's text and, when the
// time follows, the time format row's text, each without its first and last
// character (the data file writes them in brackets, "[YY/MM/DD]"), with
// one blank between. The header/footer detail, the date and time format
// dialog's preview and the date/time/page dialog's format text read alike.
#pragma once

#include <cstdint>
#include <string>

#include "common/features/option_item.h"
#include "common/oemdev/oemdev_records.h"

inline constexpr size_t kDateTimeTextChars = 63;

// A format row's text without its first and last character; a text of fewer
// than two characters gives the empty text.
std::wstring FormatRowInner(const WCHAR* text, size_t capacity);

// The date format row and the time format row of a value, null when none.
const OPTIONITEM144* DateFormatRow(int value);
const OPTIONITEM144* TimeFormatRow(int value);

// The date's text, then a blank and the time's text when `time` is given
// (at most 63 characters).
std::wstring DateTimeText(const OPTIONITEM144* date, const OPTIONITEM144* time);

// The text of a date and time record: empty (false) when its date or its
// time format names no row; the time only when the record prints it.
bool DateTimeRecordText(const STAMPDATETIME& record, std::wstring* text);

// The text of a header/footer preset's date (value 0-4) and time (1, 2; 0
// none): empty when either names no row.
std::wstring PresetDateTimeText(int dateFormat, int timeFormat);
