// What the device says about its authentication, for the printer's device
// options and the dialogs that depend on it.
#pragma once

struct DEVOPTION;

// The model offers the intervening server and the printer is set to it.
bool IsInterveningServerAuth(const DEVOPTION* opt);
