/*
 * Joins the system folder and a file name in a fixed buffer and loads the library from that full
 * path.
 */
#include "common/loader/system_library.h"

#include <cwchar>

HMODULE LoadSystemLibrary(const WCHAR* fileName) {
  if (fileName == nullptr) {
    return nullptr;
  }
  WCHAR path[MAX_PATH];
  const UINT dirLength = GetSystemDirectoryW(path, MAX_PATH);
  const size_t nameLength = wcslen(fileName);
  // Leaves room for a separator and the terminator: with a 19-character folder, names of up to 239
  // characters fit.
  if (dirLength == 0 || dirLength + 1 + nameLength >= MAX_PATH) {
    return nullptr;
  }
  size_t at = dirLength;
  if (path[at - 1] != L'\\') {
    path[at++] = L'\\';
  }
  wmemcpy(path + at, fileName, nameLength + 1);
  return LoadLibraryExW(path, nullptr, 0);
}
