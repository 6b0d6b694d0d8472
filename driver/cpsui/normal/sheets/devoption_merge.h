// The device options a printer sheet stores when it is applied: what the
// sheet changed since it read them, over what is stored now, so values
// another process stored while the sheet was open (a settings import, a
// second sheet) are not written back with those the sheet read at opening.
#pragma once

#include "common/devoption/devoption.h"

// Field by field (a tray's media, the device key with its length and state,
// each switch, the device address, the option count and each option): the
// sheet's value where it differs from `asRead`, else the value `stored`.
DEVOPTION MergeDevOptionEdits(const DEVOPTION& asRead, const DEVOPTION& edited, const DEVOPTION& stored);
