// The model's factory settings: the built-in default OEMDEV filled from the
// device data file and the device description.
#pragma once

#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "common/stamps/copy_protect_strings.h"
#include "common/xqf/xqf_reader.h"

// Defaults of the per-page settings list, handed on to that list.
struct PERPAGEDEFAULTS {
  int32_t nStaple;       // first value of "PerPageListStaple"
  int32_t nPaperSrcBin;  // bin of the default keyword of "PerPageListPaperSrc"
  int32_t nPrintType;    // first value of "PerPageListPrintType"
  int32_t nInsertPage;   // range default of "PPSInsertPage"
};

// Applies the model's rules, in order, to `oem` (which holds the built-in
// image): each rule whose section is present overwrites its fields. Also sets
// the description's ExcelJobCtrlDefault to 0. Nothing changes without a file
// or a description. `paperKeyword` is the locale's default paper ("A4",
// "Letter"), or null. `perPage` may be null.
void BuildDefaultOEMDev(XQFHANDLE* file, DEVDESC* desc, const char* paperKeyword, OEMDEV* oem,
                        PERPAGEDEFAULTS* perPage);

// (v × factor + 127) / 254 in integer arithmetic: a length in 0.1 mm in inch
// units of 1/100 (factor 100) or 1/1000 (factor 1000).
int32_t MetricToInchUnits(int32_t v, int32_t factor);

// The copy-protect string default: a row standing for a string stored in the
// device chooses it as the registered stamp, any other row as the fixed
// stamp; no row changes nothing.
void ApplyCopyProtectStringDefault(const DEVSLOTITEM* row, OEMDEV* oem);
