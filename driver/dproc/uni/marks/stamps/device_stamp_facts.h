// The device's own stamps (permanent settings of kind 4): which of copy
// protection, header and footer, date stamp and page numbers the device
// adds to every job itself. The Watermarks/Forms page asks once per session
// and shows the facts beside its stamp switches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int32_t kDeviceStampFactsKind = 4;
inline constexpr size_t kDeviceStampFactsBytes = 2828;

// The kStampFact* bits of an answer, or false with `refusal` saying what is
// wrong with it (an answer of another size is not read at all).
bool ParseDeviceStampFacts(const uint8_t* answer, size_t size, uint32_t* facts, std::string* refusal);
