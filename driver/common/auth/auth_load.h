// Readers of one authentication key each into AUTHRECORD, shared by the
// user-interface plug-in's document events and the rendering plug-in's job
// start. The per-user printer key is built with the library's vendor word.
// A value that is missing or refused leaves its fields as they were.
#pragma once

#include <windows.h>

#include "common/auth/auth_record.h"

// "Authentication": user type, user name, enciphered user password with its
// length, server setting. 1 when the key opened and all four were read.
BOOL LoadUserAuthRegistry(HANDLE printer, AUTHRECORD* record);
// "AccountTrack": department name and enciphered department password.
BOOL LoadAccountTrackRegistry(HANDLE printer, AUTHRECORD* record);
// "SecurePrint": the enciphered secure-print password.
BOOL LoadSecurePrintRegistry(HANDLE printer, AUTHRECORD* record);

// The three keys read below the user's per-printer key `printerUserKey`
// (opened by the caller for reading), without making any: a key that is
// not there leaves its fields as they were.
void ReadAuthRecordBelow(HKEY printerUserKey, AUTHRECORD* record);
