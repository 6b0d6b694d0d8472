// A word in a fixed field of the device's answer ("On", "Date1", "Time2"):
// it counts only with its terminator, so a longer text never matches.
#pragma once

#include <cstddef>
#include <cstring>

inline bool DeviceFieldIs(const void* field, size_t bytes, const char* word) {
  if (field == nullptr || word == nullptr) return false;
  const size_t length = std::strlen(word) + 1;
  return length <= bytes && std::memcmp(field, word, length) == 0;
}
