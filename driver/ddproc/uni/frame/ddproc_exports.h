// The exports of ZEPLOR_D, declared once with the pointer types of the
// contract its siblings bind through; the checks below keep every export on
// its contract type.
#pragma once

#include <windows.h>

#include <type_traits>

#include "common/contracts/ddproc_funcs.h"
#include "common/contracts/ddproc_records.h"

#define ZEPLOR_DDPROC_DECLARE(name, ...) extern "C" std::remove_pointer_t<PFN_##name> name;
ZEPLOR_DDPROC_ENTRIES(ZEPLOR_DDPROC_DECLARE)
ZEPLOR_DDPROC_INFO_EXPORTS(ZEPLOR_DDPROC_DECLARE)
#undef ZEPLOR_DDPROC_DECLARE
