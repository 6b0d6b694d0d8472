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
// The stored list: from a whole stage when one is there (a save that did
// not end), else Form1..Form<count>, a value that does not read as a text of
// at most `maxChars` left empty.
std::vector<std::wstring> ReadFormTexts(const NamedValues& store, size_t maxChars);
// Whether a stage of the list is there.
bool HasFormStage(const NamedValues& store);
// Replaces the list so that a process dying at any write leaves the old list
// or the new one: `texts` is first written whole as one value beside the
// list ("FormStage"), then as Form1.. (each with its terminator), then the
// count; the old values past the new count are deleted and the stage
// removed. False at the first write that fails. Each write is traced.
bool WriteFormTexts(NamedValues& store, const std::vector<std::wstring>& texts);
