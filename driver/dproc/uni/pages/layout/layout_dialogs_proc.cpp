// The dialog procedures of the Layout page's Binding Margin, Image Shift,
// Booklet Setting and Print Position Setting dialogs.
#include "dproc/uni/pages/layout/binding_margin_dialog.h"
#include "dproc/uni/pages/layout/booklet_dialogs.h"
#include "dproc/uni/pages/layout/dialog_steps.h"
#include "dproc/uni/pages/layout/image_shift_dialog.h"
#include "dproc/uni/pages/layout/layout_page.h"
#include "dproc/uni/pages/layout/list_drawing.h"
#include "dproc/uni/pages/protocol/page_items.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

// The stop icons of a dialog: their tips, where they sit, and a tooltip
// window of the dialog's own (`ownTooltip`).
template <typename Dialog, int kTemplate, bool kOwnTooltip>
void InitWithStopIcons(PAGEENV& env) {
  if (HWND window = env.view.Window()) {
    if (kOwnTooltip) {
      CreateStopIconToolWnds(window);
      CreateKindTooltip(kTemplate, window);
    }
    StoreStopIconRect(window);
  }
  Dialog(env).Init();
}

bool DrawStopIconItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  if (item == nullptr || !IsStopIconControl(static_cast<int>(item->CtlID))) return false;
  ReqDrawStopInfoIcon(dialog, static_cast<int>(item->CtlID), item);
  return true;
}

template <typename Dialog, int kTemplate, bool kOwnTooltip>
constexpr SUBDIALOGSTEPS kStopIconSteps = {&InitWithStopIcons<Dialog, kTemplate, kOwnTooltip>,
                                           &dialog_steps::Ok<Dialog>, &dialog_steps::Command<Dialog>, nullptr};
template <typename Dialog, int kTemplate>
constexpr SUBDIALOGSTEPS kStopIconSpinSteps = {&InitWithStopIcons<Dialog, kTemplate, true>,
                                               &dialog_steps::Ok<Dialog>, &dialog_steps::Command<Dialog>,
                                               &dialog_steps::Spin<Dialog>};

}  // namespace

INT_PTR CALLBACK BindingMarginDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (AnswerListDrawing(dialog, message, lParam, &DrawBindingMarginItem)) return TRUE;
  return RunSubDialogProc(kBindingMarginDialog, kStopIconSpinSteps<BindingMarginDialog, kBindingMarginDialog>,
                          dialog, message, wParam, lParam);
}

INT_PTR CALLBACK ImageShiftDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (AnswerListDrawing(dialog, message, lParam, &DrawStopIconItem)) return TRUE;
  return RunSubDialogProc(kImageShiftDialog, kStopIconSpinSteps<ImageShiftDialog, kImageShiftDialog>, dialog,
                          message, wParam, lParam);
}

INT_PTR CALLBACK BookletSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (AnswerListDrawing(dialog, message, lParam, &DrawBookletSettingItem)) return TRUE;
  const INT_PTR result =
      RunSubDialogProc(kBookletSettingDialog, kDialogSteps<BookletSettingDialog>, dialog, message, wParam, lParam);
  if (message == WM_INITDIALOG) FitPictureLists(dialog, &MeasureLayoutListItem);
  return result;
}

INT_PTR CALLBACK PrintPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (AnswerListDrawing(dialog, message, lParam, &DrawPrintPositionItem)) return TRUE;
  return RunSubDialogProc(kPrintPositionDialog, kStopIconSteps<PrintPositionDialog, kPrintPositionDialog, false>,
                          dialog, message, wParam, lParam);
}
