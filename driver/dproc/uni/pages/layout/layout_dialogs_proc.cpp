// The dialog procedures of the Layout page's Binding Margin, Image Shift,
// Booklet Setting and Print Position Setting dialogs.
#include "common/trace/barrier.h"
#include "dproc/uni/pages/layout/binding_margin_dialog.h"
#include "dproc/uni/pages/layout/booklet_dialogs.h"
#include "dproc/uni/pages/layout/dialog_steps.h"
#include "dproc/uni/pages/layout/image_shift_dialog.h"
#include "dproc/uni/pages/layout/layout_page.h"
#include "dproc/uni/pages/layout/list_drawing.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/page_items.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

// Pairs of control id and help topic, closed by the pair 0, 0; a new control has to be added
// before that pair. Controls without help of their own carry kNoHelpTopic.
const DWORD kBookletHelpIds[] = {IDC_PREVIEW, kNoHelpTopic, IDC_BOOKLET_STOP, 2810, IDC_BOOKLET_OPENING_LABEL, 2810,
                                 IDC_BOOKLET_OPENING, 2810, IDC_BOOKLET_BORDER, 2820, 1069, kNoHelpTopic,
                                 1032, 9510, 0, 0};
constexpr DWORD kBookletHelpTopic = 2800;
// The stop icon, the three radios and so the whole choice lead to one topic, while pictures, hint
// and direction label have none.
const DWORD kPrintPositionHelpIds[] = {IDC_PRNPOS_STOP, 9310, IDC_PRNPOS_TOP_EDGE, 9310, IDC_PRNPOS_CENTER, 9310,
                                       IDC_PRNPOS_BACK_EDGE, 9310, IDC_PRNPOS_DIRECTION_LABEL, kNoHelpTopic,
                                       IDC_PRNPOS_DIRECTION_PICTURE, kNoHelpTopic, IDC_PRNPOS_PICTURE, kNoHelpTopic,
                                       IDC_HINT_ICON, kNoHelpTopic, IDC_HINT_TEXT, kNoHelpTopic, 1069, kNoHelpTopic,
                                       1032, 9510, 0, 0};
constexpr DWORD kPrintPositionHelpTopic = 9300;
// The controls that make up one setting share a topic: label, edit, spin and range text of the
// front margin all lead to 2300, those of the back margin and its stop icon to 2310.
const DWORD kBindingMarginHelpIds[] = {
    IDC_BINDSHIFT_MODE_GROUP, 2340, IDC_BINDSHIFT_MODE_PICTURE, 2340, IDC_BINDSHIFT_PARALLEL, 2340,
    IDC_BINDSHIFT_STRETCH, 2340, IDC_BINDSHIFT_FRONT_LABEL, 2300, IDC_BINDSHIFT_FRONT, 2300,
    IDC_BINDSHIFT_FRONT_SPIN, 2300, IDC_BINDSHIFT_FRONT_RANGE, 2300, IDC_BINDSHIFT_BACK_LABEL, 2310,
    IDC_BINDSHIFT_BACK_STOP, 2310, IDC_BINDSHIFT_BACK, 2310, IDC_BINDSHIFT_BACK_SPIN, 2310,
    IDC_BINDSHIFT_BACK_RANGE, 2310, IDC_BINDSHIFT_SAME, 2320, IDC_BINDSHIFT_UNIT_GROUP, 2330,
    IDC_BINDSHIFT_MM, 2330, IDC_BINDSHIFT_INCH, 2330, 1069, kNoHelpTopic, 1032, 9510, 0, 0};
constexpr DWORD kBindingMarginHelpTopic = 2290;
// Each direction of each side has its own topic, shared by its label, edit, spin and unit text;
// the group frames lead to a topic for the side.
const DWORD kImageShiftHelpIds[] = {
    IDC_IMGSHIFT_FRONT_GROUP, 2400, IDC_IMGSHIFT_FRONT_H_LABEL, 2410, IDC_IMGSHIFT_FRONT_H, 2410,
    IDC_IMGSHIFT_FRONT_H_SPIN, 2410, IDC_IMGSHIFT_FRONT_H_UNIT, 2410, IDC_IMGSHIFT_FRONT_V_LABEL, 2420,
    IDC_IMGSHIFT_FRONT_V, 2420, IDC_IMGSHIFT_FRONT_V_SPIN, 2420, IDC_IMGSHIFT_FRONT_V_UNIT, 2420,
    IDC_IMGSHIFT_BACK_STOP, 2430, IDC_IMGSHIFT_BACK_GROUP, 2430, IDC_IMGSHIFT_BACK_H_LABEL, 2440,
    IDC_IMGSHIFT_BACK_H, 2440, IDC_IMGSHIFT_BACK_H_SPIN, 2440, IDC_IMGSHIFT_BACK_H_UNIT, 2440,
    IDC_IMGSHIFT_BACK_V_LABEL, 2450, IDC_IMGSHIFT_BACK_V, 2450, IDC_IMGSHIFT_BACK_V_SPIN, 2450,
    IDC_IMGSHIFT_BACK_V_UNIT, 2450, IDC_IMGSHIFT_UNIT_GROUP, 2460, IDC_IMGSHIFT_MM, 2460,
    IDC_IMGSHIFT_INCH, 2460, 1069, kNoHelpTopic, 1032, 9510, 0, 0};
