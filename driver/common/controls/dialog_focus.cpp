/*
 * Moves focus through WM_NEXTDLGCTL, so the dialog manager also keeps the default button right.
 */
#include "common/controls/dialog_focus.h"

void FocusDlgControl(HWND dialog, int controlId) {
  HWND control = GetDlgItem(dialog, controlId);
  if (control == nullptr || GetFocus() == control) return;
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}
