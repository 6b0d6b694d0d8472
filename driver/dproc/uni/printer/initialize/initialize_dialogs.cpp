/*
 * Runs three small setting dialogs on the session's current record. Each Init lets the model's
 * rules run, fills the controls from the record and then greys what the user may not change.
 * Command reacts to typing and to the Default button, which copies fields from the default record.
 * Ok checks the entries and writes them back, and a false result keeps the dialog open. Passwords
 * are deciphered only for display and enciphered again on the way back, both times with the
 * current printer.
 */
#include "dproc/uni/printer/initialize/initialize_dialogs.h"

#include <cstring>
#include <string>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_text.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/printer/auth/user_auth_entries.h"
#include "dproc/uni/printer/usersetting/user_setting_dialog.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/fields/email_address.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

constexpr int kInitCaptionRow = 1;
constexpr int kIncompleteRow = 3;
constexpr int kNoAddressRow = 110;
constexpr int kBadAddressRow = 221;
constexpr int kUserNameChars = static_cast<int>(FieldChars(&OEMDEV::szRecipientUserName));
constexpr int kDepartmentNameLength = static_cast<int>(FieldChars(&OEMDEV::szDepartmentName));

// Controls greyed for a user without permission to change document settings. The Default button is
// in the list because it would change the same fields.
constexpr int kAttestationNoPermission[] = {kPublicUser, kRecordUser, kRecipientUserName, kRecipientPassword,
                                            kSettingDefault};
constexpr int kDepartmentNoPermission[] = {kDepartmentNameLabel, kDepartmentName, kPasswordLabel,
                                           kDepartmentPassword, kSettingDefault};
constexpr int kEmailNoPermission[] = {kEmailLabel, kEmailAddress, kSettingDefault};

const DWORD kAttestationHelp[] = {kPublicUser, 13100, kRecordUser, 13110, kUserNameLabel158, 13120,
                                  kRecipientUserName, 13120, kPasswordLabel, 13130, kRecipientPassword, 13130,
                                  kSettingDefault, 9510, 1015, kNoHelpTopic, 1016, kNoHelpTopic, 0, 0};
const DWORD kDepartmentHelp[] = {kDepartmentNameLabel, 13150, kDepartmentName, 13150, kPasswordLabel, 13160,
                                 kDepartmentPassword, 13160, kSettingDefault, 9510, 1015, kNoHelpTopic,
                                 1016, kNoHelpTopic, 0, 0};
const DWORD kEmailHelp[] = {kEmailIcon, 1330, kEmailLabel, 1330, kEmailAddress, 1330, kSettingDefault, 9510,
                            1015, kNoHelpTopic, 1016, kNoHelpTopic, 0, 0};

// Greys the listed controls when the document may not be changed. It never enables anything, so it
// has to come after the code that sets the enabled states, or that code would undo it.
template <size_t N>
void Withhold(PAGEENV& env, const int (&ids)[N]) {
  if (IsDocPermitted(env.context)) return;
  for (int id : ids) env.view.Enable(id, false);
}

// Shows a warning and then puts the focus on the control the user has to correct.
void Warn(PAGEENV& env, const std::wstring& text, int focus) {
  env.view.ShowMessage(TooltipText(text.c_str()), MessageRow(MsgBlock::Message, kInitCaptionRow), MB_OK | MB_ICONWARNING);
  env.view.Focus(focus);
}

// A password edit's text enciphered into its field; a text that cannot be
// stored keeps the dialog open with the user told, never an empty password.
bool StorePassword(PAGEENV& env, int id, char* field, size_t size, int16_t* length) {
  if (StoreEnciphered(env.view, id, GetCurPrinter(env.context), field, size, length)) return true;
  WarnUnstorablePassword(env.view, id);
  return false;
}

}  // namespace

const DWORD* AttestationSettingHelpIds() { return kAttestationHelp; }
const DWORD* DepartmentSettingHelpIds() { return kDepartmentHelp; }
const DWORD* EmailSettingHelpIds() { return kEmailHelp; }

