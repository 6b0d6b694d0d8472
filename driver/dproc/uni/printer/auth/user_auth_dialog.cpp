// Dialog 2171, "Authentication / Department Setting". In popup mode the
// user-interface plug-in opens it through Popup_UserAuthenticDlg before a job
// on a printer that requires user authentication or account track; in page
// mode the Basic page's Authentication button opens it on the session's
// settings, with the rules, the hint area, the stored passwords shown and the
// document permission. OK stores the entries in OEMDEV (passwords
// enciphered) and answers 1; Cancel puts the record back as it was and
// answers 2.
#include <windows.h>
#include <prsht.h>

#include <cstring>
#include <memory>

#include "common/contracts/dproc_funcs.h"
#include "common/contracts/rule_answers.h"
#include "common/devaccess/device_login.h"
#include "common/devaccess/dxlk_messages.h"
#include "common/devoption/devoption_list.h"
#include "common/facts/printer_facts.h"
#include "common/netaddr/device_host_resolve.h"
#include "common/oemdev/oemdev.h"
#include "common/resid/dialog_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/printer/auth/auth_clip_tests.h"
#include "dproc/uni/printer/auth/auth_dialog_record.h"
#include "dproc/uni/printer/auth/dialog_help.h"
#include "dproc/uni/printer/auth/rule_greys.h"
#include "dproc/uni/printer/auth/auth_disp_tables.h"
#include "dproc/uni/printer/auth/user_auth_entries.h"
#include "dproc/uni/printer/auth/server_setting_dialog.h"
#include "dproc/uni/printer/auth/user_auth_hint.h"
#include "dproc/uni/printer/auth/user_auth_kinds.h"
#include "dproc/uni/printer/openiface/device_session_read.h"
#include "dproc/uni/printer/openiface/dxlk_session.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/hints/hint_area.h"

namespace {

struct USERAUTHDLG : AUTHDIALOGRECORD {
  using AUTHDIALOGRECORD::AUTHDIALOGRECORD;
  // Filled once by Init and only read afterwards. Until then it is value-initialised, so it counts
  // as not known.
  AUTHDEVICEANSWER device{};
};

// Names the dialog to the hint area and to AnswerAuthDialogFirst, in popup and page mode alike.
constexpr int kPageId = 2171;
constexpr int kAuthHintIcon = 1015;

// The edits checked as they are typed in, with their lengths.
struct LIVECHECK {
  int control;
  int length;
};
constexpr LIVECHECK kLiveChecks[] = {
    {kAuthUserName, 80}, {kAuthPassword, 64}, {kAuthDepartment, 8}, {kAuthDepartmentPassword, 8}};

// The kind is worked out anew on each call and not kept in the record. The control update, the
// checks and the hint all go through these two helpers, so they agree on what applies.
int16_t AuthKind(const USERAUTHDLG& s) {
  return GetUserAuthKind(s.device, UiDevDesc(), s.args->devOption, GetLibraryDevOptionList());
}
int16_t AccountKind(const USERAUTHDLG& s) {
  return GetAccountTrackKind(s.device, UiDevDesc(), s.args->devOption, GetLibraryDevOptionList());
}

// Must follow any change to the radios or the record. UpdateUserAuthControls sets the enabled
// state from scratch, so the rule greys and then the lock have to be laid over it again each time.
void Update(HWND dialog, const USERAUTHDLG& s) {
  Win32DlgView view(dialog);
  UpdateUserAuthControls(view, s.device, UiDevDesc(), AuthKind(s), AccountKind(s));
  ApplyRuleGreys(view, s.ruleGreyed);
  if (s.Locked()) LockUserAuthControls(view);
}

}  // namespace

int UserAuthDialogHint(HWND dialog, HINTLINES& lines) {
  const USERAUTHDLG* s = DialogRecord<USERAUTHDLG>(dialog);
  // Before the record is kept, or after it is dropped, there is no dialog state to judge, so no
  // hint is added.
  if (s == nullptr || !NothingToEnter(AuthKind(*s), AccountKind(*s))) return 0;
  return lines.Add(kNothingToSetHint);
}

