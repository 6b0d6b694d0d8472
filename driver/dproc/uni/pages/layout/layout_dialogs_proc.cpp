// The dialog procedures of the Layout page's Binding Margin, Image Shift,
// Booklet Setting and Print Position Setting dialogs.
#include "dproc/uni/pages/layout/binding_margin_dialog.h"
#include "dproc/uni/pages/layout/booklet_dialogs.h"
#include "dproc/uni/pages/layout/image_shift_dialog.h"
#include "dproc/uni/pages/layout/layout_page.h"
#include "dproc/uni/pages/layout/dialog_steps.h"


INT_PTR CALLBACK BindingMarginDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunSubDialogProc(kBindingMarginDialog, kSpinDialogSteps<BindingMarginDialog>, dialog, message, wParam, lParam);
}

INT_PTR CALLBACK ImageShiftDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunSubDialogProc(kImageShiftDialog, kSpinDialogSteps<ImageShiftDialog>, dialog, message, wParam, lParam);
}

INT_PTR CALLBACK BookletSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunSubDialogProc(kBookletSettingDialog, kDialogSteps<BookletSettingDialog>, dialog, message, wParam, lParam);
}

INT_PTR CALLBACK PrintPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunSubDialogProc(kPrintPositionDialog, kDialogSteps<PrintPositionDialog>, dialog, message, wParam, lParam);
}
