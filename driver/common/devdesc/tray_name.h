// The name of an input tray as the printing preferences list it, found by
// the tray's value in the model's tray rows.
#pragma once

#include <cstdint>
#include <string>

#include "common/devdesc/devdesc.h"

// Empty when no tray row of the model has the value, or its name is empty.
std::wstring InTrayName(const DEVDESC& desc, int32_t tray);
