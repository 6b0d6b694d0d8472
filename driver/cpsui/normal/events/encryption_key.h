// The device's encryption key: fetched from the device through ZEPLOR_U,
// stored enciphered in a DEVOPTION, and copied to the user's per-printer
// values for the renderer.
#pragma once

#include <windows.h>

#include "common/cipher/device_key.h"
#include "common/devaccess/dxlk_exports.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"

// The device's key text (at most 20 bytes) into `key` (73 bytes), its length
// and origin; the device's non-zero result, 0 without an address or answer.
int CUI_GetEncryptionInfo(HANDLE printer, DEVOPTION* opt, OEMDEV* oem, char (&key)[73], int* length, int* origin,
                          PFN_DXLK_GetEncryption getEncryption);
// The key enciphered as the model's setting asks into the DEVOPTION's key
// field, length and key state (1 for a key the user defined that is not
// empty); a key that cannot be enciphered leaves the key as it was, unused
// (state 0). Always 0.
int CUI_StoreEncryptionKey(HANDLE printer, const char* key, int length, int origin, DEVOPTION* opt);
// "EncryptionKeyChk", "EncryptionKeyData", "EncryptionKeyLen" of the user's
// printer key from `opt`; 1 when all three were written.
BOOL CUI_SaveEncryptionKey(HANDLE printer, const DEVOPTION& opt);

// Fetches the device key with ZEPLOR_U's export and stores it into `opt`;
// TRUE when a key was stored. Nothing without the export or an answer.
BOOL FetchDeviceKey(HMODULE uiLibrary, HANDLE printer, DEVOPTION* opt, OEMDEV* oem);