constexpr DWORD kImageShiftHelpTopic = 2390;

constexpr SUBDIALOGHELP kBookletHelp = {kBookletHelpIds, kBookletHelpTopic};
constexpr SUBDIALOGHELP kPrintPositionHelp = {kPrintPositionHelpIds, kPrintPositionHelpTopic};
constexpr SUBDIALOGHELP kBindingMarginHelp = {kBindingMarginHelpIds, kBindingMarginHelpTopic};
constexpr SUBDIALOGHELP kImageShiftHelp = {kImageShiftHelpIds, kImageShiftHelpTopic};

// The stop icons of a dialog: their tips, where they sit, and a tooltip
// window of the dialog's own (`ownTooltip`).
template <typename Dialog, int kTemplate, bool kOwnTooltip>
void InitWithStopIcons(PAGEENV& env) {
  // A view without a window skips the icon work, but the dialog's own Init below still runs.
  if (HWND window = env.view.Window()) {
    if (kOwnTooltip) {
      CreateStopIconToolWnds(window);
      CreateKindTooltip(kTemplate, window);
    }
    // The icon positions are stored for every dialog that uses these steps, with or without a
    // tooltip window of its own.
    StoreStopIconRect(window);
  }
  Dialog(env).Init();
}

// Draws the item only when it is a stop icon. False, for a missing item or another control, tells
// the caller that nothing was drawn.
bool DrawStopIconItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  if (item == nullptr || !IsStopIconControl(static_cast<int>(item->CtlID))) return false;
  ReqDrawStopInfoIcon(dialog, static_cast<int>(item->CtlID), item);
  return true;
}

// For dialogs without number spins: the last step, which would take the spin notifications, stays
// null.
template <typename Dialog, int kTemplate, bool kOwnTooltip>
constexpr SUBDIALOGSTEPS kStopIconSteps = {&InitWithStopIcons<Dialog, kTemplate, kOwnTooltip>,
                                           &dialog_steps::Ok<Dialog>, &dialog_steps::Command<Dialog>, nullptr};
// The spin dialogs get their own tooltip window in every case, so the flag is fixed to true here,
// and spin notifications go to the dialog's Spin.
template <typename Dialog, int kTemplate>
constexpr SUBDIALOGSTEPS kStopIconSpinSteps = {&InitWithStopIcons<Dialog, kTemplate, true>,
                                               &dialog_steps::Ok<Dialog>, &dialog_steps::Command<Dialog>,
                                               &dialog_steps::Spin<Dialog>};

}  // namespace

INT_PTR CALLBACK BindingMarginDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("BindingMarginDlgProc", 0, [&]() -> INT_PTR {
    // Drawing is offered first; once it is answered, the message does not reach the general
    // sub-dialog handling. The other three procedures follow the same order.
    if (AnswerListDrawing(dialog, message, lParam, &DrawBindingMarginItem)) return TRUE;
    // The template id is given twice, to the procedure and to the steps, where it selects the
    // tooltip. Both have to name the same dialog.
    return RunSubDialogProc(kBindingMarginDialog, kStopIconSpinSteps<BindingMarginDialog, kBindingMarginDialog>, dialog,
                            message, wParam, lParam, &kBindingMarginHelp);
  });
}

INT_PTR CALLBACK ImageShiftDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("ImageShiftDlgProc", 0, [&]() -> INT_PTR {
    // Stop icons are the only items this dialog draws itself, so the general icon callback is
    // enough; the other dialogs pass a callback of their own.
    if (AnswerListDrawing(dialog, message, lParam, &DrawStopIconItem)) return TRUE;
    return RunSubDialogProc(kImageShiftDialog, kStopIconSpinSteps<ImageShiftDialog, kImageShiftDialog>, dialog, message,
                            wParam, lParam, &kImageShiftHelp);
  });
}

INT_PTR CALLBACK BookletSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("BookletSettingDlgProc", 0, [&]() -> INT_PTR {
    if (AnswerListDrawing(dialog, message, lParam, &DrawBookletSettingItem)) return TRUE;
    // The plain steps are used here, so no stop icon positions are stored and no tooltip window is
    // created during initialisation.
    const INT_PTR result = RunSubDialogProc(kBookletSettingDialog, kDialogSteps<BookletSettingDialog>, dialog, message,
                                            wParam, lParam, &kBookletHelp);
    // The picture lists are fitted after the sub-dialog has handled WM_INITDIALOG, because
    // BookletSettingDialog::Init fills the direction list in that step. The result is kept and
    // returned unchanged, since the answer to WM_INITDIALOG tells Windows whether to set the
    // default focus.
    if (message == WM_INITDIALOG) FitPictureLists(dialog, &MeasureLayoutListItem);
    return result;
  });
}

INT_PTR CALLBACK PrintPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("PrintPositionDlgProc", 0, [&]() -> INT_PTR {
    if (AnswerListDrawing(dialog, message, lParam, &DrawPrintPositionItem)) return TRUE;
    // The false means that only the icon positions are stored: this dialog creates neither the
    // icon tool windows nor a tooltip window.
    return RunSubDialogProc(kPrintPositionDialog, kStopIconSteps<PrintPositionDialog, kPrintPositionDialog, false>,
                            dialog, message, wParam, lParam, &kPrintPositionHelp);
  });
}
