// Dialog 2178, "Authentication Server Setting": the device is asked once,
// when the dialog opens, which servers it has registered and under which
// names; OK stores the entries, Cancel puts the record back as it was.
#include "dproc/uni/printer/auth/server_setting_dialog.h"

#include "dproc/uni/printer/auth/auth_clip_tests.h"
#include "dproc/uni/printer/auth/auth_disp_tables.h"

#include "common/contracts/dproc_funcs.h"
#include "common/devoption/devoption_list.h"
#include "common/oemdev/oemdev.h"
#include "common/resid/dialog_ids.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/printer/auth/auth_dialog_record.h"
#include "dproc/uni/printer/auth/dialog_help.h"
#include "dproc/uni/printer/auth/rule_greys.h"
#include "dproc/uni/printer/auth/server_list_draw.h"
#include "dproc/uni/printer/auth/server_setting_view.h"
#include "dproc/uni/printer/openiface/device_session_read.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"

namespace {

// What the dialog opens with.
struct SERVERDLGOPEN {
  // Both pointers are borrowed: the struct sits on the stack of RunServerSettingDialog, and Init
  // takes out of it what the record needs.
  AUTHPROMPTARGS* args;
  PAGECONTEXT* context;
};

// The model's servers, with the names of those the device has registered.
std::vector<SERVERROW> AskDeviceForServers(HANDLE printer, const DEVOPTION* opt) {
  // The model's rows come first, so they are returned unchanged when the session callback is not
  // run; the callback only updates them in place.
  std::vector<SERVERROW> rows = ModelServerRows();
  ReadDeviceSession(printer, opt, [&](DXLKSESSION* session) { UpdateServerRows(rows, *SessionCapability(session)); });
  return rows;
}

// Three layers set the controls' state in turn: model and options, then the rules, then the
// permission. The order matters, because InitServerSettingView sets the enabled state of the
// entries and would undo a grey or a lock applied before it.
BOOL Init(HWND dialog, const SERVERDLGOPEN* open) {
  AUTHPROMPTARGS* args = open->args;
  auto* s = new AUTHDIALOGRECORD(args);
  s->context = open->context;
  KeepDialogRecord(dialog, s);
  const std::vector<SERVERROW> rows = AskDeviceForServers(s->printer, args->devOption);
  ReplaceDlgDispStringCmnItem(dialog, g_DispProperty0);
  ReplaceDlgDispString(dialog, g_DispAuthenticationSVSetting);
  // Relies on the control ids running without a gap from the first label to the last edit, 2179 to
  // 2186, so eight ids are watched. A control numbered outside that range would be missed here and
  // in LockServerSettingControls.
  for (int id = kServerLabel; id <= kExpensePassword; ++id) s->ruleWatched.push_back(id);
  StartDialogMarks(dialog, *s);
  *s->backup = *args->oem;  // the rules may have changed the record
  Win32DlgView view(dialog);
  InitServerSettingView(view, UiDevDesc(), args->devOption, GetLibraryDevOptionList(), s->printer,
                        *args->oem, rows);
  s->limits = {{kExpensePassword, EditFieldLimit(kExpensePassword, 8), {}}};
  ApplyRuleGreys(view, s->ruleGreyed);
  if (s->Locked()) LockServerSettingControls(view);
  return TRUE;
}

INT_PTR HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The server list measures its items while the dialog is being made,
  // before WM_INITDIALOG, and draws them whatever the dialog's state.
  if (message == WM_MEASUREITEM && wParam == static_cast<WPARAM>(kServerList)) {
    MeasureServerItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    // A dialog procedure hands the message's result over in DWLP_MSGRESULT; the TRUE it returns
    // only says that the message was handled.
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
    return TRUE;
  }
  if (message == WM_DRAWITEM && wParam == static_cast<WPARAM>(kServerList)) {
    DrawServerItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
    return TRUE;
  }
  // The record is there from Init until WM_DESTROY. Messages outside that span get FALSE, which is
  // why the list is measured and drawn above this lookup.
  AUTHDIALOGRECORD* s = DialogRecord<AUTHDIALOGRECORD>(dialog);
  if (s == nullptr) return FALSE;
  if (AnswerDialogHelp(dialog, s->printer, message, wParam, lParam, ServerSettingHelpIds(), kServerSettingHelpTopic,
                       &ClipTestServerSettingDlg)) {
    return TRUE;
  }
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        Win32DlgView view(dialog);
        // A failed field check or a password that cannot be enciphered keeps the dialog open; 1 is
        // answered only once everything is stored.
        if (StoreServerSetting(view, s->printer, s->args->oem)) EndDialog(dialog, 1);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        CancelAuthDialog(dialog, *s);
        return TRUE;
      }
      WatchAuthFieldLimits(dialog, *s, HIWORD(wParam), LOWORD(wParam));
      return FALSE;
    case WM_DESTROY:
      // OK and Cancel both lead here, so the record is dropped in one place and s must not be used
      // after this call.
      DropDialogRecord(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR InitMessage(HWND dialog, LPARAM lParam) { return Init(dialog, reinterpret_cast<const SERVERDLGOPEN*>(lParam)); }

INT_PTR CALLBACK ServerSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("ServerSettingDlgProc", INT_PTR{FALSE}, [&]() -> INT_PTR {
    INT_PTR answer = 0;
    if (AnswerAuthDialogFirst(IDD_AUTHENTICATION_SERVER, dialog, message, wParam, lParam, &InitMessage, &answer))
      return answer;
    return HandleMessage(dialog, message, wParam, lParam);
  });
}

}  // namespace

INT_PTR RunServerSettingDialog(HWND owner, AUTHPROMPTARGS* args, PAGECONTEXT* context) {
  // Init reads through both pointers without checking them, so a missing one is answered like
  // Cancel before a dialog is made.
  if (args == nullptr || args->oem == nullptr) return 2;
  const SERVERDLGOPEN open{args, context};
  const INT_PTR answer = MyDialogBox(UiLibrary().dialogModule, owner, IDD_AUTHENTICATION_SERVER,
                                     &ServerSettingDlgProc, reinterpret_cast<LPARAM>(&open));
  // Any answer but 1 counts as Cancel: a result of -1 or 0 also gives 2.
  return answer == 1 ? 1 : 2;
}
