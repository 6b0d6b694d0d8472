#include "dproc/uni/printer/usersetting/user_setting_dialog.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/contracts/rule_answers.h"
#include "common/oemdev/oemdev.h"
#include "common/oemdev/record_facts.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/printer/auth/dialog_help.h"
#include "dproc/uni/printer/auth/user_auth_entries.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/fields/edit_field_defs.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/dlgview/view_states.h"

namespace {

constexpr int kCaptionRow = 1;
constexpr int kLeadRow = 3;            // "The entry is not complete."
constexpr int kEmptyJobNameRow = 156;  // "Enter a job name."

constexpr int kJobNameControls[] = {kJobNameGroup, kJobNameAuto, kJobNameCustom, kJobName};
constexpr int kPasswordControls[] = {kPasswordGroup, kSecurePassword, kPasswordDigits, kHidePassword};
// Disabled when the document settings may not be changed.
constexpr int kNoPermission[] = {kJobNameGroup,  kJobNameAuto,   kJobNameCustom, kPasswordGroup,
                                 kSecurePassword, kPasswordDigits, kHidePassword,  kUserSettingDefault};

// The help topic of each control.
const DWORD kHelpIds[] = {
    kUserNameLabel, 1295, kJobNameGroup, 1300, kJobNameAuto, 1300, kJobNameCustom, 1300, kJobName, 1300,
    kPasswordGroup, 1310, kSecurePassword, 1310, kPasswordDigits, 1310, kHidePassword, 1320, kUserSettingDefault, 9510,
    1015, kNoHelp, 1016, kNoHelp, 1069, kNoHelp, 0, 0};

// The logon user's name: at most its first 80 characters, in the ANSI code
// page, into the session's logon-name text (81 bytes), which the dialog
// shows. Without a session the text is made in a buffer of its own.
std::wstring StoreLogonName(PAGECONTEXT* context) {
  char own[81] = {};
  SESSIONWORK* work = GetSessionWork(context);
  char* text = work != nullptr ? work->logonName : own;
  static_assert(sizeof work->logonName == sizeof own);
  std::memset(text, 0, sizeof own);
  WCHAR name[261] = {};
  DWORD size = 261;
  if (!GetUserNameW(name, &size)) return {};
  WideCharToMultiByte(CP_ACP, 0, std::wstring(name).substr(0, 80).c_str(), -1, text, sizeof own - 1, nullptr,
                      nullptr);
  return AnsiFieldText(text, sizeof own);
}

}  // namespace

const DWORD* UserSettingHelpIds() { return kHelpIds; }

std::wstring CutToAnsiBytes(const std::wstring& text, int bytes) {
  int used = 0;
  size_t kept = 0;
  while (kept < text.size()) {
    // A surrogate pair is one character.
    const size_t width = IS_HIGH_SURROGATE(text[kept]) && kept + 1 < text.size() ? 2 : 1;
    char out[8];
    const int n = WideCharToMultiByte(CP_ACP, 0, text.data() + kept, static_cast<int>(width), out, sizeof out,
                                      nullptr, nullptr);
    if (used + std::max(n, 1) > bytes) break;
    used += std::max(n, 1);
    kept += width;
  }
  return text.substr(0, kept);
}

bool UserSettingDialog::SecureOpening() const {
  const SESSIONWORK* work = GetSessionWork(env_.context);
  return work != nullptr && (work->flags & kWorkUserSettingOpen) != 0;
}

void UserSettingDialog::Init() {
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  state_.passwordOnAtInit = env_.view.IsEnabled(kSecurePassword);
  env_.view.LimitText(kJobName, kJobNameBytes);
  LimitEditFieldText(env_.view, kSecurePassword, 4);
  ShowState();
  env_.view.SetText(kLogonName, StoreLogonName(env_.context));
  if (!IsDocPermitted(env_.context)) {
    for (int id : kNoPermission) env_.view.Enable(id, false);
  }
}

void UserSettingDialog::ShowState() {
  const OEMDEV& oem = *env_.oem;
  if (oem.nJobNameMode == 0 || oem.nJobNameMode == 1) {
    env_.view.SetCheck(kJobNameAuto, oem.nJobNameMode == 0 ? BST_CHECKED : BST_UNCHECKED);
    env_.view.SetCheck(kJobNameCustom, oem.nJobNameMode == 1 ? BST_CHECKED : BST_UNCHECKED);
  }
  env_.view.SetText(kJobName, std::wstring(oem.szJobName, wcsnlen(oem.szJobName, kJobNameBytes)));
  ShowPassword();
  ShowHideFlag();
  Enables();
}

