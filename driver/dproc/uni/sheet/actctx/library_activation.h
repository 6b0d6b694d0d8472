// The user-interface library's own activation context (its manifest asks
// for common controls version 6): active for the life of a scope object.
#pragma once

#include <windows.h>

// The id the loader does not read at load time (see dll/ZEPLOR_U.rc).
inline constexpr int kLibraryManifestId = 3;

class LibraryActivation {
 public:
  LibraryActivation();
  ~LibraryActivation();
  LibraryActivation(const LibraryActivation&) = delete;
  LibraryActivation& operator=(const LibraryActivation&) = delete;
  // False when the context could not be made or activated.
  bool active() const { return cookie_ != 0; }

 private:
  HANDLE context_ = INVALID_HANDLE_VALUE;
  ULONG_PTR cookie_ = 0;
};

// InitCommonControls inside the library's activation context.
void InitCommonControlsInLibraryContext();

// Releases the library's context, made once on first use (detach); a scope
// still active keeps its own reference.
void FreeLibraryActivationContext();
