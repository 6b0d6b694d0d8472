// Keys and texts. No string is ever written beyond its destination: an ASCII
// string that does not fit fails and leaves the destination as it was; a
// UTF-16 text is cut to the destination (terminator included).
#include <cstring>

#include "common/xqf/xqf_walk.h"

namespace {

// Reads up to `most` bytes at `offset` into `buf`; 0 also on a read error.
DWORD ReadSome(XQFHANDLE* h, DWORD offset, void* buf, DWORD most) {
  DWORD got = XqfRead(h, buf, most, offset);
  return got == XQF_READ_ERROR ? 0 : got;
}

}  // namespace

BOOL XqfReadStringA(XQFHANDLE* h, DWORD offset, char* dst, size_t capacity) {
  if (!h || !dst || capacity == 0 || offset == 0) return FALSE;
  char buf[xqf::kTextAChars];
  DWORD got = XqfRead(h, buf, sizeof buf, offset);
  if (got == XQF_READ_ERROR) return FALSE;
  // The end of the file ends the string.
  size_t length = 0;
  while (length < got && buf[length] != '\0') ++length;
  if (length >= xqf::kTextAChars) return FALSE;  // 291 bytes without a terminator
  if (length + 1 > capacity) return FALSE;
  std::memcpy(dst, buf, length);
  dst[length] = '\0';
  return TRUE;
}

BOOL XqfReadStringW(XQFHANDLE* h, DWORD offset, WCHAR* dst, size_t capacity) {
  if (!h || !dst || capacity == 0 || offset == 0) return FALSE;
  WCHAR buf[xqf::kTextUnits];
  DWORD units = ReadSome(h, offset, buf, sizeof buf) / sizeof(WCHAR);  // a lone last byte is no unit
  size_t length = 0;
  while (length < units && buf[length] != 0) ++length;
  if (length == 0) return FALSE;  // an empty text counts as absent
  if (length > xqf::kTextUnits - 1) length = xqf::kTextUnits - 1;
  if (length > capacity - 1) length = capacity - 1;
  std::memcpy(dst, buf, length * sizeof(WCHAR));
  dst[length] = 0;
  return TRUE;
}

BOOL XqfReadFirstItemName(XQFHANDLE* h, const char* section, char* dst, size_t size) {
  if (!dst || size == 0) return FALSE;
  std::memset(dst, 0, size);
  DWORD at = XqfFindSection(h, section);
  xqf::Section header{};
  xqf::ItemList list{};
  if (!XqfReadSection(h, at, &header) || !XqfReadItemList(h, at + sizeof header, &list)) return FALSE;
  xqf::ItemHead head{};
  if (!XqfReadWhole(h, list.firstItem, sizeof head, &head)) return FALSE;
  char key[128];
  if (!XqfReadStringA(h, head.key, key, sizeof key)) return FALSE;
  size_t length = std::strlen(key);
  // A destination of `size` bytes takes keys of at most size − 2 characters.
  if (length >= size - 1) return FALSE;
  std::memcpy(dst, key, length + 1);
  return TRUE;
}
