// The warning every document page gives once per property sheet when the
// printer requires its users to sign in and the document names no user.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

struct DEVOPTION;
struct DEVOPTITEM;
struct OEMDEV;

// The printer requires user authentication and the record names no user:
// not a public user, and a registered user without a name. An intervening
// server asks for its own entries when a job starts, so it needs no user
// here (and a model without one requires nothing).
bool AuthenticationUserMissing(const DEVOPTION* opt, const DEVOPTITEM* list, const OEMDEV& oem);

// Shows the warning in `view` the first time a page of the session asks;
// later pages of the same session stay quiet, whatever the answer.
void WarnAuthenticationUserOnce(DlgView& view, PAGECONTEXT* context);
// The same on page `page`'s window when a document page has opened, where
// lParam is the page's context (the row hands it to the sheet).
void CheckAuthenticationSetting(HWND page, WPARAM wParam, LPARAM lParam);
