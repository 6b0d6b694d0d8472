/*
 * Looks up items and defaults in sections of the device data file, reading through the handle at
 * each call and keeping no state between calls. An offset of 0 stands for nothing found, so it is
 * tested before anything is read at it. The list defaults rest on the section's first item, the
 * numeric ones on its range record.
 */
#include "common/oemdev/section_defaults.h"

#include "common/xqf/xqf_walk.h"

bool ReadItemKeyAt(XQFHANDLE* h, DWORD offset, char (&key)[32]) {
  xqf::ItemHead head{};
  key[0] = '\0';
  return XqfReadItemHead(h, offset, &head) && XqfReadStringA(h, head.key, key, sizeof key) && key[0] != '\0';
}

DWORD FindItem(XQFHANDLE* h, const char* section, const char* key, DWORD* position) {
  XqfItems items;
  if (key == nullptr || key[0] == '\0' || !XqfOpenItems(h, section, &items)) return 0;
  for (DWORD i = 0; i < items.count; ++i) {
    const DWORD at = XqfItemAt(h, items, i);
    char itemKey[32];
    // An item without a readable key is passed over, yet it still counts in the position handed
    // back.
    if (at != 0 && ReadItemKeyAt(h, at, itemKey) && XqfNameEquals(itemKey, key)) {
      if (position != nullptr) *position = i;
      return at;
    }
  }
  return 0;
}

DWORD FindItemOrFirst(XQFHANDLE* h, const char* section, const char* key) {
  if (const DWORD at = FindItem(h, section, key)) return at;
  XqfItems items;
  return XqfOpenItems(h, section, &items) ? XqfItemAt(h, items, 0) : 0;
}

bool ReadFirstItemValue(XQFHANDLE* h, const char* section, int32_t* value) {
  // The null key makes FindItem give 0, so this is the section's first item.
  const DWORD first = FindItemOrFirst(h, section, nullptr);
  xqf::ItemHead head{};
  if (first == 0 || !XqfReadItemHead(h, first, &head)) return false;
  *value = static_cast<int32_t>(head.nextOrValue);
  return true;
}

bool ReadRangeDefault(XQFHANDLE* h, const char* section, int32_t* value) {
  const DWORD at = XqfFindSection(h, section);
  int32_t minimum = 0, maximum = 0, def = 0;
  if (at == 0 || !XqfReadRange(h, at + xqf::kRangeOffset, &minimum, &maximum, &def)) return false;
  *value = def;
  return true;
}

bool ReadDefaultKeyword(XQFHANDLE* h, const char* section, char (&keyword)[32]) {
  return XqfReadFirstItemName(h, section, keyword, sizeof keyword) == TRUE;
}
