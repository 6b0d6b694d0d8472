// The device's encryption of a PJL value: enciphered as the device
// description says and written as uppercase hexadecimal.
#pragma once

#include <string>

#include "cps/umode/macro/macro_job.h"

// Enciphers `text` in place for the job's device. A device without a cipher
// leaves it as it is (`enciphered` false). False when the device is not
// known, enciphering fails or its hexadecimal form would be longer than
// `limit`.
bool EncipherValue(MacroJob* job, std::string* text, size_t limit, bool* enciphered);
