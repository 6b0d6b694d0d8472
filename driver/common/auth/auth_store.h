// The per-user store of a user's authentication settings for a printer.
#pragma once

#include <windows.h>

#include "common/auth/auth_record.h"

// Writes the Authentication key's four values; 1 when the key opened and all
// four were written (each is tried even after one failed), 0 for a null record.
BOOL SaveUserAuthentication(HANDLE printer, const AUTHRECORD* record);
// Writes all three keys from OEMDEV's values as they stand (passwords already
// enciphered); 1 only when every key was written completely. A failed key
// does not stop the next.
BOOL SaveAuthenticationSettings(HANDLE printer, const OEMDEV* devmode);

// Reads the three keys in the order every reader follows, starting from
// public user, server 1 and empty values; a missing key or value leaves its
// fields as they were.
void ReadAuthRecord(HANDLE printer, AUTHRECORD* record);
// ReadAuthRecord, then the record into OEMDEV.
void LoadAuthenticationSettings(HANDLE printer, OEMDEV* devmode);
