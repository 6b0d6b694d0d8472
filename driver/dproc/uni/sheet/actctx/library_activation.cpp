#include "dproc/uni/sheet/actctx/library_activation.h"

#include <commctrl.h>

#include "dproc/uni/model/attach/ui_library.h"

LibraryActivation::LibraryActivation() {
  HMODULE self = UiLibrary().self;
  if (self == nullptr) {
    return;
  }
  ACTCTXW request{};
  request.cbSize = sizeof(request);
  request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
  request.hModule = self;
  request.lpResourceName = MAKEINTRESOURCEW(kLibraryManifestId);
  context_ = CreateActCtxW(&request);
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
