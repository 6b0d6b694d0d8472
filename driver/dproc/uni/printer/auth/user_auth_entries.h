// The user-authentication dialog's entries into OEMDEV: the user name as
// typed, the passwords enciphered (plain copies wiped), the department name
// as ANSI text; and the checks that come first.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "dproc/uni/sheet/dlgview/dlg_view.h"
#include "dproc/uni/sheet/fields/edit_text_filter.h"

struct OEMDEV;

// The edits' field checks in order (user name and password for a registered
// user with user authentication on, then the department entries where they
// apply); false at the first that fails, after its warning.
bool CheckUserAuthEntries(DlgView& view, int16_t authKind, int16_t accountKind, int userType);

// False when a typed password could not be stored (its field then holds
// nothing): the caller keeps the dialog open.
bool StoreUserAuthEntries(DlgView& view, HANDLE printer, OEMDEV* oem);

// A password edit's text as ANSI into `field` (size bytes) enciphered; the
// stored length into `length` (0 when nothing was typed or the text could not
// be enciphered).
// False when a typed text could not be enciphered (too long for the field,
// a character the stored form cannot carry, no key).
bool StoreEnciphered(DlgView& view, int id, HANDLE printer, char* field, size_t size, int16_t* length);
// Tells the user that the password in `id` cannot be stored and moves the focus there.
void WarnUnstorablePassword(DlgView& view, int id);

// The edit's text in the ANSI code page into `out` (size bytes, cleared
// first, always terminated); the wide copy is wiped.
void ReadAnsiText(DlgView& view, int id, char* out, size_t size);
// A stored password deciphered into the edit `id`; a length outside the
// field, or a form that does not decipher, shows the empty text. The plain
// copies are wiped.
void ShowDeciphered(DlgView& view, int id, HANDLE printer, const char* field, size_t size, int16_t length);
