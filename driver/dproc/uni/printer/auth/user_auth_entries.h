// The user-authentication dialog's entries into OEMDEV: the user name as
// typed, the passwords enciphered (plain copies wiped), the department name
// as ANSI text; and the checks that come first.
#pragma once

#include <windows.h>

#include "dproc/uni/sheet/dlgview/dlg_view.h"

struct OEMDEV;

// The edits' field checks in order (user name and password for a registered
// user with user authentication on, then the department entries where they
// apply); false at the first that fails, after its warning.
bool CheckUserAuthEntries(DlgView& view, int16_t authKind, int16_t accountKind, int userType);

void StoreUserAuthEntries(DlgView& view, HANDLE printer, OEMDEV* oem);

// A password edit's text as ANSI into `field` (size bytes) enciphered; the
// stored length into `length` (0 when the text could not be enciphered).
void StoreEnciphered(DlgView& view, int id, HANDLE printer, char* field, size_t size, int16_t* length);
