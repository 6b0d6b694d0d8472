// Dialog 2171, "Authentication / Department Setting", in popup mode: the
// user-interface plug-in opens it through Popup_UserAuthenticDlg before a job
// on a printer that requires user authentication or account track. OK stores
// the entries in the job's OEMDEV (passwords enciphered) and answers 1;
// Cancel puts the record back as it was and answers 2.
#include <windows.h>
#include <prsht.h>

#include <cstring>
#include <memory>

#include "common/contracts/dproc_funcs.h"
#include "common/devaccess/device_login.h"
#include "common/devaccess/dxlk_messages.h"
#include "common/devoption/devoption_list.h"
#include "common/netaddr/device_host_resolve.h"
#include "common/oemdev/oemdev.h"
#include "common/resid/dialog_ids.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/printer/auth/auth_dialog_record.h"
#include "dproc/uni/printer/auth/dialog_help.h"
#include "dproc/uni/printer/auth/auth_disp_tables.h"
#include "dproc/uni/printer/auth/user_auth_entries.h"
#include "dproc/uni/printer/auth/server_setting_dialog.h"
#include "dproc/uni/printer/auth/user_auth_kinds.h"
#include "dproc/uni/printer/openiface/device_session_read.h"
#include "dproc/uni/printer/openiface/dxlk_session.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"

