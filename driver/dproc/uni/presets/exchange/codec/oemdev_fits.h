// Whether private settings read from a file outside this process hold only
// values the model can take: a file that passes the codec may still carry
// numbers that fit their fields but not their meaning.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"
#include "common/settings/settings_model.h"

// True when every checked value lies in its range: orientation, copies
// within the model's limits, scale, duplex, N-up, units, colour mode, font
// substitution count, watermark style and angle, form list position, and
// every switch of the [OEMDEV] section (an unsigned byte named b<Name>) 0 or 1.
bool ImportedOEMDevFits(const SETTINGSMODEL& model, const OEMDEV& oem);
// The key of the first value that lies outside its range (as the check
// above), or null when all fit; empty when a kept range of the record is
// not met.
const WCHAR* ImportedOEMDevMisfit(const SETTINGSMODEL& model, const OEMDEV& oem);
