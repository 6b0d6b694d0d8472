// The e-mail address of the job's notification as the Other page takes it:
// ANSI text of at most the bytes its record field keeps (128) (cut between characters, as the chapter
// list is), checked before the page is left.
#pragma once

#include <windows.h>

#include <string>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_text.h"

inline constexpr size_t kEmailAddressBytes = FieldChars(&OEMDEV::szEmailAddress);

enum class EmailCheck { Valid, Malformed };
// Empty is valid; any other address needs exactly one at sign, neither first
// nor last, and no blank, control character or double quote (a job header
// carries it between quotes). The trail byte of a double-byte character
// (`isLeadByte` tells its lead byte) is no sign of its own.
EmailCheck CheckEmailAddress(const std::string& address, bool (*isLeadByte)(BYTE));
// The same with the system's ANSI code page.
EmailCheck CheckEmailAddress(const std::string& address);

class DlgView;

// Notification asked for with no address to send it to: warns in `view`
// that the entry is not complete and answers true (the page stays).
bool RefuseNotifyWithoutAddress(DlgView& view, bool notify, const std::string& address);