namespace {

struct USERAUTHDLG : AUTHDIALOGRECORD {
  using AUTHDIALOGRECORD::AUTHDIALOGRECORD;
  AUTHDEVICEANSWER device{};
};

int16_t AuthKind(const USERAUTHDLG& s) {
  return GetUserAuthKind(s.device, UiLibrary().devDesc, s.args->devOption, GetLibraryDevOptionList());
}
int16_t AccountKind(const USERAUTHDLG& s) {
  return GetAccountTrackKind(s.device, UiLibrary().devDesc, s.args->devOption, GetLibraryDevOptionList());
}

void Update(HWND dialog, const USERAUTHDLG& s) {
  Win32DlgView view(dialog);
  UpdateUserAuthControls(view, s.device, UiLibrary().devDesc, AuthKind(s), AccountKind(s));
}

// What the device says about its authentication, asked once when the dialog opens.
AUTHDEVICEANSWER AskDevice(HANDLE printer, const DEVOPTION* opt) {
  AUTHDEVICEANSWER answer{};
  ReadDeviceSession(printer, opt, [&](DXLKSESSION* session) {
    answer = {true, DXLK_GetAuthType(session), DXLK_GetAccountTrackType(session)};
  });
  return answer;
}

void CentreOnDesktop(HWND dialog) {
  RECT desktop;
  RECT own;
  GetWindowRect(GetDesktopWindow(), &desktop);
  GetWindowRect(dialog, &own);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  MoveWindow(dialog, (desktop.right - desktop.left - width) / 2, (desktop.bottom - desktop.top - height) / 2, width,
             height, FALSE);
}

BOOL Init(HWND dialog, AUTHPROMPTARGS* args) {
  auto* s = new USERAUTHDLG(args);
  KeepDialogRecord(dialog, s);
  ReplaceDlgDispString(dialog, g_DispAuthenticationSetting);
  s->device = AskDevice(s->printer, args->devOption);
  Win32DlgView view(dialog);
  LimitEditFieldText(view, kAuthUserName, 80);
  LimitEditFieldText(view, kAuthPassword, 64);
  LimitEditFieldText(view, kAuthDepartment, 8);
  LimitEditFieldText(view, kAuthDepartmentPassword, 8);
  const OEMDEV& oem = *args->oem;
  if (oem.nUserAuthType == 0 || oem.nUserAuthType == 1) {
    view.SetCheck(kAuthPublicUser, oem.nUserAuthType == 0 ? BST_CHECKED : BST_UNCHECKED);
    view.SetCheck(kAuthRecordUser, oem.nUserAuthType == 1 ? BST_CHECKED : BST_UNCHECKED);
  }
  WCHAR name[81] = {};
  std::memcpy(name, oem.szRecipientUserName, sizeof name - sizeof(WCHAR));
  view.SetText(kAuthUserName, name);
  char department[9] = {};
  std::memcpy(department, oem.szDepartmentName, 8);
  WCHAR wideDepartment[9] = {};
  MultiByteToWideChar(CP_ACP, 0, department, -1, wideDepartment, 9);
  view.SetText(kAuthDepartment, wideDepartment);
  // Popup mode: the password edits start empty whatever the record holds.
  Update(dialog, *s);
  CentreOnDesktop(dialog);
  return TRUE;
}

int UserType(DlgView& view) { return view.GetCheck(kAuthPublicUser) == BST_CHECKED ? 0 : 1; }

void OnOk(HWND dialog, USERAUTHDLG& s) {
  Win32DlgView view(dialog);
  if (!CheckUserAuthEntries(view, AuthKind(s), AccountKind(s), UserType(view))) return;
  s.args->oem->nUserAuthType = static_cast<uint8_t>(UserType(view));
  if (StoreUserAuthEntries(view, s.printer, s.args->oem)) EndDialog(dialog, 1);
}

void OnVerify(HWND dialog, USERAUTHDLG& s) {
  Win32DlgView view(dialog);
  if (!CheckUserAuthEntries(view, AuthKind(s), AccountKind(s), UserType(view))) return;
  s.args->oem->nUserAuthType = static_cast<uint8_t>(UserType(view));
  StoreUserAuthEntries(view, s.printer, s.args->oem);
  char address[kResolvedHostBytes] = {};
  ResolveDeviceHost(nullptr, s.printer, s.args->devOption, address);
  char detail[260] = {};
  int32_t result = CheckDeviceLoginByModule(UiLibrary().self, s.printer, address, s.args->oem, detail);
  const WCHAR* text = FindDXLKErrorMessage(result, detail);
  if (text == nullptr) return;
  const WCHAR* caption = GetDXLKMessageText(kDxlkMsgCaption);
  MessageBoxW(GetActiveWindow(), text, caption != nullptr ? caption : L"", MB_OK | MB_ICONINFORMATION);
}

// The entries typed so far go into the record first, so that the server
// dialog's Cancel (which restores its own copy) keeps them.
void OnServerSetting(HWND dialog, USERAUTHDLG& s) {
  Win32DlgView view(dialog);
  StoreUserAuthEntries(view, s.printer, s.args->oem);
  if (RunServerSettingDialog(dialog, s.args) == 1 && GetParent(dialog) != nullptr) {
    SendMessageW(GetParent(dialog), PSM_CHANGED, reinterpret_cast<WPARAM>(dialog), 0);
  }
  Update(dialog, s);
}

INT_PTR HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return Init(dialog, reinterpret_cast<AUTHPROMPTARGS*>(lParam));
  USERAUTHDLG* s = DialogRecord<USERAUTHDLG>(dialog);
  if (s == nullptr) return FALSE;
  if (AnswerDialogHelp(dialog, s->printer, message, wParam, lParam, UserAuthHelpIds(), kUserAuthHelpTopic)) return TRUE;
  switch (message) {
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          OnOk(dialog, *s);
          return TRUE;
        case IDCANCEL:
          CancelAuthDialog(dialog, *s);
          return TRUE;
        case kAuthPublicUser:
        case kAuthRecordUser:
          if (HIWORD(wParam) == BN_CLICKED) Update(dialog, *s);
          return TRUE;
        case kAuthVerify:
          OnVerify(dialog, *s);
          return TRUE;
        case kAuthServerButton:
          OnServerSetting(dialog, *s);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      DropDialogRecord(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK UserAuthenticDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("UserAuthenticDlgProc", INT_PTR{FALSE}, [&] { return HandleMessage(dialog, message, wParam, lParam); });
}

}  // namespace

extern "C" int WINAPI Popup_UserAuthenticDlg(AUTHPROMPTARGS* args) {
  return Barrier("Popup_UserAuthenticDlg", 2, [&] {
    if (args == nullptr || args->oem == nullptr) return 2;
    INT_PTR answer = MyDialogBox(DialogModule(), nullptr, IDD_USER_AUTHENTICATION, &UserAuthenticDlgProc,
                                 reinterpret_cast<LPARAM>(args));
    return answer == 1 ? 1 : 2;
  });
}
