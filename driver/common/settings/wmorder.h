// One row of a watermark order list: which stored watermark (shared or
// personal list) stands at this place. Kept under the per-user printer key.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct WMORDER {
  char szKey[32];
  uint32_t bPublic;  // 1 the shared list, 0 the personal list
  WCHAR szName[32];
};
#pragma pack(pop)

static_assert(sizeof(WMORDER) == 100);
static_assert(offsetof(WMORDER, bPublic) == 32 && offsetof(WMORDER, szName) == 36);
