// The rules of the pages' edit fields, one definition per field read from
// the device data file at attach: text kind and lengths, numeric range,
// four character filters, the checks to run and the rows of their warnings.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/xqf/xqf_reader.h"

inline constexpr int32_t kTextWide = 101;   // lengths in characters
inline constexpr int32_t kTextAnsi = 102;   // lengths in ANSI bytes, double-byte aware
inline constexpr int32_t kFilterAllowOnly = 106;
inline constexpr int32_t kFilterForbid = 107;
inline constexpr int32_t kCheckFilter = 111;
inline constexpr int32_t kCheckRange = 112;
inline constexpr int32_t kCheckLength = 113;
inline constexpr int32_t kCheckNone = 114;
inline constexpr int32_t kNoValue = INT32_MIN;  // 0x80000000: no minimum or maximum

enum class CharClass { Letters, Digits, Symbols, DoubleByte };

struct EDITFILTER {
  int32_t kind = 0;
  std::vector<uint8_t> chars;  // single bytes, or 2-byte ANSI codes for double-byte characters
};

struct EDITFIELDDEF {
  int32_t textKind = 0;
  int32_t minLength = 0;
  int32_t maxLength = 0;
  int32_t minValue = kNoValue;
  int32_t maxValue = kNoValue;
  EDITFILTER filters[4];  // by CharClass
  int32_t checkKind = 0;
  int32_t rangeCaption = 0;
  int32_t rangeText = 0;
  int32_t rangeFormatMm = 0;
  int32_t rangeFormatInch = 0;
  int32_t lengthCheck = 0;
  int32_t lengthCaption = 0;
  int32_t lengthText = 0;
  int32_t lengthFormat = 0;
};

struct EDITFIELDROW {
  int controlId;
  const char* section;
};
inline constexpr int kEditFields = 32;
const EDITFIELDROW (&EditFieldTable())[kEditFields];

// A definition from the bytes at the range record (section offset 64) to
// the end of what may be read; false when the bytes end inside it (every
// filter length is checked against them).
bool ParseEditFieldDef(const uint8_t* bytes, size_t size, EDITFIELDDEF* def);

// Attach: reads every field whose section exists; detach frees them.
void LoadEditFieldDefs(XQFHANDLE* file);
void FreeEditFieldDefs();
// Sets the definition of a field (tests and the load); null removes it.
void SetEditFieldDef(int controlId, const EDITFIELDDEF* def);
const EDITFIELDDEF* FindEditFieldDef(int controlId);
// The definition of the field named `section` (full name, any case).
const EDITFIELDDEF* FindEditFieldDefByName(const char* section);
