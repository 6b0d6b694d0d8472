/*
 * Reads item heads, keys and texts by their offset in an XQF handle, treating offset 0 as "no
 * item", and copies strings into fixed buffers, cut to fit and terminated.
 */
#include "common/features/xqf_items.h"

xqf::ItemHead ReadItemHead(XQFHANDLE* h, DWORD offset) {
  xqf::ItemHead head{};
  // Clears the head again so that a failed read leaves no partial data in the result.
  if (offset == 0 || !XqfReadItemHead(h, offset, &head)) head = {};
  return head;
}

bool ReadItemKey(XQFHANDLE* h, DWORD offset, char* dst, size_t capacity) {
  if (capacity == 0) return false;
  dst[0] = '\0';
  char buf[xqf::kTextAChars] = {};
  if (offset == 0 || !XqfReadStringA(h, offset, buf, sizeof buf)) return false;
  CopyTextA(dst, capacity, buf);
  // An empty key counts as failure even if the read succeeded.
  return dst[0] != '\0';
}

bool ReadItemText(XQFHANDLE* h, DWORD offset, WCHAR* dst, size_t capacity) {
  return dst != nullptr && capacity != 0 && offset != 0 && XqfReadStringW(h, offset, dst, capacity);
}

void CopyTextW(WCHAR* dst, size_t capacity, const WCHAR* src) {
  if (capacity == 0) return;
  size_t n = 0;
  // Keeps one place for the terminator: capacity 4 takes at most 3 characters.
  while (n + 1 < capacity && src[n] != 0) {
    dst[n] = src[n];
    ++n;
  }
  dst[n] = 0;
}

void CopyTextA(char* dst, size_t capacity, const char* src) {
  if (capacity == 0) return;
  size_t n = 0;
  while (n + 1 < capacity && src[n] != '\0') {
    dst[n] = src[n];
    ++n;
  }
  dst[n] = '\0';
}
