// The per-user values of a job's confirmed authentication entries, which the
// user-interface plug-in stores before the job is spooled and the renderer
// reads at the start of the job's stream.
#pragma once

#include <windows.h>

#include "common/auth/stored_auth_entries.h"

struct OEMDEV;

// Per-user values of a job, under the printer's per-user key.
inline constexpr WCHAR kUserAuthValue[] = L"UserAuth";
inline constexpr WCHAR kUserAuthMiddleServerValue[] = L"UserAuth_MiddleServer";  // CUSTOMFIELDBLOCK, 4452 bytes
inline constexpr WCHAR kUserAuthSetValue[] = L"UserAuthSet";                     // DWORD: 1 when either was stored

// "UserAuth" from the job's OEMDEV: texts cut and terminated within their
// widths, stored passwords copied whole with their lengths.
void BuildUserAuth(const OEMDEV& oem, USERAUTHENTRIES* out);
