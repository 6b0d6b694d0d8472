// One row of a watermark order list: which stored watermark (shared or
// personal list) stands at this place. Kept under the per-user printer key.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/oemdev/oemdev_records.h"

#pragma pack(push, 1)
struct WMORDER {
  char szKey[32];
  uint32_t bPublic;  // 1 the shared list, 0 the personal list
  WCHAR szName[32];
};
#pragma pack(pop)

static_assert(sizeof(WMORDER) == 100);
static_assert(offsetof(WMORDER, bPublic) == 32 && offsetof(WMORDER, szName) == 36);

// The row names the record: by key when both have one (byte for byte), else
// by title (case counts).
BOOL IsSameWatermark(const WMORDER& row, const WMKINFO& record);
// Points the row at the record in the shared (1) or personal (0) list.
void CopyWatermarkName(WMORDER* row, const WMKINFO& record, uint32_t publicList);
