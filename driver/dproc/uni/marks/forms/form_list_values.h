// The stored form of both form lists: "FormCount" (REG_DWORD) and the text
// values "Form1".."Form<n>" under the printer's per-user key.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dproc/uni/model/stores/named_values.h"

// The stored count, cut to kFormListLimit; 0 when it cannot be read.
uint32_t ReadFormCount(const NamedValues& store);
// Form<number> as text, taken up to the size the store returns, so a value
// stored without its terminator reads the same; false when it is missing,
// not text, or longer than `maxChars`.
bool ReadFormText(const NamedValues& store, uint32_t number, size_t maxChars, std::wstring* text);
// Writes `texts` as Form1.. (each with its terminator), then the count, then
// deletes the old values past the new count; false at the first write that
// fails. Each write is traced.
bool WriteFormTexts(NamedValues& store, const std::vector<std::wstring>& texts);