void UserSettingDialog::ShowPassword() {
  const OEMDEV& oem = *env_.oem;
  ShowDeciphered(env_.view, kSecurePassword, GetCurPrinter(env_.context), oem.szJobPassword,
                 sizeof oem.szJobPassword, oem.nJobPasswordLen);
}

void UserSettingDialog::ShowHideFlag() {
  const bool hidden = env_.oem->bHidePassword == 1;
  env_.view.SetCheck(kHidePassword, hidden ? BST_CHECKED : BST_UNCHECKED);
  if (HWND window = env_.view.Window()) {
    SendDlgItemMessageW(window, kSecurePassword, EM_SETPASSWORDCHAR, hidden ? L'*' : 0, 0);
    InvalidateRect(GetDlgItem(window, kSecurePassword), nullptr, TRUE);
  }
}

void UserSettingDialog::Enables() {
  const bool jobName = !SecureOpening();
  for (int id : kJobNameControls) EnableIfVisible(env_.view, id, jobName);
  // Opened for a secure-print job, the password is what the dialog asks for.
  if (state_.passwordOnAtInit) {
    for (int id : kPasswordControls) EnableIfVisible(env_.view, id, true);
  }
  if (jobName && env_.view.GetCheck(kJobNameCustom) != BST_CHECKED) env_.view.Enable(kJobName, false);
  if (!IsDocPermitted(env_.context)) {
    for (int id : kNoPermission) env_.view.Enable(id, false);
  }
}

void UserSettingDialog::OnJobNameMode(WORD id) {
  OEMDEV& oem = *env_.oem;
  const uint8_t old = oem.nJobNameMode;
  oem.nJobNameMode = env_.view.GetCheck(kJobNameAuto) == BST_CHECKED ? 0 : 1;
  const int answer = env_.services.RunConstraints(id);
  if (PassUndoesChange(answer)) {
    oem.nJobNameMode = old;
    env_.view.SetCheck(kJobNameAuto, old == 0 ? BST_CHECKED : BST_UNCHECKED);
    env_.view.SetCheck(kJobNameCustom, old == 1 ? BST_CHECKED : BST_UNCHECKED);
  }
  env_.services.ShowHints();
  Enables();
}

// Unhiding empties the edit: a password once typed hidden is never shown.
void UserSettingDialog::OnHidePassword() {
  OEMDEV& oem = *env_.oem;
  const uint8_t old = oem.bHidePassword;
  oem.bHidePassword = env_.view.GetCheck(kHidePassword) == BST_CHECKED ? 1 : 0;
  if (old == 1 && oem.bHidePassword == 0) {
    env_.view.SetText(kSecurePassword, L"");
    state_.passwordCut = false;
    state_.passwordLimit.Reset();
  }
  const int answer = env_.services.RunConstraints(kHidePassword);
  if (PassUndoesChange(answer)) oem.bHidePassword = old;
  env_.services.ShowHints();
  ShowHideFlag();
  Enables();
}

void UserSettingDialog::OnDefault() {
  const OEMDEV* defaults = GetDefaultOEMDev(env_.context);
  if (defaults == nullptr) return;
  OEMDEV& oem = *env_.oem;
  oem.nJobNameMode = defaults->nJobNameMode;
  std::memcpy(oem.szJobName, defaults->szJobName, sizeof oem.szJobName);
  oem.szJobName[kJobNameBytes] = L'\0';
  std::memcpy(oem.szJobPassword, defaults->szJobPassword, sizeof oem.szJobPassword);
  oem.nJobPasswordLen = defaults->nJobPasswordLen;
  oem.bHidePassword = defaults->bHidePassword;
  state_.passwordCut = false;
  state_.passwordLimit.Reset();
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  ShowState();
  env_.view.Focus(kUserSettingDefault);
}

void UserSettingDialog::CutJobName() {
  const std::wstring text = env_.view.GetText(kJobName);
  const std::wstring cut = CutToAnsiBytes(text, kJobNameBytes);
  if (cut.size() == text.size()) return;
  int start = 0;
  int end = 0;
  env_.view.GetEditSel(kJobName, &start, &end);
  env_.view.SetText(kJobName, cut);
  const int size = static_cast<int>(cut.size());
  env_.view.SetEditSel(kJobName, std::min(start, size), std::min(end, size));
}

