// The dialog hook every page and dialog of the user-interface library offers
// its messages to first. The Color Setting templates are run whole by the
// Colour Setting handler of the member of the id offered (template 123 by
// the model's colour-setting type). A page of template 156 has its Media
// Type Setting button served: the click opens that dialog and is then left
// to the page, which refills its tray list. Everything else is declined
// (result 0, the handled flag unchanged), so the caller's own handling runs.
#include <windows.h>

#include "common/devdesc/devdesc.h"
#include "common/trace/barrier.h"
#include "ddproc/uni/coloursetting/colour_dialog.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/frame/library_state.h"
#include "ddproc/uni/mediatype/media_type_dialog.h"

extern "C" INT_PTR WINAPI DDProc_DlgProc(int pageId, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         int32_t* handled) {
  return Barrier("DDProc_DlgProc", 0, [&]() -> INT_PTR {
    if (window == nullptr) return 0;
    const int colourType = DeviceDescription().sw(DevSwitch::Dlg_ColorSetting);
    if (const COLOURMEMBER* member = FindColourMember(pageId, colourType)) {
      return ColourSettingHandler(*member, window, message, wParam, lParam, handled);
    }
    if (pageId != kMediaTypeHookPage || message != WM_COMMAND || wParam != kMediaTypeButton) return 0;
    auto* context = reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(window, DWLP_USER));
    if (context != nullptr) OpenMediaTypeSetting(window, context);
    return 0;
  });
}
