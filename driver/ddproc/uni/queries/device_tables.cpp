/*
 * Translates what the device's overlay and profile tables hold into the keywords and fields
 * callers use. The functions keep no state and make no query, so a table walk can call them row by
 * row in whatever order it needs.
 */
#include "ddproc/uni/queries/device_tables.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ddproc/uni/frame/text_fields.h"

void FillOverlayEntry(const char* path, const char* text, OVERLAYENTRY* entry) {
  std::string whole(path);
  size_t slash = whole.find('/');
  // "CF/form/a" gives the media "CF" and the name "form/a", as later slashes stay in the name.
  std::string media = slash == std::string::npos ? whole : whole.substr(0, slash);
  std::string name = slash == std::string::npos ? whole : whole.substr(slash + 1);
  CopyTextField(entry->name, name.c_str());
  CopyTextField(entry->text, text);
  CopyTextField(entry->location, _stricmp(media.c_str(), "CF") == 0 ? "OvlForm_MemoryCard1" : "OvlForm_HDD");
}

const char* ProfileLocationKeyword(int32_t value) {
  static const struct {
    int32_t value;
    const char* keyword;
  } kLocations[] = {{3, "Prof_Memory"}, {4, "Prof_HDD"}, {5, "Prof_MemoryCard1"}, {1, "internalROM"},
                    {2, "internalHD"}};
  for (const auto& row : kLocations) {
    if (row.value == value) return row.keyword;
  }
  return nullptr;
}

bool IsProfileColourSpace(int32_t value) { return value == 6 || value == 10; }

// The lists overlap: class 4 is in lists 0 and 1, class 3 in lists 1 and 2.
bool ProfileClassInList(int list, int32_t classValue) {
  switch (list) {
    case 0:
      return classValue == 1 || classValue == 2 || classValue == 4;
    case 1:
      return classValue == 3 || classValue == 4;
    case 2:
      return classValue == 3;
    default:
      return false;
  }
}

// The longest result, a dot and "-2147483648", takes 13 characters with its terminator and fits
// the 16.
void IndexSuffix(int32_t index, char (&out)[16]) { snprintf(out, sizeof out, ".%d", static_cast<int>(index)); }
