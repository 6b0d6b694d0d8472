// The values of the custom input fields that an authentication server asks
// for: the field being written (the header writer steps through them), its
// id, kind and deciphered value.
#pragma once

#include "cps/umode/macro/value_table.h"

// Answers for the whole block: "0" when it has no fields, false when the job has no block.
bool InpControlCount(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
bool InpControlNumber(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
bool InpControlID(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
bool InpControlType(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
// None of the value functions from here to InpSelectionID checks the field's kind. The caller must
// choose the one that fits, or the bytes of another place are deciphered.
bool InpStringValue(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
bool InpNumericValue(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
bool InpToggleValue(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
// Each date part is deciphered on its own, so one can be refused while the others succeed. Ranges
// are not checked.
bool InpDateTimeYear(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
bool InpDateTimeMonth(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
bool InpDateTimeDay(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
bool InpDateTimeHour(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
bool InpDateTimeMinute(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
bool InpDateTimeTZHour(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
// Needs the zone hour as well, for the sign.
bool InpDateTimeTZMinute(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
bool InpSelectionID(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
// Still answers when the current index is past the last field.
bool InterimScreenID(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);
