// The printers that the facts tests read.
#pragma once

#include "support/test_printers.h"

inline constexpr const WCHAR* kLocalPrinter = L"zeplor-facts-local";
inline constexpr const WCHAR* kRawOnlyPrinter = L"zeplor-facts-raw";
