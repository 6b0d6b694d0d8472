// The vendor word of every per-user registry path ("Software\<vendor>\...").
// Built in as VELMORA; the library's attach replaces it with the device data
// file's "VendorName" before anything else runs, so it is read without a lock.
#pragma once

#include <windows.h>

inline constexpr size_t kVendorWordChars = 256;

const WCHAR* GetVendorWord();
// Replaces the vendor word; null or empty text, or text that does not fit in
// 255 characters, keeps the current one. TRUE when it was replaced.
BOOL SetVendorWord(const WCHAR* vendor);
