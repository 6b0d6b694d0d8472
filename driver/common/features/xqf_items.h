// Small conveniences over the reader's bounded walks for the section readers
// of the description and the feature tables.
#pragma once

#include <windows.h>

#include <cstddef>

#include "common/xqf/xqf_reader.h"
#include "common/xqf/xqf_walk.h"

// The 16-byte head of an item (zeroed when it cannot be read).
xqf::ItemHead ReadItemHead(XQFHANDLE* h, DWORD offset);

// A key or ASCII text, cut to capacity - 1 characters; false (dst empty) when none.
bool ReadItemKey(XQFHANDLE* h, DWORD offset, char* dst, size_t capacity);

// A UTF-16 text, cut to capacity - 1 characters; false (dst unchanged) when
// the text is absent or empty.
bool ReadItemText(XQFHANDLE* h, DWORD offset, WCHAR* dst, size_t capacity);

// Calls f(head) for each item of the section's chain.
template <typename F>
void ForEachChainItem(XQFHANDLE* h, const XqfItems& items, F&& f) {
  XqfChain chain = XqfChainStart(h, items);
  DWORD offset = 0;
  xqf::ItemHead head{};
  while (XqfChainNext(h, &chain, &offset, &head)) f(head);
}

// Calls f(name, value) for each 64-byte row of a table section, in file
// order; false when the section is absent.
template <typename F>
bool ForEachTableRow(XQFHANDLE* h, const char* section, F&& f) {
  XqfRows rows{};
  if (h == nullptr || !XqfOpenRows(h, section, sizeof(xqf::TableRow), &rows)) return false;
  for (DWORD i = 0; i < rows.count; ++i) {
    xqf::TableRow row{};
    if (XqfReadTableRow(h, rows, i, &row)) f(row.name, row.value);
  }
  return true;
}

// Copies at most capacity - 1 characters and a terminator.
void CopyTextW(WCHAR* dst, size_t capacity, const WCHAR* src);
void CopyTextA(char* dst, size_t capacity, const char* src);
