// The copy-protect strings registered in the device: its answer to the file
// information request of kind 6 read as the input it is, and the merge of
// the names it reports into the string list the dialogs show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/stamps/copy_protect_strings.h"

inline constexpr int32_t kDeviceStringKind = 6;
// The request of kind 6: up to eight entries.
inline constexpr int32_t kDeviceStringRequest[4] = {0, 1, 8, 0};
inline constexpr size_t kDeviceStringAnswerBytes = 388;
inline constexpr int32_t kDeviceStringSlots = 8;
inline constexpr size_t kDeviceStringNameBytes = 43;
// Names longer than this are cut.
inline constexpr size_t kDeviceStringNameChars = 31;

struct DEVICESTRING {
  int32_t slot;  // as the device reports it; a slot no row has changes nothing
  std::wstring name;
};

struct DEVICESTRINGANSWER {
  std::vector<DEVICESTRING> registered;  // in the answer's order
  std::string refusal;                   // why the answer was refused; empty when it was read
};

// The registered entries of an answer of `size` bytes. An answer shorter
// than its layout or with a negative count is refused whole; a count past 8
// reads the 8 entries the answer holds; names are read within their 43
// bytes, terminated or not.
DEVICESTRINGANSWER ReadDeviceStringAnswer(const uint8_t* answer, size_t size);

// Puts every row of `work` back from `pristine` (text and registered mark),
// then gives the k-th device-slot row (counting from 1 in table order) of
// each registered slot k its registered mark and the device's name.
void MergeDeviceStrings(DEVSLOTITEM* work, const DEVSLOTITEM* pristine, size_t rows,
                        const std::vector<DEVICESTRING>& registered);

// Whether the string and pattern lists show a row, and its text: "*name"
// for a registered device string, its own text otherwise; a registered
// device string without a name is left out.
bool DeviceSlotItemText(const DEVSLOTITEM& row, std::wstring* text);
