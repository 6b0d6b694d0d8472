// The user's stored authentication values for the printer (user type, name
// and password, authentication server, department name and password, and
// the secure-print password, every password in its enciphered form) in a
// document sheet's session. The job starts from the store, so the sheet
// reads it into the session's settings when its first page opens, and
// writes the session's values back when the sheet is applied: what the user
// typed in the sheet's dialogs is what the next job carries. The settings
// the sheet hands to the host carry no password: the apply takes them out,
// and the next use of the open sheet reads them from the store again.
#pragma once

#include "common/session/ui_session.h"

// Reads the store into the session's settings, once until the next apply: a
// page opened later keeps what the user entered since.
void LoadSessionAuthentication(PAGECONTEXT* context);
// Writes the session's values into the store, when they were read since
// the last apply, and clears the passwords from the session's settings.
// False when a key could not be written whole (traced, without any value):
// the session's settings then keep every value the user entered.
bool SaveSessionAuthentication(PAGECONTEXT* context);
