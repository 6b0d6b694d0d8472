/*
 * Looks the hook up on each call and tells from its handled flag, not from its answer, whether it
 * took the message.
 */
#include "dproc/uni/sheet/dialogs/model_hook.h"

#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/model/attach/ui_library.h"

bool OfferToModelHook(int templateId, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* answer) {
  PFN_DDProc_DlgProc hook = DDProc().DDProc_DlgProc;
  if (hook == nullptr) return false;
  int32_t handled = 0;
  *answer = hook(templateId, dialog, message, wParam, lParam, &handled);
  return handled != 0;
}