// Sets both buttons from the record, so a type the rules changed shows at once. A type other than
// 0 or 1 leaves both unchecked.
void AttestationSettingDialog::ShowType() {
  env_.view.SetCheck(kPublicUser, env_.oem->nUserAuthType == 0 ? BST_CHECKED : BST_UNCHECKED);
  env_.view.SetCheck(kRecordUser, env_.oem->nUserAuthType == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void AttestationSettingDialog::Enables() {
  // While the model's rules hold the user type (the public user of a job
  // without attestation), the pass greys the held choice's button: the other
  // is not offered either, and the hint says why.
  if (!env_.view.IsEnabled(kPublicUser) || !env_.view.IsEnabled(kRecordUser)) {
    env_.view.Enable(kPublicUser, false);
    env_.view.Enable(kRecordUser, false);
  }
  const bool registered = env_.oem->nUserAuthType == 1;
  // The visibility test keeps a hidden edit disabled even for a registered user.
  for (int id : {kRecipientUserName, kRecipientPassword}) {
    env_.view.Enable(id, registered && env_.view.IsVisible(id));
  }
  Withhold(env_, kAttestationNoPermission);
}

// The order matters: the rules run first because they may change the user type and grey its
// buttons. ShowType then reads the settled type, and Enables comes last because it looks at the
// state the rules left on the buttons. The Default button calls this again to refill the dialog.
void AttestationSettingDialog::Init() {
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  LimitEditFieldText(env_.view, kRecipientUserName, kUserNameChars);
  LimitEditFieldText(env_.view, kRecipientPassword, kUserPasswordChars);
  ShowType();
  const OEMDEV& oem = *env_.oem;
  // wcsnlen bounds the read, so a name that fills its field without a terminator is still taken
  // correctly.
  env_.view.SetText(kRecipientUserName,
                    std::wstring(oem.szRecipientUserName, wcsnlen(oem.szRecipientUserName, kUserNameChars)));
  ShowDeciphered(env_.view, kRecipientPassword, GetCurPrinter(env_.context), oem.szRecipientPassword,
                 sizeof oem.szRecipientPassword, oem.nRecipientPasswordLen);
  Enables();
}

bool AttestationSettingDialog::Ok() {
  // The public user's name and password are greyed and kept as they are:
  // only a registered user's entries must pass their checks.
  const bool registered = env_.oem->nUserAuthType == 1;
  // Both checks come before the writes below, so a refused entry leaves the stored name and
  // password as they were.
  if (registered && ValidateEditField(env_.view, kRecipientUserName, false, 0, 0, kUserNameChars) == 0) return false;
  if (registered && ValidateEditField(env_.view, kRecipientPassword, false, 0, 0, kUserPasswordChars) == 0) {
    return false;
  }
  OEMDEV& oem = *env_.oem;
  const std::wstring name = env_.view.GetText(kRecipientUserName).substr(0, kUserNameChars);
  // The copy below moves only the name's characters and no terminator. Zeroing the whole field
  // first keeps the tail of a longer old name from showing behind a shorter one.
  std::memset(oem.szRecipientUserName, 0, sizeof oem.szRecipientUserName);
  std::wmemcpy(oem.szRecipientUserName, name.c_str(), name.size());
  // If the password cannot be stored, the new name is already in the record. The dialog stays
  // open, and the frame's restore on Cancel covers that name too.
  return StorePassword(env_, kRecipientPassword, oem.szRecipientPassword, sizeof oem.szRecipientPassword,
                       &oem.nRecipientPasswordLen);
}

INT_PTR AttestationSettingDialog::Command(WORD code, WORD id) {
  OEMDEV& oem = *env_.oem;
  if ((id == kPublicUser || id == kRecordUser) && code == BN_CLICKED) {
    // The new type goes into the record before the rules run, so they judge the changed state. The
    // old value is kept to take the change back when their answer calls for it.
    const uint8_t old = oem.nUserAuthType;
    oem.nUserAuthType = env_.view.GetCheck(kPublicUser) == BST_CHECKED ? 0 : 1;
    const int answer = env_.services.RunConstraints(id);
    if (PassUndoesChange(answer)) oem.nUserAuthType = old;
    // The buttons show the type the record keeps, also one the rules held.
    ShowType();
    Enables();
  } else if ((id == kRecipientUserName || id == kRecipientPassword) && code == EN_UPDATE) {
    // EN_UPDATE arrives before the edit redraws, so the text is checked on each change before the
    // user sees it.
    ValidateIntEditField(env_.view, id, id == kRecipientUserName ? kUserNameChars : kUserPasswordChars);
  } else if (id == kSettingDefault && code == BN_CLICKED) {
    env_.view.Focus(kSettingDefault);
    const OEMDEV* d = GetDefaultOEMDev(env_.context);
    // Without a default record the button changes nothing.
    if (d == nullptr) return 0;
    oem.nUserAuthType = d->nUserAuthType;
    std::memcpy(oem.szRecipientUserName, d->szRecipientUserName, sizeof oem.szRecipientUserName);
    // The password is copied in its enciphered form, so its length has to travel with it:
    // ShowDeciphered needs both to get the text back.
    std::memcpy(oem.szRecipientPassword, d->szRecipientPassword, sizeof oem.szRecipientPassword);
    oem.nRecipientPasswordLen = d->nRecipientPasswordLen;
    // Running Init again lets the rules act on the copied values and refills all the controls from
    // the record.
    Init();
  }
  return 0;
}

// Same order as the attestation dialog: rules, limits, texts, and the permission greying last.
// There is no choice that switches the edits here, so Withhold is called directly.
void DepartmentSettingDialog::Init() {
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  LimitEditFieldText(env_.view, kDepartmentName, kDepartmentNameLength);
  LimitEditFieldText(env_.view, kDepartmentPassword, kDepartmentPasswordChars);
  const OEMDEV& oem = *env_.oem;
  env_.view.SetText(kDepartmentName, AnsiFieldText(oem.szDepartmentName, kDepartmentNameLength));
  ShowDeciphered(env_.view, kDepartmentPassword, GetCurPrinter(env_.context), oem.szDepartmentPassword,
                 sizeof oem.szDepartmentPassword, oem.nDepartmentPasswordLen);
  Withhold(env_, kDepartmentNoPermission);
}

bool DepartmentSettingDialog::Ok() {
  // Both entries are checked every time, as this dialog has no user type that would excuse them.
  // The record is written only after both pass.
  if (ValidateEditField(env_.view, kDepartmentName, false, 0, 0, kDepartmentNameLength) == 0) return false;
  if (ValidateEditField(env_.view, kDepartmentPassword, false, 0, 0, kDepartmentPasswordChars) == 0) return false;
  OEMDEV& oem = *env_.oem;
  ReadAnsiText(env_.view, kDepartmentName, oem.szDepartmentName, sizeof oem.szDepartmentName);
  return StorePassword(env_, kDepartmentPassword, oem.szDepartmentPassword, sizeof oem.szDepartmentPassword,
                       &oem.nDepartmentPasswordLen);
}

INT_PTR DepartmentSettingDialog::Command(WORD code, WORD id) {
  if ((id == kDepartmentName || id == kDepartmentPassword) && code == EN_UPDATE) {
    ValidateIntEditField(env_.view, id, id == kDepartmentName ? kDepartmentNameLength : kDepartmentPasswordChars);
  } else if (id == kSettingDefault && code == BN_CLICKED) {
    env_.view.Focus(kSettingDefault);
    const OEMDEV* d = GetDefaultOEMDev(env_.context);
    if (d == nullptr) return 0;
    OEMDEV& oem = *env_.oem;
    std::memcpy(oem.szDepartmentName, d->szDepartmentName, sizeof oem.szDepartmentName);
    std::memcpy(oem.szDepartmentPassword, d->szDepartmentPassword, sizeof oem.szDepartmentPassword);
    // The length belongs to the enciphered bytes copied just above and must change together with
    // them.
    oem.nDepartmentPasswordLen = d->nDepartmentPasswordLen;
    Init();
  }
  return 0;
}

void EmailSettingDialog::Init() {
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  // An edit's text limit counts characters, while the record's limit is in bytes. In a double-byte
  // code page a text within this limit can still be too long, which is why Command cuts it again.
  env_.view.LimitText(kEmailAddress, kEmailAddressBytes);
  env_.view.SetText(kEmailAddress, AnsiFieldText(env_.oem->szEmailAddress, kEmailAddressBytes));
  Withhold(env_, kEmailNoPermission);
}

bool EmailSettingDialog::Ok() {
  OEMDEV& oem = *env_.oem;
  // The address is written to the record before it is checked, so a refused one stays there while
  // the dialog is open. The extra byte leaves room for the terminator.
  ReadAnsiText(env_.view, kEmailAddress, oem.szEmailAddress, kEmailAddressBytes + 1);
  // An empty address is refused here only when notification is on, with a message joined from two
  // rows.
  if (oem.bEmailNotify != 0 && oem.szEmailAddress[0] == '\0') {
    Warn(env_, MessageRow(MsgBlock::Message, kIncompleteRow) + MessageRow(MsgBlock::Message, kNoAddressRow),
         kEmailAddress);
    return false;
  }
  // This check runs whether or not notification is on.
  if (IsValidEmailAddress(oem.szEmailAddress)) return true;
  Warn(env_, MessageRow(MsgBlock::Message, kBadAddressRow), kEmailAddress);
  return false;
}

INT_PTR EmailSettingDialog::Command(WORD code, WORD id) {
  if (id == kEmailAddress && code == EN_UPDATE) {
    // At most 128 bytes in the ANSI code page, never half a character.
    const std::wstring text = env_.view.GetText(kEmailAddress);
    // For example, 127 single-byte characters followed by a double-byte one make 129 bytes; the
    // whole last character goes and 127 bytes remain.
    const std::wstring cut = CutToAnsiBytes(text, kEmailAddressBytes);
    // The text is set only when something was cut. Setting it raises EN_UPDATE again, and the
    // second pass finds nothing more to cut and ends there. It also moves the caret to the start,
    // so the selection is saved before and put back after.
    if (cut.size() != text.size()) {
      int start = 0, end = 0;
      env_.view.GetEditSel(kEmailAddress, &start, &end);
      env_.view.SetText(kEmailAddress, cut);
      env_.view.SetEditSel(kEmailAddress, start, end);
    }
  } else if (id == kSettingDefault && code == BN_CLICKED) {
    const OEMDEV* d = GetDefaultOEMDev(env_.context);
    if (d == nullptr) return 0;
    std::memset(env_.oem->szEmailAddress, 0, sizeof env_.oem->szEmailAddress);
    std::memcpy(env_.oem->szEmailAddress, d->szEmailAddress, strnlen(d->szEmailAddress, kEmailAddressBytes - 1));
    // Only the address edit is refilled; unlike in the other two dialogs, Init and with it the
    // rules do not run again.
    env_.view.SetText(kEmailAddress, AnsiFieldText(env_.oem->szEmailAddress, kEmailAddressBytes));
    Withhold(env_, kEmailNoPermission);
    env_.view.Focus(kSettingDefault);
  }
  return 0;
}
