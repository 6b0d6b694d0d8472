// The libraries and data files of the driver set lie in one folder and find
// each other there: a sibling's path is the module's own full path with its
// file-name part replaced, whatever the module itself is named.
#pragma once

#include <windows.h>

#include <cstddef>

// Writes the full path of `fileName` beside `module` into `out` (capacity in
// characters, terminator included). False when the module path cannot be had
// or the result does not fit; `out` is then an empty string.
bool BuildSiblingPath(HMODULE module, const WCHAR* fileName, WCHAR* out, size_t capacity);

// Loads the sibling library by its full path, with the module's own manifest
// (when it carries one) active while the loader runs, so the sibling sees the
// same side-by-side assemblies. Null when it does not load.
HMODULE LoadSiblingLibrary(HMODULE module, const WCHAR* fileName);

// Loads several siblings of one module, as LoadSiblingLibrary does each,
// with the module's manifest made into an activation context once for all
// of them. A sibling that is not there is not asked of the loader.
class SiblingLoader {
 public:
  explicit SiblingLoader(HMODULE module);
  ~SiblingLoader();
  SiblingLoader(const SiblingLoader&) = delete;
  SiblingLoader& operator=(const SiblingLoader&) = delete;

  // `importsNothing`: the sibling holds resources only and imports no
  // library, so no manifest needs to be active while it loads.
  HMODULE Load(const WCHAR* fileName, bool importsNothing = false);

 private:
  HMODULE module_;
  bool contextMade_ = false;
  HANDLE context_ = INVALID_HANDLE_VALUE;
};
