// The job password of secure print that a user of the stand-in gives with
// "password=NNNN", entered as a person enters it: in the User Setting
// dialog that the "User Setting..." button of the Basic page opens, then OK
// in the dialog and in the printing preferences. The driver keeps it from
// there (enciphered in the settings and in the user's stored values, which
// the job reads); the stand-in never enciphers or stores it itself.
#pragma once

#include <string>
#include <vector>

// True when `setting` is a "password=" setting.
bool IsJobPasswordSetting(const std::wstring& setting);

// The actions on the Basic page (as "zeplorhost drive" takes them) that type
// the password of "password=NNNN" into the User Setting dialog and press its
// OK; the dialog checks what is typed.
std::vector<std::wstring> JobPasswordActions(const std::wstring& setting);
