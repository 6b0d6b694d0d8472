// What the device asks of a job's sign-in, decided once for the header
// writer and for the check at a job's start: whether it authenticates users
// or tracks accounts, and whether the job's header therefore carries a
// password or a user's sign-in.
#pragma once

#include "cps/umode/macro/macro_job.h"

// One of the device options of the job is set to `choice`.
bool DeviceOptionIs(const MacroJob& job, const char* option, const char* choice);

// The device reports one of the kinds of user authentication it knows; a
// missing or unknown choice counts as none, so it never switches the
// authentication on.
bool DeviceAuthenticatesUsers(const MacroJob& job);

// The device reports account track on.
bool DeviceTracksAccounts(const MacroJob& job);

// The job's header sends a secret: a secure-print password, a user's or a
// department's sign-in, or an expense-code password.
bool JobSendsSecrets(const MacroJob& job);
