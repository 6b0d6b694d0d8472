// The sizes a custom paper may have, in tenths of a millimetre: what the
// Custom Paper Setting dialog accepts and what a settings file may bring.
#pragma once

#include <cstdint>

#include "common/devdesc/devdesc.h"

struct CustomPaperRange {
  int32_t minTenths;
  int32_t maxTenths;
};

// The width's or the length's range: the dialog's field definition where the
// model's data has one, else the model's user paper sizes (for the final
// check of a finished paper the "UserPaper" paper's own range).
CustomPaperRange CustomPaperSizeRange(const DEVDESC& desc, bool width, bool finalCheck);
