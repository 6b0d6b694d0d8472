// The rows that say where each part of a middle-server field record goes in
// its stored form: texts (enciphered), numbers (written as decimal text, then
// enciphered) and bytes copied as they are. One table per field type; the
// field-side offsets count from the type part's base.
#pragma once

#include <cstddef>
#include <cstdint>

struct CITEXTROW {
  uint16_t field;        // text in the field record, from the part's base
  uint16_t fieldBytes;   // its field's size
  uint16_t kept;         // characters given back when unpacking
  uint16_t stored;       // stored field in the stored record
  uint16_t storedBytes;  // its size (the cipher's buffer size)
  uint16_t length;       // int16 stored length
};

enum CINUMBERKIND : uint8_t {
  CI_INT32,  // "%ld", read back as a long
  CI_INT16,  // "%d", read back as an int16
  CI_FLAG,   // a byte written with "%d", read back as 1 when not 0
};

struct CINUMBERROW {
  uint16_t field;
  CINUMBERKIND kind;
  uint16_t stored;
  uint16_t storedBytes;
  uint16_t length;
};

struct CIBYTESROW {
  uint16_t field;
  uint16_t stored;
  uint16_t count;
};

inline constexpr uint16_t kNoOptionList = 0xFFFF;

struct CITYPEPART {
  uint8_t type;
  uint16_t base;  // where the type part starts in the field record
  const CITEXTROW* texts;
  size_t textCount;
  const CINUMBERROW* numbers;
  size_t numberCount;
  const CIBYTESROW* bytes;
  size_t byteCount;
  uint16_t fieldList;   // option list from the base, or kNoOptionList
  uint16_t storedList;  // stored option list in the stored record
};

// The common part of every field (base 0).
extern const CITEXTROW kCiCommonTexts[];
extern const size_t kCiCommonTextCount;
extern const CIBYTESROW kCiCommonBytes[];
extern const size_t kCiCommonByteCount;

// The two texts of one option entry, relative to the entry on both sides.
extern const CITEXTROW kCiOptionTexts[];
extern const size_t kCiOptionTextCount;

// The type part of a field type, or null for a type with none (8 and others).
const CITYPEPART* FindCiTypePart(uint8_t type);
