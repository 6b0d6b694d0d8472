// Middle-server settings as a device would give them, built field by field.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "dproc/uni/printer/middleserver/middle_server_setting.h"

inline std::unique_ptr<MIDDLESERVERSETTING> NewSetting() { return std::make_unique<MIDDLESERVERSETTING>(); }

// "a" followed by b.
inline std::string Cat(const char* a, const std::string& b) {
  std::string joined(a);
  joined += b;
  return joined;
}

inline void PutText(uint8_t* at, size_t size, const std::string& text) {
  std::memset(at, 0, size);
  std::memcpy(at, text.data(), std::min(text.size(), size));
}

template <class T>
void PutValue(uint8_t* at, T value) {
  std::memcpy(at, &value, sizeof value);
}

template <class T>
T GetValue(const uint8_t* at) {
  T v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

inline void SetCount(MIDDLESERVERSETTING* s, int16_t count) { PutValue(s->bytes + kMsCountOffset, count); }

// The common part of field i: label, key, visibility, input rule, type.
inline MSFIELD* SetField(MIDDLESERVERSETTING* s, int i, uint8_t type, const std::string& label,
                         const std::string& key) {
  MSFIELD* f = MsField(s, i);
  f->bytes[0] = static_cast<uint8_t>(0x40 + i);
  PutText(f->bytes + kMsfLabel, 64, label);
  PutText(f->bytes + kMsfDescription, 256, Cat("about ", label));
  PutText(f->bytes + kMsfKey, 32, key);
  f->bytes[kMsfVisibility] = 1;
  f->bytes[kMsfInputRule] = 3;
  PutText(f->bytes + kMsfShortText, 8, Cat("s", std::to_string(i)));
  f->bytes[kMsfType] = type;
  return f;
}

inline void SetOption(uint8_t* list, int k, const std::string& key, const std::string& text) {
  list[0] = static_cast<uint8_t>(std::max<int>(list[0], k + 1));
  uint8_t* entry = list + 1 + static_cast<size_t>(k) * kMsOptionBytes;
  PutText(entry, 32, key);
  PutText(entry + kMsOptionText, kMsOptionTextBytes, text);
}

// One field of every type with data (1-7, 9, 10), a type 8 and ten more
// fields than fit: 14 in all, as a busy server describes them.
void FillEveryType(MIDDLESERVERSETTING* s);
