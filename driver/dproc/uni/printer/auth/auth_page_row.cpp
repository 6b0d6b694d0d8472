/*
 * Ties the authentication dialog's hint and the missing-user warning into the sheet through one
 * table row, with a small adapter that drops the hint arguments it has no use for.
 */
#include "dproc/uni/printer/auth/auth_page_row.h"

#include "common/resid/dialog_ids.h"
#include "dproc/uni/printer/auth/auth_warning.h"
#include "dproc/uni/printer/auth/user_auth_hint.h"

namespace {

int HintOnDialog(int, HWND dialog, PAGECONTEXT*, const HINTFACTS&, HINTLINES& lines) {
  return UserAuthDialogHint(dialog, lines);
}

}  // namespace

const PAGEROW kAuthPageRow = {
    .area = "printer/auth",
    .hintPages = {IDD_USER_AUTHENTICATION},
    .hintText = &HintOnDialog,
    .pageOpened = &CheckAuthenticationSetting,
};
