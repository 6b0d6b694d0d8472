// Easy Set Option Setting on its real window (template 170), opened from
// Edit Easy Set's Option... button for the restore flags of one preset.
#include <windows.h>

#include "common/contracts/dproc_funcs.h"
#include "common/devdesc/devdesc.h"
#include "common/resid/dialog_ids.h"
#include "common/session/help_printer.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/presets/dialogs/option_dialog.h"
#include "dproc/uni/presets/dialogs/option_dialog_open.h"
#include "dproc/uni/presets/dialogs/preset_dialog_frame.h"
#include "dproc/uni/presets/dialogs/preset_disp_tables.h"
#include "dproc/uni/presets/dialogs/preset_help.h"
#include "common/session/session_accessors.h"
#include "common/help/dialog_help.h"
#include "dproc/uni/presets/store/session_store_target.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"

namespace {

// Lives on the stack of RunEasySetOptionDialog, and the window keeps a pointer to it in DWLP_USER.
// `flags` is the caller's own eight-byte array, so it must outlive the dialog.
struct OptionDialogParam {
  PAGECONTEXT* context;
  uint8_t* flags;
  bool admin;
};

PresetOptionFeatures ModelFeatures() {
  // The three values fill PresetOptionFeatures by position: paper source tray, overlay, per-page.
  // All are bool, so a swapped pair would still compile.
  const DEVDESC& desc = UiDevDesc();
  return {desc.sw(DevSwitch::PaperSourceTraySetting) != 0, desc.sw(DevSwitch::Overlay_DlgType) != 0,
          desc.sw(DevSwitch::PerPageSetting) != 0};
}

INT_PTR HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32DlgView view(dialog);
  // Windows sends some messages, WM_SETFONT among them, before WM_INITDIALOG. The slot is still
  // null then, which the test before the switch relies on.
  auto* param = reinterpret_cast<OptionDialogParam*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (message == WM_INITDIALOG) {
    param = reinterpret_cast<OptionDialogParam*>(lParam);
    // Stored before the controls are filled, because setting them up can send WM_COMMAND back into
    // this procedure, which needs the parameter.
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    ApplyPresetDialogTexts(dialog, g_DispEasySetOpt);
    InitEasySetOption(view, param->flags, param->admin, ModelFeatures());
    LayOutEasySetOption(dialog);
    return TRUE;
  }
  if (message != WM_COMMAND || param == nullptr) return FALSE;
  switch (LOWORD(wParam)) {
    case kOptionWatermarks:
      // The control can send other notifications than a click. They are answered as handled but
      // change nothing.
      if (HIWORD(wParam) == BN_CLICKED) WatermarksOptionClicked(view, param->admin);
      return TRUE;
    case kOptionSelectAll:
      SetAllEasySetOptions(view, true, param->admin);
      return TRUE;
    case kOptionDefault:
      view.Focus(kOptionDefault);
      SetAllEasySetOptions(view, false, param->admin);
      return TRUE;
    case IDOK:
      // Runs before EndDialog, while the controls still hold their state. Cancel goes straight to
      // EndDialog and skips this step.
      CommitEasySetOption(view, param->flags, param->admin);
      EndDialog(dialog, IDOK);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK EasySetOptDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("EasySetOptDlgProc", FALSE, [&]() -> INT_PTR {
    // The model's own hook sees every message first and may take it.
    INT_PTR answer = 0;
    // A message the hook takes ends here with the hook's own answer, so neither help nor
    // HandleMessage sees it.
    if (OfferToModelHook(IDD_EASY_SET_OPTION, dialog, message, wParam, lParam, &answer)) return answer;
    // Help needs the page context from the parameter, so it is offered only once WM_INITDIALOG has
    // stored the pointer. The temporary from HelpPrinter lasts until the whole condition is
    // evaluated, which keeps get() valid through the call.
    const auto* param = reinterpret_cast<const OptionDialogParam*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (param != nullptr && AnswerDialogHelp(dialog, HelpPrinter(param->context).get(), message, wParam, lParam,
                                             EasySetOptHelpIds(), kEasySetOptHelpTopic))
      return TRUE;
    return HandleMessage(dialog, message, wParam, lParam);
  });
}

}  // namespace

INT_PTR RunEasySetOptionDialog(HWND owner, PAGECONTEXT* context, uint8_t flags[8]) {
  // The admin right is read once here, so the filling, the clicks and the commit of one dialog run
  // all work with the same answer.
  OptionDialogParam param{context, flags, IsSessionPrinterAdmin(context)};
  return MyDialogBox(UiLibrary().dialogModule, owner, IDD_EASY_SET_OPTION, &EasySetOptDlgProc,
                     reinterpret_cast<LPARAM>(&param));
}
