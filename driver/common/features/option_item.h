// Option rows of the features. Every option table is an array of rows of one
// row size; a row with an empty keyword ends it. All rows begin with the same
// 48-byte head, so code that walks a table only needs the stride, which every
// row carries in its first field.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// The system warning icon, drawn beside an option while it is constrained.
inline constexpr int16_t kConstrainedIconId = 32515;
inline constexpr size_t kOptionKeywordChars = 32;
inline constexpr size_t kOptionNameChars = 48;

#pragma pack(push, 1)

struct OPTIONITEM {
  int32_t rowSize;      // the table's stride, written into every row
  char keyword[32];     // empty keyword ends the table
  int32_t value;        // value in the settings record (or paper, bin, media id)
  int32_t constrained;  // set by the constraint engine
  int16_t iconId;       // drawn while constrained
  int16_t reserved;
};

struct OPTIONITEM144 {  // head and display name
  OPTIONITEM head;
  WCHAR name[48];
};

struct OPTIONITEM145 {  // a device setting list: the byte says the device reported it registered
  OPTIONITEM head;
  WCHAR name[48];
  uint8_t registered;
};

struct OPTIONITEM146 {  // N-up: the host's option name id of the same choice (0 when the host has none)
  OPTIONITEM head;
  WCHAR name[48];
  uint16_t hostNameId;
};

struct OPTIONITEM53 {  // head, the value again and one byte
  OPTIONITEM head;
  int32_t valueCopy;
  uint8_t extra;
};

struct OPTIONITEM241 {  // colour adjustment source: the same option in the three object families
  OPTIONITEM head;
  WCHAR name[48];
  char textKeyword[32];
  char imgKeyword[32];
  char graphKeyword[32];
  uint8_t extra;
};

#pragma pack(pop)

static_assert(sizeof(OPTIONITEM) == 48);
static_assert(offsetof(OPTIONITEM, keyword) == 4);
static_assert(offsetof(OPTIONITEM, value) == 36);
static_assert(offsetof(OPTIONITEM, constrained) == 40);
static_assert(offsetof(OPTIONITEM, iconId) == 44);
static_assert(sizeof(OPTIONITEM144) == 144);
static_assert(offsetof(OPTIONITEM144, name) == 48);
static_assert(sizeof(OPTIONITEM145) == 145);
static_assert(sizeof(OPTIONITEM146) == 146);
static_assert(sizeof(OPTIONITEM53) == 53);
static_assert(sizeof(OPTIONITEM241) == 241);
static_assert(offsetof(OPTIONITEM241, textKeyword) == 144);

// Row i of a table with the given stride.
inline OPTIONITEM* OptionRowAt(void* table, size_t rowSize, size_t i) {
  return reinterpret_cast<OPTIONITEM*>(static_cast<uint8_t*>(table) + rowSize * i);
}
inline const OPTIONITEM* OptionRowAt(const void* table, size_t rowSize, size_t i) {
  return reinterpret_cast<const OPTIONITEM*>(static_cast<const uint8_t*>(table) + rowSize * i);
}

// Rows before the end row.
size_t CountOptionRows(const void* table, size_t rowSize);

// Width in characters of the display name that rows of this size carry at
// offset 48 (0 for rows without one). Lists built from the device data carry
// 32-character names in some shapes, so a writer must never assume 48.
size_t OptionNameCapacity(size_t rowSize);

// The display name of a row, or null when rows of its size have none.
WCHAR* OptionRowName(OPTIONITEM* row, size_t rowSize);
