// The dialog procedures of the Finish page's Perfect Binding Setting and TAB
// image shift dialogs.
#include "dproc/uni/pages/finishing/finish_page.h"
#include "dproc/uni/pages/finishing/finishing_dialogs.h"
#include "dproc/uni/pages/layout/dialog_steps.h"

INT_PTR CALLBACK PerfectBindingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunSubDialogProc(kPerfectBindingDialog, kSpinDialogSteps<PerfectBindingDialog>, dialog, message, wParam,
                          lParam);
}

INT_PTR CALLBACK TabImageShiftDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunSubDialogProc(kTabImageShiftDialog, kSpinDialogSteps<TabImageShiftDialog>, dialog, message, wParam,
                          lParam);
}
