// The header and footer presets registered in the device (permanent
// settings of kind 5): up to 20 presets, each with its name, date and time
// formats and what the header and the footer print. Read into slots kept
// for the life of the library, and shown by name in the preset list of the
// Watermarks/Forms page and of the Header / Footer Detail dialog, with a
// mark on those the device reported.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/features/option_item.h"

inline constexpr int32_t kHeaderFooterKind = 5;
inline constexpr size_t kHeaderFooterAnswerBytes = 20004;
inline constexpr size_t kHeaderFooterSlots = 20;
inline constexpr size_t kHeaderFooterPresetRows = 21;  // the 20 presets and the end row
inline constexpr size_t kHeaderFooterNameChars = 31;
inline constexpr size_t kHeaderFooterTextChars = 127;

// What a header or a footer prints besides its text, in the answer's order.
enum HFITEM { kHfUserName, kHfDateTime, kHfSerialNumber, kHfJobNumber, kHfItems };

struct HFPART {
  WCHAR text[kHeaderFooterTextChars + 1];
  uint8_t items[kHfItems];  // 1 = printed
};

struct HFSLOT {
  uint8_t registered;
  WCHAR name[kHeaderFooterNameChars + 1];
  uint16_t dateFormat;  // a value of the date format rows: "Date1" 0 .. "Date5" 4
  uint16_t timeFormat;  // "Time1" 1, "Time2" 2, 0 no time
  HFPART header;
  HFPART footer;
};

struct HFDEVICE {
  HFSLOT slots[kHeaderFooterSlots];
  bool loaded;  // the last load got an answer
  bool empty;   // that answer held no preset
};

// The process's presets as the device last reported them.
HFDEVICE& DeviceHeaderFooter();

// The preset list shown (names and marks) back to the device data file's.
void ResetHeaderFooterPresets();

// Takes a kind-5 answer: the preset list starts again from the data file's
// names; each registered entry fills its slot and renames its row (20
// entries at most, whatever the count says). False, nothing changed, with
// `refusal` saying why, for an answer of another size.
bool ApplyHeaderFooterAnswer(const uint8_t* answer, size_t size, HFDEVICE& device, OPTIONITEM145* presets,
                             const OPTIONITEM145* pristine, size_t rows, std::string* refusal);

// The index of the preset row whose value is `value`, or -1.
int HeaderFooterPresetIndex(const OPTIONITEM145* presets, size_t rows, int value);

// The text a preset list shows for a row: its name, after "*" when the
// device reported it registered.
std::wstring HeaderFooterPresetText(const OPTIONITEM145& row);
