// What a system error code means, said in words a user reads in a refusal.
#pragma once

#include <windows.h>

#include <string>

// "the disk is full", "access denied", "the folder does not exist", ...;
// the system's own text for codes without words of ours, the number only
// when the system has none.
std::wstring SystemErrorText(DWORD code);
