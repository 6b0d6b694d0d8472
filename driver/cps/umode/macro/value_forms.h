// The words and lists the device expects for settings: fixed mappings from
// setting numbers to PJL words, the copy-protect lists and the date and time
// words. Pure functions of the settings.
#pragma once

#include <string>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"

const char* DateWord(int form);  // 1 DATE2 ... 4 DATE5, else DATE1
const char* TimeWord(int form);  // 1 TIME1, 2 TIME2, else OFF
const char* StapleWord(const OEMDEV& oem);
const char* StapleModeWord(int mode);  // 3 LEFT1POINT, 4 RIGHT1POINT, 5-7 ANY2POINT, else OFF
const char* BindingWord(int edge);     // 1, 5, 16 RIGHT; 2, 6, 17 TOP; else LEFT
const char* HolePunchWord(const OEMDEV& oem);
const char* DuplexWord(const DEVDESC& desc, const OEMDEV& oem);
// "%+d" for a positive adjustment step, else "%d"; the step is value / 5.
std::string AdjustmentStep(int value);

std::string CopyProtectPattern(const OEMDEV& oem, bool second);  // "CP_Pattern", "CP_Pattern2"
std::string CopyProtectPatternIndex(const OEMDEV& oem);          // "CP_PatIdx"
