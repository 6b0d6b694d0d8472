/*
 * Turns a stored block of typed, enciphered entries into a list of plain key and value strings.
 * BuildCustomFieldList copies the block to a scratch buffer, Decipher opens the values there in
 * place, EntryValue writes each as text by the entry's type, and DupGlobalString puts the result
 * in global memory. The scratch copy and the value buffer are wiped before the list is returned,
 * and the caller must hand the list to FreeCustomFieldList, which wipes and frees the strings and
 * then the list.
 */
#include "dproc/uni/printer/openiface/custom_field_list.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/cipher/setting_cipher.h"
#include "common/handles/handles.h"
#include "common/oemdev/custom_field_places.h"
#include "common/oemdev/oemdev.h"

namespace {

constexpr size_t kEntryKey = 0;
constexpr size_t kEntryType = kCustomEntryType;
constexpr size_t kEntryValue = kCustomEntryValue;
using VALUEFIELD = CUSTOMVALUEPLACE;
constexpr VALUEFIELD kTextValue = kCustomTextValue;
constexpr VALUEFIELD kShortValue = kCustomShortValue;
constexpr VALUEFIELD kKeyValue = kCustomKeyValue;
constexpr const VALUEFIELD (&kDateParts)[7] = kCustomDateParts;
constexpr size_t kEntryBytes = sizeof(CUSTOMFIELD);
// Entries are reached by byte offset and not through the struct, so a change of its layout has to
// stop the build here.
static_assert(kEntryBytes == 438);
constexpr size_t kTrailingText = offsetof(CUSTOMFIELDBLOCK, szScreenId);
static_assert(kTrailingText == 4418 && sizeof(CUSTOMFIELDBLOCK) == 4452);

// Deciphers one value in the scratch entry in place; an unsound stored
// length leaves the value empty.
void Decipher(HANDLE printer, uint8_t* entry, const VALUEFIELD& v) {
  int16_t n;
  std::memcpy(&n, entry + v.length, sizeof n);
  char* text = reinterpret_cast<char*>(entry + v.at);
  if (n <= 0 || static_cast<size_t>(n) > v.bytes) {
    SecureZeroMemory(text, v.bytes);
    return;
  }
  if (AesDecryptSettingString(printer, text, static_cast<uint32_t>(n), static_cast<uint32_t>(v.bytes)) == 0)
    text[0] = '\0';
  // Ends the text inside its field even when the deciphered value fills it, since the readers
  // below rely on a terminator.
  text[v.bytes - 1] = '\0';
}

const char* Text(const uint8_t* entry, const VALUEFIELD& v) { return reinterpret_cast<const char*>(entry + v.at); }
int Number(const uint8_t* entry, const VALUEFIELD& v) {
  return static_cast<int>(std::strtol(Text(entry, v), nullptr, 10));
}

// The one value of an entry by its type; false when the type carries none.
bool EntryValue(const uint8_t* entry, char* out, size_t size) {
  switch (entry[kEntryType]) {
    case 1:
    case 5:
    case 9:
    case 10:
      std::snprintf(out, size, "%s", Text(entry, kTextValue));
      return true;
    case 6:
      std::snprintf(out, size, "%s", Text(entry, kKeyValue));
      return true;
    case 2:
      // Passing through a number normalises the text: "007" becomes "7", and text without digits
      // becomes "0".
      std::snprintf(out, size, "%ld", std::strtol(Text(entry, kShortValue), nullptr, 10));
      return true;
    case 3:
      std::snprintf(out, size, "%s", Number(entry, kShortValue) != 0 ? "true" : "false");
      return true;
    case 4: {
      int parts[7];
      for (int p = 0; p < 7; ++p) parts[p] = Number(entry, kDateParts[p]);
      // A zone of "-0" hours parses to 0 and loses its sign, so the sign is read from the text and
      // passed separately.
      FormatDateValue(entry[kEntryValue], parts, Text(entry, kDateParts[5])[0] == '-', out, size);
      return true;
    }
    default:
      return false;
  }
}

void WipeGlobal(char* text) {
  if (text == nullptr) return;
  GlobalBlock<char> owned(text);
  SecureZeroMemory(text, std::strlen(text));
}

}  // namespace

char* DupGlobalString(const char* text) {
  if (text == nullptr) return nullptr;
  const size_t n = std::strlen(text);
  // GPTR clears the block, so the bytes after the copied text already terminate it.
  auto* copy = static_cast<char*>(GlobalAlloc(GPTR, n + 2));
  if (copy != nullptr) std::memcpy(copy, text, n);
  return copy;
}

