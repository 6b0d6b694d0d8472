// Where the values of a job come from beyond its settings: the job's user,
// the printer's data, the stored secrets and the device's lists. Each answers
// false when the value is not there, so the value's line can be refused.
#pragma once

#include <string>

#include "cps/umode/macro/macro_job.h"

// The job's user (the calling user, or the job's owner for the system) and
// the printer data "Host", in UTF-8 or the ANSI code page, at most `limit`
// bytes; false when there is none.
bool JobUserName(const MacroJob& job, bool utf8, size_t limit, std::string* name);
bool PrinterHostName(const MacroJob& job, bool utf8, size_t limit, std::string* name);
// Printer data "ChargeNumber": at most four characters, in the ANSI code page.
bool PrinterAccessNumber(const MacroJob& job, std::string* number);

// A stored secret deciphered: `length` bytes of `field` (`fieldSize` bytes).
// A length outside the field is refused before anything is deciphered.
bool DecipherSetting(const MacroJob& job, const char* field, size_t fieldSize, int length, std::string* text);
// The same with the AES setting cipher (custom-field values).
bool DecipherAesSetting(const MacroJob& job, const char* field, size_t fieldSize, int length, std::string* text);

// The command text of the first row of a command list whose value is `value`,
// else the end row's; null when the list is missing.
const char* RowCommand(const CMDROW* rows, int value);
const char* RowCommand(const WIDECMDROW* rows, int value);
const char* RowCommand(const INTRAYROW* rows, int value);
// The command of the first row whose value is `value`, or null.
const char* MatchingRowCommand(const CMDROW* rows, int value);
