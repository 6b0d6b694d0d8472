/*
 * Keeps a dialog's template id as a window property and gives child pages and top-level dialogs
 * one common lookup.
 */
#include "dproc/uni/sheet/dialogs/dialog_template_id.h"

namespace {

constexpr WCHAR kTemplateIdProperty[] = L"ZeplorDialogTemplateId";

}  // namespace

void SetDialogTemplateId(HWND dialog, int templateId) {
  SetPropW(dialog, kTemplateIdProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(templateId)));
}

// Call it before the window is destroyed: Windows expects a program to remove the properties it
// set.
void ClearDialogTemplateId(HWND dialog) { RemovePropW(dialog, kTemplateIdProperty); }

int PageOrDialogId(HWND window) {
  if ((GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0) {
    return static_cast<int>(GetWindowLongPtrW(window, GWLP_ID));
  }
  return static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(window, kTemplateIdProperty)));
}
