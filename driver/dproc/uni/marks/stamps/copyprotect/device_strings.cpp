/*
 * Turns the device's raw answer into a list of registered strings, lays that list over a table of
 * string rows, and gives the text shown for a row. The reader checks size and count before it
 * touches an entry. The merge starts from the pristine rows each time, so names from an earlier
 * answer do not linger. The row text then depends on the registered mark the merge has set.
 */
#include "dproc/uni/marks/stamps/copyprotect/device_strings.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "dproc/uni/sheet/devicereads/device_text.h"

namespace {

constexpr size_t kCountOffset = 0;
constexpr size_t kEntriesOffset = 4;
constexpr size_t kEntryBytes = 48;
constexpr size_t kSlotOffset = 0;
constexpr size_t kRegisteredOffset = 4;
constexpr size_t kNameOffset = 5;
constexpr size_t kShownChars = 47;

static_assert(kEntriesOffset + kEntryBytes * kDeviceStringSlots == kDeviceStringAnswerBytes);
static_assert(kNameOffset + kDeviceStringNameBytes == kEntryBytes);

// Copies the bytes out because an address inside the answer need not be aligned for T.
template <typename T>
T ReadAt(const uint8_t* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

}  // namespace

DEVICESTRINGANSWER ReadDeviceStringAnswer(const uint8_t* answer, size_t size) {
  DEVICESTRINGANSWER out;
  if (answer == nullptr || size < kDeviceStringAnswerBytes) {
    out.refusal = "copy-protect string answer of " + std::to_string(size) + " bytes, shorter than its " +
                  std::to_string(kDeviceStringAnswerBytes);
    return out;
  }
  int16_t count = ReadAt<int16_t>(answer + kCountOffset);
  if (count < 0) {
    out.refusal = "copy-protect string answer counts " + std::to_string(count) + " entries at offset 0, not 0 to " +
                  std::to_string(kDeviceStringSlots);
    return out;
  }
  // The answer holds eight entries: a device that counts more gives those.
  if (count > kDeviceStringSlots) count = kDeviceStringSlots;
  // Entry 2 starts at 4 + 48 * 2 = 100, with its slot at 100, its registered byte at 104 and its
  // name from 105.
  for (int i = 0; i < count; ++i) {
    const uint8_t* entry = answer + kEntriesOffset + kEntryBytes * static_cast<size_t>(i);
    if (entry[kRegisteredOffset] == 0) continue;
    out.registered.push_back({ReadAt<int32_t>(entry + kSlotOffset),
                              DeviceFieldText(reinterpret_cast<const char*>(entry + kNameOffset),
                                              kDeviceStringNameBytes, kDeviceStringNameChars)});
  }
  return out;
}

void MergeDeviceStrings(DEVSLOTITEM* work, const DEVSLOTITEM* pristine, size_t rows,
                        const std::vector<DEVICESTRING>& registered) {
  for (size_t i = 0; i < rows; ++i) {
    std::memcpy(work[i].option.name, pristine[i].option.name, sizeof work[i].option.name);
    work[i].registered = pristine[i].registered;
  }
  for (const DEVICESTRING& entry : registered) {
    int32_t seen = 0;
    for (size_t i = 0; i < rows && work[i].option.head.keyword[0] != '\0'; ++i) {
      // The count moves on device-slot rows alone: with deviceSlot 0, 1, 0, 1, slot 2 lands on the
      // fourth row. A slot of 0 or less matches nothing, and of two entries for one slot the later
      // wins.
      if (work[i].deviceSlot == 0 || ++seen != entry.slot) continue;
      work[i].registered = 1;
      // Clearing comes first because wstring::copy writes no terminator.
      std::memset(work[i].option.name, 0, sizeof work[i].option.name);
      entry.name.copy(work[i].option.name, std::min(entry.name.size(), kShownChars));
      break;
    }
  }
}

bool DeviceSlotItemText(const DEVSLOTITEM& row, std::wstring* text) {
  text->assign(row.option.name, wcsnlen(row.option.name, kShownChars));
  if (row.deviceSlot == 0 || row.registered == 0) return true;
  if (text->empty()) return false;
  text->insert(0, L"*");
  return true;
}
