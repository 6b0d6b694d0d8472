/*
 * Decodes the device's preset answer into the process's slots and carries names and marks over to
 * the preset list. ApplyHeaderFooterAnswer drives the work: it checks the size, resets the list
 * and the slots' marks, then parses each registered entry and updates the row of the same index.
 * The slots outlive a single read, so a slot's other fields mean something only while its
 * registered mark is set.
 */
#include "dproc/uni/marks/stamps/headerfooter/header_footer_presets.h"

#include <cstring>
#include <cwchar>
#include <iterator>

#include "common/features/option_tables.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/marks/stamps/device_field_word.h"
#include "dproc/uni/sheet/devicereads/device_text.h"

namespace {

// The answer: a 16-bit count, two bytes, then 20 entries of 1000 bytes.
constexpr size_t kEntriesAt = 4;
constexpr size_t kEntryBytes = 1000;

// Offsets within an entry and the sizes of their fields.
constexpr size_t kStateAt = 0, kStateBytes = 32;
constexpr size_t kNameAt = 34, kNameBytes = 326;
constexpr size_t kDateAt = 360, kKeyBytes = 32;
constexpr size_t kTimeAt = 392;
constexpr size_t kHeaderTextAt = 424, kTextBytes = 160;
// The fields adjoin: header text 424 + 160 = 584, four items of 32 bytes reach 712, footer text
// reaches 872, and its four items end at 1000, the entry size.
constexpr size_t kHeaderItemsAt = 584;
constexpr size_t kFooterTextAt = 712;
constexpr size_t kFooterItemsAt = 872;
constexpr size_t kItemBytes = 32;

const char* Field(const uint8_t* entry, size_t offset) { return reinterpret_cast<const char*>(entry + offset); }

constexpr const char* kDateKeys[] = {"Date1", "Date2", "Date3", "Date4", "Date5"};

// Cuts text that does not fit and terminates the result. The capacity must be at least 1, or
// capacity - 1 wraps.
void CopyText(WCHAR* out, size_t capacity, const std::wstring& text) {
  const size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
  std::wmemcpy(out, text.c_str(), n);
  out[n] = L'\0';
}

// HFITEM values index the item fields, so their order must stay that of the answer: the header's
// serial number, item 2, is at 584 + 64 = 648.
void ParsePart(const uint8_t* entry, size_t textAt, size_t itemsAt, HFPART& part) {
  CopyText(part.text, std::size(part.text), DeviceFieldText(Field(entry, textAt), kTextBytes, kHeaderFooterTextChars));
  for (int i = 0; i < kHfItems; ++i)
    part.items[i] = DeviceFieldIs(entry + itemsAt + kItemBytes * i, kItemBytes, "On") ? 1 : 0;
}

void ParseEntry(const uint8_t* entry, HFSLOT& slot) {
  CopyText(slot.name, std::size(slot.name), DeviceFieldText(Field(entry, kNameAt), kNameBytes, kHeaderFooterNameChars));
  slot.dateFormat = 0;
  // The index in kDateKeys is the stored value, so "Date3" gives 2. An unknown key leaves 0, the
  // same as "Date1".
  for (uint16_t d = 0; d < std::size(kDateKeys); ++d) {
    if (DeviceFieldIs(entry + kDateAt, kKeyBytes, kDateKeys[d])) {
      slot.dateFormat = d;
      break;
    }
  }
  slot.timeFormat = DeviceFieldIs(entry + kTimeAt, kKeyBytes, "Time1")   ? 1
                    : DeviceFieldIs(entry + kTimeAt, kKeyBytes, "Time2") ? 2
                                                                         : 0;
  ParsePart(entry, kHeaderTextAt, kHeaderItemsAt, slot.header);
  ParsePart(entry, kFooterTextAt, kFooterItemsAt, slot.footer);
}

}  // namespace

// The static object starts zeroed, so before the first load it reads as not loaded with no
// registered slot.
HFDEVICE& DeviceHeaderFooter() {
  static HFDEVICE device{};
  return device;
}

void ResetHeaderFooterPresets() {
  // The size copied is that of the work table, so the source table must be at least as large.
  std::memcpy(g_opt_HFE_SelectDevSetting_Work, g_opt_HFE_SelectDevSetting, sizeof g_opt_HFE_SelectDevSetting_Work);
}

bool ApplyHeaderFooterAnswer(const uint8_t* answer, size_t size, HFDEVICE& device, OPTIONITEM145* presets,
                             const OPTIONITEM145* pristine, size_t rows, std::string* refusal) {
  if (answer == nullptr || size != kHeaderFooterAnswerBytes) {
    if (refusal != nullptr)
      *refusal = "the device's header and footer presets (kind 5) hold " +
                 std::to_string(answer == nullptr ? 0 : size) + " bytes, " +
                 std::to_string(kHeaderFooterAnswerBytes) + " expected";
    return false;
  }
  // Restoring each row first drops the name and mark of a preset that the device no longer
  // reports.
  for (size_t r = 0; presets != nullptr && pristine != nullptr && r < rows; ++r) {
    std::memcpy(presets[r].name, pristine[r].name, sizeof presets[r].name);
    presets[r].registered = pristine[r].registered;
  }
  int16_t count = 0;
  std::memcpy(&count, answer, sizeof count);
  // A zero or negative count is an accepted answer with no presets: the function still ends with
  // loaded set and true.
  device.empty = count <= 0;
  // The table ends at its first row without a keyword; entries past it are
  // read but rename no row.
  size_t named = 0;
  while (presets != nullptr && named < rows && presets[named].head.keyword[0] != '\0') ++named;
  // Slots the answer does not reach keep nothing of an earlier answer.
  for (HFSLOT& slot : device.slots) slot.registered = 0;
  // The sign is tested before the cast, since a negative count would become a huge size_t. A count
  // of 25 stops at the 20 slots.
  for (size_t i = 0; count > 0 && i < static_cast<size_t>(count) && i < kHeaderFooterSlots; ++i) {
    const uint8_t* entry = answer + kEntriesAt + kEntryBytes * i;
    HFSLOT& slot = device.slots[i];
    if (!DeviceFieldIs(entry + kStateAt, kStateBytes, "On")) continue;
    slot.registered = 1;
    ParseEntry(entry, slot);
    // With a null preset list named is 0, so this line also keeps the row writes below from a null
    // pointer; the slot itself is already filled.
    if (i >= named) continue;
    // A preset the device names without a name keeps the data file's name.
    if (slot.name[0] != L'\0') CopyText(presets[i].name, std::size(presets[i].name), slot.name);
    presets[i].registered = 1;
  }
  device.loaded = true;
  return true;
}

int HeaderFooterPresetIndex(const OPTIONITEM145* presets, size_t rows, int value) {
  // The first row with the value wins, and the search ends at the first row without a keyword.
  for (size_t r = 0; presets != nullptr && r < rows && presets[r].head.keyword[0] != '\0'; ++r)
    if (presets[r].head.value == value) return static_cast<int>(r);
  return -1;
}

std::wstring HeaderFooterPresetText(const OPTIONITEM145& row) {
  // The bounded length keeps the read inside the field even when the name fills it without a
  // terminator.
  std::wstring name(row.name, wcsnlen(row.name, std::size(row.name)));
  return row.registered != 0 ? L"*" + name : name;
}