void UserSettingDialog::Warn(int textRow, int extraRow) {
  std::wstring text = MessageRow(MsgBlock::Message, textRow);
  if (extraRow > 0) text += MessageRow(MsgBlock::Message, extraRow);
  env_.view.ShowMessage(TooltipText(text.c_str()), MessageRow(MsgBlock::Message, kCaptionRow), MB_OK | MB_ICONWARNING);
}

INT_PTR UserSettingDialog::Command(WORD code, WORD id) {
  switch (id) {
    case kJobNameAuto:
    case kJobNameCustom:
      if (code == BN_CLICKED) OnJobNameMode(id);
      return 1;
    case kHidePassword:
      if (code == BN_CLICKED) OnHidePassword();
      return 1;
    case kUserSettingDefault:
      if (code == BN_CLICKED) OnDefault();
      return 1;
    case kJobName:
      if (code == EN_UPDATE) CutJobName();
      return 0;
    case kSecurePassword:
      if (code == EN_UPDATE) CheckTypedPassword();
      // More digits than the field takes, typed or pasted: the field keeps
      // what fits, which is not the password the person meant (hidden, it
      // cannot be seen), so the rule is shown at once, once, and OK refuses
      // the cut text until it is shortened.
      if (code == EN_MAXTEXT) {
        state_.passwordCut = true;
        if (state_.passwordLimit.Reached(env_.view.GetText(kSecurePassword).size())) WarnPasswordRule();
      }
      return 0;
    default:
      return 0;
  }
}

// The field keeps the digits it takes; a password typed with more, or with
// other characters, would otherwise be held under another password without a
// word, and the job could not be released with the one typed.
void UserSettingDialog::CheckTypedPassword() {
  if (state_.cuttingPassword) return;
  const std::wstring typed = env_.view.GetText(kSecurePassword);
  state_.cuttingPassword = true;
  ValidateIntEditField(env_.view, kSecurePassword, 0);
  state_.cuttingPassword = false;
  const std::wstring kept = env_.view.GetText(kSecurePassword);
  state_.passwordLimit.Changed(kept.size());
  state_.passwordCut = kept != typed || state_.passwordLimit.Cut();
  if (kept != typed) WarnPasswordRule();
}

void UserSettingDialog::WarnPasswordRule() {
  if (const EDITFIELDDEF* def = FindEditFieldDef(kSecurePassword))
    ShowFieldLengthError(env_.view, kSecurePassword, *def, def->minLength, def->maxLength);
}

bool UserSettingDialog::Ok() {
  OEMDEV& oem = *env_.oem;
  const uint8_t mode = env_.view.GetCheck(kJobNameAuto) == BST_CHECKED ? 0 : 1;
  const std::wstring name = CutToAnsiBytes(env_.view.GetText(kJobName), kJobNameBytes);
  if (mode == 1 && name.empty()) {
    Warn(kLeadRow, kEmptyJobNameRow);
    env_.view.Focus(kJobName);
    return false;
  }
  const bool typed = !env_.view.GetText(kSecurePassword).empty();
  if (state_.passwordCut) {
    WarnPasswordRule();
    return false;
  }
  if ((IsSecurePrint(oem) || typed) && !ValidateEditField(env_.view, kSecurePassword, false, 0, 0, 0)) {
    return false;
  }
  // Enciphered into a copy first: a password that cannot be stored leaves
  // the record as it was and the dialog open.
  char field[sizeof oem.szJobPassword] = {};
  int16_t length = 0;
  if (!StoreEnciphered(env_.view, kSecurePassword, GetCurPrinter(env_.context), field, sizeof field, &length)) {
    WarnUnstorablePassword(env_.view, kSecurePassword);
    return false;
  }
  oem.nJobNameMode = mode;
  std::memset(oem.szJobName, 0, sizeof oem.szJobName);
  std::memcpy(oem.szJobName, name.c_str(), name.size() * sizeof(WCHAR));
  std::memcpy(oem.szJobPassword, field, sizeof field);
  oem.nJobPasswordLen = length;
  SecureZeroMemory(field, sizeof field);
  oem.bHidePassword = env_.view.GetCheck(kHidePassword) == BST_CHECKED ? 1 : 0;
  return true;
}
