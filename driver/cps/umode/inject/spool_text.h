// Writing text into the job the host renders. Every writer of the injection
// points sends its lines through here, so that a line is always bounded and
// always one call of the host's spool-buffer function.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string_view>

#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"

// The longest line a writer formats; longer results are cut, never overrun.
inline constexpr size_t kSpoolLineBytes = 1024;

// Sends `text` (no terminating zero) to the job; nothing for an empty text or
// a missing host interface. The count the host reports is not examined.
void SpoolText(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, std::string_view text);

// Formats into a kSpoolLineBytes buffer (cut when longer) and sends it.
void SpoolFormat(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
