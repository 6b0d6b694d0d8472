// The dialog hook every page and dialog of the user-interface library offers
// its messages to first. It serves the Media Type Setting button of a page
// of template 156 (a caller that shows that template offers its messages
// under that id): the click opens the dialog and is then left to the page,
// which refills its tray list. Everything else is declined (result 0, the
// handled flag unchanged), so the caller's own handling runs.
#include <windows.h>

#include "common/trace/barrier.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/mediatype/media_type_dialog.h"

extern "C" INT_PTR WINAPI DDProc_DlgProc(int pageId, HWND window, UINT message, WPARAM wParam, LPARAM, int32_t*) {
  return Barrier("DDProc_DlgProc", 0, [&]() -> INT_PTR {
    if (pageId != kMediaTypeHookPage || message != WM_COMMAND || wParam != kMediaTypeButton || window == nullptr) {
      return 0;
    }
    auto* context = reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(window, DWLP_USER));
    if (context != nullptr) OpenMediaTypeSetting(window, context);
    return 0;
  });
}
