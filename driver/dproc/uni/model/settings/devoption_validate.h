// DEVOPTION records from printer data or settings files: taken only at their
// exact size, and made safe before any reader indexes with them.
#pragma once

#include <cstddef>

#include "common/devoption/devoption.h"

// Limits OptionCount to the device option list and the 64 places, replaces a
// chosen index that names no choice by the default record's index (0 when
// that is no choice either), keeps texts terminated and the key length
// inside its field.
void SanitizeDevOption(DEVOPTION* opt, const DEVOPTITEM* list, const DEVOPTION& defaults);

// Takes exactly 968 bytes into `out` and sanitises them; any other size, or
// no data, gives `defaults`. true when the input was taken.
bool AcceptDevOptionRecord(const void* data, size_t size, const DEVOPTITEM* list, const DEVOPTION& defaults,
                           DEVOPTION* out);
