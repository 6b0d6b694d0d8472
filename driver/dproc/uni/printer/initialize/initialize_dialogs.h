// The setting dialogs of the Initialize page: Attestation Setting (158:
// public or registered user, user name and password), Department Setting
// (160: department name and password) and Email Setting (159: the address
// the device notifies). Each edits the session's current record; the
// sub-dialog frame puts the record back on Cancel.
#pragma once

#include <windows.h>

#include "common/resid/control_ids.h"
#include "dproc/uni/pages/other/email_address.h"
#include "dproc/uni/pages/protocol/page_services.h"

enum : int {
  kPublicUser = IDC_ATTEST_PUBLIC_USER,
  kRecordUser = IDC_ATTEST_RECIPIENT_USER,
  kUserNameLabel158 = 1873,
  kRecipientUserName = IDC_ATTEST_USER_NAME,
  kPasswordLabel = IDC_DEPT_PASSWORD_LABEL,
  kRecipientPassword = IDC_ATTEST_PASSWORD,
  kDepartmentNameLabel = 1876,
  kDepartmentName = IDC_DEPT_NAME,
  kDepartmentPassword = IDC_DEPT_PASSWORD,
  kEmailLabel = IDC_EMAILSET_ADDRESS_LABEL,
  kEmailAddress = IDC_EMAILSET_ADDRESS,
  kEmailIcon = 1881,
  kSettingDefault = 1032,
};

// The password edits' lengths where the model's data defines none.
inline constexpr int kUserPasswordChars = 64;
inline constexpr int kDepartmentPasswordChars = 8;

class AttestationSettingDialog {
 public:
  explicit AttestationSettingDialog(PAGEENV& env) : env_(env) {}
  void Init();
  bool Ok();  // false keeps the dialog open
  INT_PTR Command(WORD code, WORD id);

 private:
  void ShowType();
  void Enables();
  PAGEENV& env_;
};

class DepartmentSettingDialog {
 public:
  explicit DepartmentSettingDialog(PAGEENV& env) : env_(env) {}
  void Init();
  bool Ok();
  INT_PTR Command(WORD code, WORD id);

 private:
  PAGEENV& env_;
};

class EmailSettingDialog {
 public:
  explicit EmailSettingDialog(PAGEENV& env) : env_(env) {}
  void Init();
  // The address stays only when notification is off or it is a valid one.
  bool Ok();
  INT_PTR Command(WORD code, WORD id);

 private:
  PAGEENV& env_;
};

// Help: each dialog's control topics (pairs ended by 0, 0) and its own topic.
const DWORD* AttestationSettingHelpIds();
const DWORD* DepartmentSettingHelpIds();
const DWORD* EmailSettingHelpIds();
