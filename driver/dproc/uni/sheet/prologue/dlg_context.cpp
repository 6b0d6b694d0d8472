/*
 * Looks up a window's page context; a null window skips the read and gets the same fallback as an
 * unset slot.
 */
#include "dproc/uni/sheet/prologue/dlg_context.h"

#include "common/session/session_accessors.h"

PAGECONTEXT* GetDlgContext(HWND window) {
  auto* context = window != nullptr ? reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(window, DWLP_USER)) : nullptr;
  return context != nullptr ? context : GetEmptyPageContext();
}
