// Watermark order rows.
#include "dproc/uni/marks/watermark/wmorder.h"

#include <cstring>
#include <cwchar>
#include <iterator>

BOOL IsSameWatermark(const WMORDER& row, const WMKINFO& record) {
  // Two different keys settle it, even if the titles agree. bPublic is not compared, so the caller
  // must pass a record from the list the row names.
  if (row.szKey[0] != '\0' && record.szKey[0] != '\0') {
    return std::strncmp(row.szKey, record.szKey, sizeof row.szKey) == 0 ? TRUE : FALSE;
  }
  return std::wcsncmp(row.szName, record.szWmkTitle, std::size(record.szWmkTitle)) == 0 ? TRUE : FALSE;
}

void CopyWatermarkName(WMORDER* row, const WMKINFO& record, uint32_t publicList) {
  if (row == nullptr) return;
  row->bPublic = publicList;
  // Whole fields are copied, including the bytes after the terminator.
  std::memcpy(row->szKey, record.szKey, sizeof row->szKey);
  std::memcpy(row->szName, record.szWmkTitle, sizeof row->szName);
}
