// How a colour profile the printer holds is named in lists: its name on the
// device, its own name in brackets when it has one, and where the device
// keeps it.
#pragma once

#include <windows.h>

#include <string>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"

// "download (profile) location", or "download location" without a profile name.
std::wstring FormatProfileDisplayName(const PROFILEENTRY& profile, const std::wstring& location);

// The display text of the description's "Prof_Location" row whose value is
// `location`; empty without a description or such a row.
std::wstring ProfileLocationText(const DEVDESC& desc, int32_t location);
