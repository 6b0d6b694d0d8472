/*
 * Turns what the device or its options say about authentication into two small numbers, the
 * user-authentication kind and the account-track kind, and derives the dialog's state from them.
 * The device's own answer wins when there is one and automatic acquisition is on; otherwise the
 * chosen options decide. DepartmentOn and NothingToEnter are plain rules over the two kinds, and
 * UpdateUserAuthControls applies them to the view.
 */
#include "dproc/uni/printer/auth/user_auth_kinds.h"

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption_list.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

bool SwitchOn(const DEVDESC& desc, DevSwitch s) { return desc.sw(s) != 0; }

bool Chosen(const DEVOPTION* opt, const DEVOPTITEM* list, const char* option, const char* choice) {
  return opt != nullptr && list != nullptr && IsDevOptionValue(opt, list, option, choice) != 0;
}

bool FromDevice(const AUTHDEVICEANSWER& device, const DEVOPTION* opt) {
  // A known answer alone is not enough: with automatic acquisition off, the options decide even if
  // the device replied.
  return device.known && opt != nullptr && opt->AutoAcquisition != 0;
}

// On when asked, unless the control is hidden: a hidden control stays off.
void On(DlgView& view, int id, bool on) { view.Enable(id, on && view.IsVisible(id)); }

}  // namespace

int16_t GetUserAuthKind(const AUTHDEVICEANSWER& device, const DEVDESC& desc, const DEVOPTION* opt,
                        const DEVOPTITEM* list) {
  // The device's numbering differs from the kinds used here: its 3 becomes 1, its 2 stays 2,
  // anything else is 0. Kind 3 comes only from the options below, and only on a model with the
  // matching switch.
  if (FromDevice(device, opt)) return device.authType == 2 ? 2 : device.authType == 3 ? 1 : 0;
  if (Chosen(opt, list, "DevUserAuthentication", "DevUserAuthentic_Engin")) return 1;
  if (Chosen(opt, list, "DevUserAuthentication", "DevUserAuthentic_GeneralSV")) return 2;
  if (Chosen(opt, list, "DevUserAuthentication", "DevUserAuthentic_InterSV"))
    return SwitchOn(desc, DevSwitch::InterimAuthenticSetting) ? 3 : 0;
  return 0;
}

int16_t GetAccountTrackKind(const AUTHDEVICEANSWER& device, const DEVDESC&, const DEVOPTION* opt,
                            const DEVOPTITEM* list) {
  // Device types 2 to 4 are kept as they are, and others, such as 1 or 5, become 0. The options
  // can only tell off from on, giving 0 or 1.
  if (FromDevice(device, opt)) return device.accountType >= 2 && device.accountType <= 4 ? device.accountType : 0;
  if (opt == nullptr || list == nullptr) return 0;
  return Chosen(opt, list, "DevAccountTrack", "DevAccountTrack_Dis") ? 0 : 1;
}

bool DepartmentOn(int16_t authKind, int16_t accountKind, int userType) {
  // With user authentication on, account kind 2 opens the department for type 1 but not for type
  // 0. Kind 4 counts only in this case, and kind 3 only without user authentication, where the
  // user type plays no part.
  if (UserAuthOn(authKind)) return (accountKind == 1 || accountKind == 2 || accountKind == 4) && userType == 1;
  return accountKind == 1 || accountKind == 2 || accountKind == 3;
}

bool NothingToEnter(int16_t authKind, int16_t accountKind) {
  // A department applies for some user type: the registered user's entries
  // may still open it, so only neither kind at all leaves the dialog empty.
  return !UserAuthOn(authKind) && !DepartmentOn(authKind, accountKind, 0) && !DepartmentOn(authKind, accountKind, 1);
}

void UpdateUserAuthControls(DlgView& view, const AUTHDEVICEANSWER& device, const DEVDESC& desc, int16_t authKind,
                            int16_t accountKind) {
  const bool user = UserAuthOn(authKind);
  const int userType = view.GetCheck(kAuthRecordUser) == BST_CHECKED ? 1 : 0;
  On(view, kAuthPublicUser, user);
  On(view, kAuthRecordUser, user);
  for (int id : {kAuthUserNameLabel, kAuthUserName, kAuthPasswordLabel, kAuthPassword}) On(view, id, user && userType == 1);
  if (SwitchOn(desc, DevSwitch::AuthenticationServerSetting)) {
    // Only the two kinds that sign in through a server, 2 and 3, have a server to set.
    On(view, kAuthServerButton, authKind == 2 || authKind == 3);
  } else {
    view.Show(kAuthServerButton, false);
    view.Enable(kAuthServerButton, false);
  }
  const bool department = DepartmentOn(authKind, accountKind, userType);
  for (int id : {kAuthDepartmentLabel, kAuthDepartment, kAuthDepartmentPasswordLabel, kAuthDepartmentPassword})
    On(view, id, department);
  // The hint is written only into an existing, still empty control, so a text already shown there
  // is not replaced.
  if (NothingToEnter(authKind, accountKind) && view.HasControl(kAuthHintText) && view.GetText(kAuthHintText).empty()) {
    view.SetText(kAuthHintText, MessageRow(MsgBlock::Hint, kNothingToSetHint));
  }
  if (SwitchOn(desc, DevSwitch::AuthenticationVerify)) {
    // Verifying needs a device that has answered: kinds taken from the options alone leave the
    // button grey.
    On(view, kAuthVerify, device.known && (authKind != 0 || accountKind != 0));
  } else {
    view.Show(kAuthVerify, false);
    view.Enable(kAuthVerify, false);
  }
}

void LockUserAuthControls(DlgView& view) {
  // The server button is not in this list, so the server dialog can still be opened; it locks its
  // own controls when it starts.
  for (int id : {kAuthGroupUser, kAuthPublicUser, kAuthRecordUser, kAuthUserNameLabel, kAuthUserName,
                 kAuthPasswordLabel, kAuthPassword, kAuthGroupDepartment, kAuthDepartmentLabel, kAuthDepartment,
                 kAuthDepartmentPasswordLabel, kAuthDepartmentPassword, kAuthVerify}) {
    view.Enable(id, false);
  }
}
