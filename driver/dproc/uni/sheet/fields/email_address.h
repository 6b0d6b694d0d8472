// The e-mail address rule of the pages that take an address for the
// device's job notification.
#pragma once

#include <windows.h>

// 1 when `text` (ANSI) is empty or holds exactly one '@' that is neither its
// first nor its last byte; the second byte of a double-byte character never
// counts as an '@'. Null counts as empty.
int IsValidEmailAddress(const char* text);
// The same in the ANSI code page `codePage`.
int IsValidEmailAddressIn(const char* text, UINT codePage);
