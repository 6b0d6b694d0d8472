/*
 * The module handle decides which of two builders makes the path, and `out` is blanked again when
 * that builder fails, so callers do not see part of a path.
 */
#include "cps/umode/data/data_path.h"

#include <winspool.h>

#include <cwchar>

#include "common/loader/sibling_path.h"

namespace {

bool BuildDriverDirectoryPath(const WCHAR* fileName, WCHAR* out, size_t capacity) {
  WCHAR folder[MAX_PATH];
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &needed)) {
    return false;
  }
  folder[MAX_PATH - 1] = L'\0';
  const int written = _snwprintf(out, capacity, L"%ls\\3\\%ls", folder, fileName);
  // On overflow _snwprintf returns a negative number, and on an exact fit it returns `capacity`
  // and writes no terminating zero; both count as failure.
  return written > 0 && static_cast<size_t>(written) < capacity;
}

}  // namespace

bool BuildRenderDataPath(HMODULE module, const WCHAR* fileName, WCHAR* out, size_t capacity) {
  if (out == nullptr || capacity == 0) return false;
  out[0] = L'\0';
  if (fileName == nullptr) return false;
  const bool built = module != nullptr ? BuildSiblingPath(module, fileName, out, capacity)
                                       : BuildDriverDirectoryPath(fileName, out, capacity);
  if (!built) out[0] = L'\0';
  return built;
}