namespace {

void ShowHints(HWND dialog, const USERAUTHDLG& s) {
  // Popup mode has no page context to hand to the hint area, so nothing is done there.
  if (s.PageMode()) DispHintControl(dialog, s.context, kPageId);
}

void SetUserTypeRadios(DlgView& view, uint8_t userType) {
  if (userType != 0 && userType != 1) return;  // other values leave both as they are
  view.SetCheck(kAuthPublicUser, userType == 0 ? BST_CHECKED : BST_UNCHECKED);
  view.SetCheck(kAuthRecordUser, userType == 1 ? BST_CHECKED : BST_UNCHECKED);
}

// Popup mode: the caption names the printer's driver before the dialog's own text.
void CaptionWithDriverName(HWND dialog, HANDLE printer) {
  WCHAR driver[260] = {};
  // The caption stays as it is when the driver's name cannot be read or is empty. Otherwise name,
  // space and present caption are joined, so this must run after the display strings have been
  // replaced.
  if (!QueryDriverName(printer, driver) || driver[0] == L'\0') return;
  SetWindowTextW(dialog, (std::wstring(driver) + L" " + WindowText(dialog)).c_str());
}

// What the device says about its authentication, asked once when the dialog opens.
AUTHDEVICEANSWER AskDevice(HANDLE printer, const DEVOPTION* opt) {
  // If the session callback is not run, known stays false and the kinds are taken from the device
  // options instead.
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
  // Half of the space left over goes on either side: a 400 pixel wide dialog on a 1920 pixel
  // desktop starts at x = 760. Size is kept, and FALSE leaves out the repaint.
  MoveWindow(dialog, (desktop.right - desktop.left - width) / 2, (desktop.bottom - desktop.top - height) / 2, width,
             height, FALSE);
}

// Takes over a record made with new and ties it to the dialog first, so that DialogRecord finds it
// from then on. The device's answer has to be in place before the hints and before Update, because
// the authentication and account kinds are derived from it.
BOOL Init(HWND dialog, USERAUTHDLG* s) {
  KeepDialogRecord(dialog, s);
  AUTHPROMPTARGS* args = s->args;
  s->device = AskDevice(s->printer, args->devOption);
  ReplaceDlgDispStringCmnItem(dialog, g_DispProperty0);
  ReplaceDlgDispString(dialog, g_DispAuthenticationSetting);
  if (!s->PageMode()) CaptionWithDriverName(dialog, s->printer);
  // Set before StartDialogMarks, which is handed the record with this list in it.
  s->ruleWatched = {kAuthServerButton, kAuthVerify};
  StartDialogMarks(dialog, *s);
  ShowHints(dialog, *s);
  Win32DlgView view(dialog);
  LimitEditFieldText(view, kAuthUserName, 80);
  LimitEditFieldText(view, kAuthPassword, 64);
  LimitEditFieldText(view, kAuthDepartment, 8);
  LimitEditFieldText(view, kAuthDepartmentPassword, 8);
  s->limits = {{kAuthPassword, EditFieldLimit(kAuthPassword, 64), {}},
               {kAuthDepartmentPassword, EditFieldLimit(kAuthDepartmentPassword, 8), {}}};
  *s->backup = *args->oem;  // the rules may have changed the record
  const OEMDEV& oem = *args->oem;
  SetUserTypeRadios(view, oem.nUserAuthType);
  WCHAR name[81] = {};
  // Copies 80 characters into a buffer of 81, so the last one stays zero. A name that fills all 80
  // places without a terminator still ends properly when it is shown.
  std::memcpy(name, oem.szRecipientUserName, sizeof name - sizeof(WCHAR));
  view.SetText(kAuthUserName, name);
  view.SetText(kAuthDepartment, AnsiFieldText(oem.szDepartmentName, sizeof oem.szDepartmentName));
  // Popup mode: the password edits start empty whatever the record holds;
  // page mode shows the stored passwords.
  if (s->PageMode()) {
    ShowDeciphered(view, kAuthPassword, s->printer, oem.szRecipientPassword, sizeof oem.szRecipientPassword,
                   oem.nRecipientPasswordLen);
    ShowDeciphered(view, kAuthDepartmentPassword, s->printer, oem.szDepartmentPassword,
                   sizeof oem.szDepartmentPassword, oem.nDepartmentPasswordLen);
  }
  // Comes after SetUserTypeRadios, since the name and password edits are enabled according to the
  // registered-user radio.
  Update(dialog, *s);
  if (!s->PageMode()) CentreOnDesktop(dialog);
  return TRUE;
}

int UserType(DlgView& view) { return view.GetCheck(kAuthPublicUser) == BST_CHECKED ? 0 : 1; }

void OnOk(HWND dialog, USERAUTHDLG& s) {
  Win32DlgView view(dialog);
  // A failed check returns before the record is touched, and the dialog stays open with the user's
  // text in it.
  if (!CheckUserAuthEntries(view, AuthKind(s), AccountKind(s), UserType(view))) return;
  s.args->oem->nUserAuthType = static_cast<uint8_t>(UserType(view));
  // Ends the dialog only when both passwords could be stored; otherwise StoreUserAuthEntries has
  // already warned and moved the focus.
  if (StoreUserAuthEntries(view, s.printer, s.args->oem)) EndDialog(dialog, 1);
}

void OnVerify(HWND dialog, USERAUTHDLG& s) {
  Win32DlgView view(dialog);
  if (!CheckUserAuthEntries(view, AuthKind(s), AccountKind(s), UserType(view))) return;
  // The login check is given the record and not the controls, so the user type and the entries on
  // screen are written there first. The dialog stays open afterwards, and Cancel still has the
  // backup to go back to.
  s.args->oem->nUserAuthType = static_cast<uint8_t>(UserType(view));
  StoreUserAuthEntries(view, s.printer, s.args->oem);
  char address[kResolvedHostBytes] = {};
  ResolveDeviceHost(nullptr, s.printer, s.args->devOption, address);
  char detail[260] = {};
  int32_t result = CheckDeviceLoginByModule(UiLibrary().self, s.printer, address, s.args->oem, detail);
  const WCHAR* text = FindDXLKErrorMessage(result, detail);
  // No text for this result means that there is nothing to tell the user.
  if (text == nullptr) return;
  const WCHAR* caption = GetDXLKMessageText(kDxlkMsgCaption);
  // MessageBoxW titles a box with a null caption "Error", so a missing caption text is replaced
  // before the call.
  MessageBoxW(GetActiveWindow(), text, caption != nullptr ? caption : L"", MB_OK | MB_ICONINFORMATION);
}

// A click on a user-type radio: the new type goes into the record through
// the rules (page mode), which may refuse it.
void OnUserTypeClick(HWND dialog, USERAUTHDLG& s, int clicked) {
  Win32DlgView view(dialog);
  OEMDEV& oem = *s.args->oem;
  const uint8_t old = oem.nUserAuthType;
  // The new type is written before the rules run, so that they judge the record as it would
  // become; the old one is held for the undo.
  oem.nUserAuthType = static_cast<uint8_t>(UserType(view));
  if (s.PageMode()) {
    const int answer = RunPageModeRules(dialog, s, clicked);
    // Example: the user goes from type 0 to 1 and the rules refuse. The record and the radios
    // return to 0, the comparison with old below finds no change, and the parent is not notified.
    if (PassUndoesChange(answer)) {
      oem.nUserAuthType = old;
      SetUserTypeRadios(view, old);
    }
    ShowHints(dialog, s);
  }
  // PSM_CHANGED tells the property sheet that the page has unsaved changes. The popup is opened
  // without an owner, so it has no parent to tell.
  if (oem.nUserAuthType != old && GetParent(dialog) != nullptr) {
    SendMessageW(GetParent(dialog), PSM_CHANGED, reinterpret_cast<WPARAM>(dialog), 0);
  }
  // Runs after a possible undo, so the entries follow the radio that is finally set.
  Update(dialog, s);
}

void CheckAsTyped(HWND dialog, int control) {
  // Edits outside the table are passed over, so the caller may hand in the id of any control that
  // sends EN_UPDATE.
  for (const LIVECHECK& c : kLiveChecks) {
    if (c.control != control) continue;
    Win32DlgView view(dialog);
    ValidateIntEditField(view, control, c.length);
  }
}

// The entries typed so far go into the record first, so that the server
// dialog's Cancel (which restores its own copy) keeps them.
void OnServerSetting(HWND dialog, USERAUTHDLG& s) {
  Win32DlgView view(dialog);
  StoreUserAuthEntries(view, s.printer, s.args->oem);
  // The server dialog works on the same args, so its OK has already changed the shared record by
  // the time this returns; only then is the parent told. The context goes along so that the rules
  // and the permission hold there too.
  if (RunServerSettingDialog(dialog, s.args, s.context) == 1 && GetParent(dialog) != nullptr) {
    SendMessageW(GetParent(dialog), PSM_CHANGED, reinterpret_cast<WPARAM>(dialog), 0);
  }
  Update(dialog, s);
}

INT_PTR HandleAuthMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  USERAUTHDLG* s = DialogRecord<USERAUTHDLG>(dialog);
  // Messages that arrive before Init or after WM_DESTROY find no record and are left to the
  // default handling.
  if (s == nullptr) return FALSE;
  if (AnswerDialogHelp(dialog, s->printer, message, wParam, lParam, UserAuthHelpIds(), kUserAuthHelpTopic,
                       &ClipTestUserAuthenticDlg)) {
    return TRUE;
  }
  switch (message) {
    case WM_DRAWITEM:
      if (wParam == kAuthHintIcon && lParam != 0) {
        DrawHintIcon(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
      }
      return FALSE;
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
          // Only a real click runs the rules; other notifications from the radios are swallowed.
          if (HIWORD(wParam) == BN_CLICKED) OnUserTypeClick(dialog, *s, LOWORD(wParam));
          return TRUE;
        case kAuthVerify:
          OnVerify(dialog, *s);
          return TRUE;
        case kAuthServerButton:
          OnServerSetting(dialog, *s);
          return TRUE;
        default:
          // EN_UPDATE arrives when the text has changed but is not yet drawn, so the entry is
          // checked at each change. FALSE is returned below because the message has only been
          // observed.
          if (HIWORD(wParam) == EN_UPDATE) CheckAsTyped(dialog, LOWORD(wParam));
          WatchAuthFieldLimits(dialog, *s, HIWORD(wParam), LOWORD(wParam));
          return FALSE;
      }
    case WM_DESTROY:
      DropDialogRecord(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR PopupInit(HWND dialog, LPARAM lParam) {
  // The args belong to the caller of Popup_UserAuthenticDlg, while the record made here passes to
  // Init.
  return Init(dialog, new USERAUTHDLG(reinterpret_cast<AUTHPROMPTARGS*>(lParam)));
}

INT_PTR PageInit(HWND dialog, LPARAM lParam) {
  auto* context = reinterpret_cast<PAGECONTEXT*>(lParam);
  // Without a context or its OEMDEV there is nothing to edit. The dialog ends with the Cancel
  // answer before a record is made, so later messages find none and get FALSE.
  if (context == nullptr || GetCurOEMDev(context) == nullptr) {
    EndDialog(dialog, 2);
    return FALSE;
  }
  // In page mode there are no caller's args, so a set is built from the context and ownership
  // moves into the record.
  return Init(dialog, new USERAUTHDLG(std::make_unique<PAGEAUTHARGS>(context)));
}

INT_PTR CALLBACK UserAuthenticDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("UserAuthenticDlgProc", INT_PTR{FALSE}, [&]() -> INT_PTR {
    INT_PTR answer = 0;
    // The shared handler sees each message first and is given the init function for this mode; the
    // rest goes to HandleAuthMessage. The page procedure below differs only in passing PageInit.
    if (AnswerAuthDialogFirst(kPageId, dialog, message, wParam, lParam, &PopupInit, &answer)) return answer;
    return HandleAuthMessage(dialog, message, wParam, lParam);
  });
}

}  // namespace

INT_PTR CALLBACK UserAuthenticPageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("UserAuthenticPageDlgProc", INT_PTR{FALSE}, [&]() -> INT_PTR {
    INT_PTR answer = 0;
    if (AnswerAuthDialogFirst(kPageId, dialog, message, wParam, lParam, &PageInit, &answer)) return answer;
    return HandleAuthMessage(dialog, message, wParam, lParam);
  });
}

extern "C" int WINAPI Popup_UserAuthenticDlg(AUTHPROMPTARGS* args) {
  return Barrier("Popup_UserAuthenticDlg", 2, [&] {
    // Both pointers are needed by Init, so a call without them is answered like Cancel and shows
    // no dialog.
    if (args == nullptr || args->oem == nullptr) return 2;
    INT_PTR answer = MyDialogBox(DialogModule(), nullptr, IDD_USER_AUTHENTICATION, &UserAuthenticDlgProc,
                                 reinterpret_cast<LPARAM>(args));
    // Callers see only 1 or 2, whatever else the dialog box returns.
    return answer == 1 ? 1 : 2;
  });
}
