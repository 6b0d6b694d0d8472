// Checks for OEMDEV records that come from outside this process: a DEVMODE
// handed in by an application or the host, printer data, a preset, a file.
#pragma once

#include <windows.h>

#include <cstddef>

#include "common/oemdev/oemdev.h"

// 1 when the private part belongs to this model: with a public DEVMODE its
// dmDriverExtra is 10592 plus the host's own private size; the header and
// second size; model and language names equal to the built-in image's; a
// matching checksum. The printer handle is not needed for the check.
BOOL IsValidOEMDev(HANDLE printer, const DEVMODEW* dm, const OEMDEV* oem);

// Makes an outside record safe to use: zeroes hPrinterSlot (never a handle
// of this process), cuts unterminated texts to n-1 characters, limits the
// cipher lengths to their fields and the custom-field count to 10, then
// recomputes the checksum.
void SanitizeOEMDev(OEMDEV* oem);

// Takes `size` bytes from outside into `out`: a record of exactly 10592 bytes
// that passes IsValidOEMDev (without DEVMODE) is copied and sanitised; any
// other input is replaced by the built-in default image `fallback`.
// true when the input was taken.
bool AcceptOEMDevRecord(const void* data, size_t size, const OEMDEV& fallback, OEMDEV* out);