void FormatDateValue(int kind, const int (&p)[7], bool zoneHoursNegativeText, char* out, size_t size) {
  const int h = p[5];
  const int m = p[6];
  switch (kind) {
    case 1:
      std::snprintf(out, size, "%04d,%02d,%02d,%02d,%02d", p[0], p[1], p[2], p[3], p[4]);
      break;
    case 2:
      std::snprintf(out, size, "%04d,%02d,%02d", p[0], p[1], p[2]);
      break;
    case 3:
      std::snprintf(out, size, "%02d,%02d", p[3], p[4]);
      break;
    case 4:
      // A negative zone carries its sign on each nonzero part, with two digits kept: hours -3 and
      // minutes 30 give "-03,-30", hours -5 and minutes 0 give "-05,00". Hours typed as "-0" with
      // minutes 30 give "00,-30", while 9 and 0 give "09,00".
      if (h < 0 && m != 0)
        std::snprintf(out, size, "%04d,%02d,%02d,%02d,%02d,-%02d,-%02d", p[0], p[1], p[2], p[3], p[4], -h, std::abs(m));
      else if (h < 0)
        std::snprintf(out, size, "%04d,%02d,%02d,%02d,%02d,-%02d,%02d", p[0], p[1], p[2], p[3], p[4], -h, 0);
      else if (h == 0 && zoneHoursNegativeText && m != 0)
        std::snprintf(out, size, "%04d,%02d,%02d,%02d,%02d,%02d,-%02d", p[0], p[1], p[2], p[3], p[4], 0, std::abs(m));
      else
        std::snprintf(out, size, "%04d,%02d,%02d,%02d,%02d,%02d,%02d", p[0], p[1], p[2], p[3], p[4], h, m);
      break;
    default:
      if (size > 0) out[0] = '\0';
      break;
  }
}

DXLKFIELDLIST* BuildCustomFieldList(HANDLE printer, const CUSTOMFIELDBLOCK* block) {
  if (block == nullptr) return nullptr;
  auto* list = static_cast<DXLKFIELDLIST*>(GlobalAlloc(GPTR, sizeof(DXLKFIELDLIST)));
  if (list == nullptr) return nullptr;
  // Deciphering overwrites its input, so it works on a copy and the caller's block stays
  // enciphered.
  std::vector<uint8_t> scratch(reinterpret_cast<const uint8_t*>(block),
                               reinterpret_cast<const uint8_t*>(block) + sizeof *block);
  // A stored count below zero or above the list's capacity is brought into range before it drives
  // the loop.
  const int n = std::clamp<int>(block->nFieldCount, 0, kDxlkMaxFields);
  char value[420];
  bool ok = true;
  char trailing[33] = {};
  std::memcpy(trailing, scratch.data() + kTrailingText, 32);
  list->trailingText = DupGlobalString(trailing);
  ok = list->trailingText != nullptr;
  list->fieldCount = static_cast<int16_t>(n);
  for (int i = 0; ok && i < n; ++i) {
    uint8_t* entry = scratch.data() + offsetof(CUSTOMFIELDBLOCK, Fields) + static_cast<size_t>(i) * kEntryBytes;
    // The types here must match those in EntryValue, or a value would be written out still
    // enciphered.
    switch (entry[kEntryType]) {
      case 1: case 5: case 9: case 10: Decipher(printer, entry, kTextValue); break;
      case 2: case 3: Decipher(printer, entry, kShortValue); break;
      case 6: Decipher(printer, entry, kKeyValue); break;
      case 4: for (const VALUEFIELD& part : kDateParts) Decipher(printer, entry, part); break;
      default: break;
    }
    char key[33] = {};
    std::memcpy(key, entry + kEntryKey, 32);
    DXLKFIELD& field = list->fields[i];
    field.key = DupGlobalString(key);
    ok = field.key != nullptr;
    // A type without a value keeps its key and a valueCount of 0.
    if (ok && EntryValue(entry, value, sizeof value)) {
      field.values[0] = DupGlobalString(value);
      field.valueCount = 1;
      ok = field.values[0] != nullptr;
    }
  }
  SecureZeroMemory(value, sizeof value);
  SecureZeroMemory(scratch.data(), scratch.size());
  // The list was allocated zeroed, so a half-filled one can be freed: unset pointers are null and
  // skipped.
  if (!ok) {
    FreeCustomFieldList(list);
    return nullptr;
  }
  return list;
}

void FreeCustomFieldList(DXLKFIELDLIST* list) {
  if (list == nullptr) return;
  GlobalBlock<DXLKFIELDLIST> owned(list);
  WipeGlobal(list->trailingText);
  for (DXLKFIELD& field : list->fields) {
    WipeGlobal(field.key);
    for (char* v : field.values) WipeGlobal(v);
  }
  SecureZeroMemory(list, sizeof *list);
}
