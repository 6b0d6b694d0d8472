// Whether a preset or preset file made on a driver fits this printer's
// driver: the same driver name, or on the monochrome driver (its name the
// colour driver's followed by " Mono") the colour driver's presets too.
#pragma once

#include <windows.h>

bool PresetModelFits(const WCHAR* model, const WCHAR* driverName, bool monoDriver);
