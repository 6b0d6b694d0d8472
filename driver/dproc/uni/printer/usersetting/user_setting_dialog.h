// The User Setting dialog (template 131) of the document pages: the logon
// user's name, the automatic or custom job name, and the password under
// which the device holds a secure-print job (stored enciphered) with its
// hide flag. It edits the session's current record; the sub-dialog frame
// takes the record's copy when it opens and puts it back on Cancel.
#pragma once

#include <windows.h>

#include <string>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_text.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/pages/protocol/page_services.h"
#include "dproc/uni/sheet/fields/field_limit_notice.h"

enum : int {
  kUserNameLabel = 1085,
  kLogonName = 1088,
  kJobNameGroup = IDC_USERSET_JOB_NAME_GROUP,
  kJobNameAuto = IDC_USERSET_JOB_NAME_AUTO,
  kJobNameCustom = IDC_USERSET_JOB_NAME_CUSTOM,
  kJobName = IDC_USERSET_JOB_NAME,
  kPasswordGroup = IDC_USERSET_PASSWORD_GROUP,
  kSecurePassword = IDC_USERSET_PASSWORD,
  kPasswordDigits = IDC_USERSET_PASSWORD_DIGITS,
  kHidePassword = IDC_USERSET_HIDE_PASSWORD,
  kUserSettingDefault = 1032,
  kPasswordStopIcon = IDC_USERSET_PASSWORD_STOP,
};

// The custom job name in ANSI bytes: as many as the record's field keeps
// characters.
inline constexpr int kJobNameBytes = static_cast<int>(FieldChars(&OEMDEV::szJobName));

// What the open dialog keeps between its messages, one for each open dialog.
struct USERSETTINGSTATE {
  // Whether the password edit was on when the dialog finished opening (the
  // rules may have switched it off).
  bool passwordOnAtInit = true;
  // Whether the password as typed last held what the field cannot keep
  // (more digits than it takes, other characters): it was cut, the user was
  // told, and OK refuses it until it is typed again.
  bool passwordCut = false;
  bool cuttingPassword = false;  // the cut's own change of the edit is under way
  // The password edit filled past its limit (more digits typed or pasted
  // than it takes): the rule is told once, and the edit's text counts as cut
  // until it is shortened.
  FieldLimitNotice passwordLimit;
};

class UserSettingDialog {
 public:
  UserSettingDialog(PAGEENV& env, USERSETTINGSTATE& state) : env_(env), state_(state) {}
  void Init();
  // OK: false keeps the dialog open (an empty custom name, a password its
  // rule refuses or that cannot be stored).
  bool Ok();
  INT_PTR Command(WORD code, WORD id);

 private:
  void ShowState();
  void ShowPassword();
  void ShowHideFlag();
  void Enables();
  void OnJobNameMode(WORD id);
  void OnHidePassword();
  void OnDefault();
  void CutJobName();
  void CheckTypedPassword();
  void WarnPasswordRule();
  bool SecureOpening() const;
  void Warn(int textRow, int extraRow);

  PAGEENV& env_;
  USERSETTINGSTATE& state_;
};

// Help: the topic of each control (pairs ended by 0, 0) and the dialog's own.
const DWORD* UserSettingHelpIds();
inline constexpr DWORD kUserSettingHelpTopic = 1290;

// `text` cut to at most `bytes` bytes in the ANSI code page, never inside
// a double-byte character.
std::wstring CutToAnsiBytes(const std::wstring& text, int bytes);
