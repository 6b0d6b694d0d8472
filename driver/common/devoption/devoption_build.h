// The model's device options and the default DEVOPTION, from ZEPLOR_D.XQF.
#pragma once

#include <cstdint>

#include "common/devoption/devoption.h"
#include "common/xqf/xqf_reader.h"

// One option's choices from the section that bears its keyword, in item
// order; without the interim-server offer the choice
// "DevUserAuthentic_InterSV" of "DevUserAuthentication" is left out and later
// choices move up. The kept position of the first item's key goes to
// `defaultIndex` (untouched when that choice was left out). Null when no
// section bears the keyword or memory runs out.
DEVOPTCHOICE* BuildDevOptionChoices(XQFHANDLE* file, bool offerInterimServer, const char* option,
                                    int32_t* defaultIndex);

// The rows of section "DeviceOption" with their choices, ending with an end
// row. Clears and then sets `defaults`' OptionCount (at most 64) and the
// default choice of each of the first 64 rows; `count` gets the same count.
// Null when the section is absent, an option has no choice section, or memory
// runs out (what was built is freed).
DEVOPTITEM* BuildDevOptionList(XQFHANDLE* file, bool offerInterimServer, DEVOPTION* defaults, int* count);

// Paper, media and acquisition defaults of `opt` (already holding the
// built-in values) from the data file: the paper of the item whose key is
// `paperKeyword` (else the first), the first media type, weight, colour and
// pre-punched values into every tray row where they are not 0, and the first
// values of "AutoAcquisition", "EMFSpool" and "EncryptionKey". The option
// count and choices come from BuildDevOptionList.
void BuildDefaultDevOption(XQFHANDLE* file, const char* paperKeyword, DEVOPTION* opt);
