// The job password of secure print that a user of the stand-in gives with
// "password=NNNN", kept in the job's settings as the User Setting dialog
// keeps it: enciphered for the job's printer with the model's cipher.
#pragma once

#include <windows.h>

#include <string>

#include "common/oemdev/oemdev.h"

// True when `setting` is a "password=" setting.
bool IsJobPasswordSetting(const std::wstring& setting);

// Enciphers the password of "password=NNNN" (four digits) for `printer` with
// the cipher that the device data file of `folder` selects and stores it in
// `oem` and in the user's stored authentication settings of `printer`, as
// the printing preferences do on apply; false with *error set for a bad password or when it cannot be
// enciphered.
bool SetJobPassword(const std::wstring& setting, HANDLE printer, const std::wstring& folder, OEMDEV* oem,
                    std::wstring* error);
