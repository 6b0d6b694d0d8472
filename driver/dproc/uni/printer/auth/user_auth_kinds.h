// Which authentication the user-authentication dialog asks for: the kinds
// come from the device when it answered (and the printer reads its settings
// from the device), else from the printer's device-option choices; and which
// of the dialog's controls are on for them.
#pragma once

#include <cstdint>

#include "common/resid/control_ids.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

struct DEVDESC;
struct DEVOPTION;
struct DEVOPTITEM;

// What the device said when the dialog opened (zeros when it did not answer).
struct AUTHDEVICEANSWER {
  bool known;
  int16_t authType;     // DXLK_GetAuthType
  int16_t accountType;  // DXLK_GetAccountTrackType
};

// 1 device, 2 server, 3 intervening server, 0 none.
int16_t GetUserAuthKind(const AUTHDEVICEANSWER& device, const DEVDESC& desc, const DEVOPTION* opt,
                        const DEVOPTITEM* list);
// 2 "AccountPassword", 3 "Password", 4 "OnWithUserAuthentication" from the
// device; else 1 when the printer's account track is on; 0 off.
int16_t GetAccountTrackKind(const AUTHDEVICEANSWER& device, const DEVDESC& desc, const DEVOPTION* opt,
                            const DEVOPTITEM* list);

inline bool UserAuthOn(int16_t authKind) { return authKind >= 1 && authKind <= 3; }
// Whether the department entries apply for these kinds and user type.
bool DepartmentOn(int16_t authKind, int16_t accountKind, int userType);

// Dialog 2171's controls.
enum : int {
  kAuthGroupUser = 2172,
  kAuthPublicUser = 1871,
  kAuthRecordUser = 1872,
  kAuthUserNameLabel = 1873,
  kAuthUserName = 1874,
  kAuthPasswordLabel = 2173,
  kAuthPassword = 2028,
  kAuthServerButton = IDC_USERAUTH_SERVER_SETTING,
  kAuthGroupDepartment = 2175,
  kAuthDepartmentLabel = 1876,
  kAuthDepartment = 1870,
  kAuthDepartmentPasswordLabel = 2176,
  kAuthDepartmentPassword = 2029,
  kAuthVerify = IDC_USERAUTH_VERIFY,
  kAuthHintText = 1016,
};

// The hint row that says why every entry is grey: the printer uses neither
// user authentication nor department management.
inline constexpr int kNothingToSetHint = 52;

// Whether the kinds leave nothing to enter: no user authentication, and no
// department for any user type.
bool NothingToEnter(int16_t authKind, int16_t accountKind);

// Enables the controls for the kinds and the user type chosen in the radios;
// hides the server button and Verify when the model has no such feature.
// When the kinds leave nothing to enter, an empty hint area says why.
void UpdateUserAuthControls(DlgView& view, const AUTHDEVICEANSWER& device, const DEVDESC& desc, int16_t authKind,
                            int16_t accountKind);

// Page mode without the right to change the document settings: every entry
// of the dialog is disabled.
void LockUserAuthControls(DlgView& view);
