// The user's stored authentication settings carried into a record: the
// rendering plug-in does it at the start of a job, the user-interface
// plug-in when a sheet opens.
#pragma once

#include "common/auth/auth_record.h"
#include "common/oemdev/oemdev.h"

// Copies the stored user mode, user name and password, department name and
// password, server and job password with their lengths. Nothing when either
// is null.
void ApplyAuthSettingsToDevMode(OEMDEV* oem, const AUTHRECORD* stored);
