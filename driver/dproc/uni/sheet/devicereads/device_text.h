// Texts the device sends in fixed fields of its answers: UTF-8, terminated
// only when they are shorter than their field.
#pragma once

#include <cstddef>
#include <string>

// The text of a field of `bytes` bytes, read up to its terminator or its end
// and never beyond, converted from UTF-8 and cut to `maxChars` characters
// (bytes that are no UTF-8 become the replacement character).
std::wstring DeviceFieldText(const char* field, size_t bytes, size_t maxChars);
