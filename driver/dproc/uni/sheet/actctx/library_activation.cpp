#include "dproc/uni/sheet/actctx/library_activation.h"

#include <commctrl.h>

#include "dproc/uni/model/attach/ui_library.h"

namespace {

// The context is made from the library's manifest once per load: making it
// parses the manifest and looks up its assemblies, which cost more than the
// tooltip or dialog it was wanted for.
SRWLOCK g_contextLock = SRWLOCK_INIT;
HANDLE g_context = INVALID_HANDLE_VALUE;

HANDLE LibraryContext() {
  AcquireSRWLockExclusive(&g_contextLock);
  if (g_context == INVALID_HANDLE_VALUE) {
    HMODULE self = UiLibrary().self;
    if (self != nullptr) {
      ACTCTXW request{};
      request.cbSize = sizeof(request);
      request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
      request.hModule = self;
      request.lpResourceName = MAKEINTRESOURCEW(kLibraryManifestId);
      g_context = CreateActCtxW(&request);
    }
  }
  HANDLE context = g_context;
  if (context != INVALID_HANDLE_VALUE) AddRefActCtx(context);
  ReleaseSRWLockExclusive(&g_contextLock);
  return context;
}

}  // namespace

LibraryActivation::LibraryActivation() : context_(LibraryContext()) {
  if (context_ != INVALID_HANDLE_VALUE && !ActivateActCtx(context_, &cookie_)) {
    cookie_ = 0;
  }
}

LibraryActivation::~LibraryActivation() {
  if (cookie_ != 0) {
    DeactivateActCtx(0, cookie_);
  }
  if (context_ != INVALID_HANDLE_VALUE) {
    ReleaseActCtx(context_);
  }
}

void InitCommonControlsInLibraryContext() {
  LibraryActivation activation;
  InitCommonControls();
}

void FreeLibraryActivationContext() {
  AcquireSRWLockExclusive(&g_contextLock);
  if (g_context != INVALID_HANDLE_VALUE) ReleaseActCtx(g_context);
  g_context = INVALID_HANDLE_VALUE;
  ReleaseSRWLockExclusive(&g_contextLock);
}
