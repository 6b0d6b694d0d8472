/*
 * Shares one library handle among all callers under an exclusive lock, so two first calls at the
 * same moment load it only once, and a release never crosses a load.
 */
#include "cpsui/normal/attach/kept_ui_library.h"

#include "common/handles/held_handle.h"
#include "common/loader/sibling_path.h"
#include "cpsui/normal/attach/module.h"

namespace {

SRWLOCK g_lock = SRWLOCK_INIT;
HMODULE g_library = nullptr;

}  // namespace

HMODULE KeptUiLibrary() {
  AcquireSRWLockExclusive(&g_lock);
  if (g_library == nullptr) g_library = LoadSiblingLibrary(CuiModule(), L"ZEPLOR_U.DLL");
  // Copied under the lock, so the return reads no shared variable.
  HMODULE library = g_library;
  ReleaseSRWLockExclusive(&g_lock);
  return library;
}

void ReleaseKeptUiLibrary(bool processEnding) {
  AcquireSRWLockExclusive(&g_lock);
  // When the process ends the loader unloads every library itself.
  if (processEnding) {
    g_library = nullptr;
  } else {
    ReleaseHeld<ModuleHandle>(g_library);
  }
  ReleaseSRWLockExclusive(&g_lock);
}
