// The dialog procedures of the Layout page's Binding Margin, Image Shift,
// Booklet Setting and Print Position Setting dialogs.
#include <windows.h>
#include <commctrl.h>

#include "dproc/uni/pages/layout/binding_margin_dialog.h"
#include "dproc/uni/pages/layout/booklet_dialogs.h"
#include "dproc/uni/pages/layout/image_shift_dialog.h"
#include "dproc/uni/pages/layout/layout_page.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"

namespace {

template <typename Dialog>
void Init(PAGEENV& env) {
  Dialog(env).Init();
}

template <typename Dialog>
bool Ok(PAGEENV& env) {
  return Dialog(env).Ok();
}

template <typename Dialog>
INT_PTR Command(PAGEENV& env, WORD code, WORD id) {
  return Dialog(env).Command(code, id);
}

// The arrows of a spin move the edit's value by one step of its unit; the
// spin keeps no position of its own (the notification answers 1).
template <typename Dialog>
INT_PTR Spin(PAGEENV& env, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_NOTIFY || lParam == 0) return 0;
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header->code != static_cast<UINT>(UDN_DELTAPOS)) return 0;
  const auto* arrows = reinterpret_cast<const NMUPDOWN*>(header);
  Dialog(env).Spin(static_cast<int>(header->idFrom), arrows->iDelta);
  if (HWND window = env.view.Window()) SetWindowLongPtrW(window, DWLP_MSGRESULT, 1);
  return TRUE;
}

template <typename Dialog>
constexpr SUBDIALOGSTEPS kSteps = {&Init<Dialog>, &Ok<Dialog>, &Command<Dialog>, nullptr};
template <typename Dialog>
constexpr SUBDIALOGSTEPS kSpinSteps = {&Init<Dialog>, &Ok<Dialog>, &Command<Dialog>, &Spin<Dialog>};

}  // namespace

INT_PTR CALLBACK BindingMarginDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunSubDialogProc(kBindingMarginDialog, kSpinSteps<BindingMarginDialog>, dialog, message, wParam, lParam);
}

INT_PTR CALLBACK ImageShiftDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunSubDialogProc(kImageShiftDialog, kSpinSteps<ImageShiftDialog>, dialog, message, wParam, lParam);
}

INT_PTR CALLBACK BookletSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunSubDialogProc(kBookletSettingDialog, kSteps<BookletSettingDialog>, dialog, message, wParam, lParam);
}

INT_PTR CALLBACK PrintPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunSubDialogProc(kPrintPositionDialog, kSteps<PrintPositionDialog>, dialog, message, wParam, lParam);
}
