// Translation between the public DEVMODE's dmDuplex and the record's
// double-sides and binding-edge fields, and the normalisers that keep the
// dependent fields valid for the model and the orientation after a change.
// The user-interface library and both plug-ins carry the same rules.
#pragma once

#include <windows.h>

#include "common/settings/settings_model.h"

// Each answers 1 when it changed something.
int MergeDuplexMFP(const DEVDESC& desc, OEMDEV* oem, const DEVMODEW& in);
int MergeDuplexPRN(OEMDEV* oem, int duplexKind);
int UpdatePublicDuplexMFP(const DEVDESC& desc, DEVMODEW* dm, const OEMDEV& oem);
int UpdatePublicDuplex(const SETTINGSMODEL& model, DEVMODEW* dm, const OEMDEV& oem, bool useBuiltin);

int NormalizeBindingEdge(const DEVDESC& desc, OEMDEV* oem);
int NormalizeNupStyle(OEMDEV* oem);
int NormalizeStaplePosition(const DEVDESC& desc, OEMDEV* oem);
int NormalizePunchPosition(const DEVDESC& desc, OEMDEV* oem);
int NormalizeBookletBinding(OEMDEV* oem);
int NormalizeCombinationOp(const DEVDESC& desc, OEMDEV* oem);

// -1, 0, 1 or 2: how the pages of an N-up sheet are arranged (0 two pages
// turned on a portrait original, 1 the same on another, 2 a grid).
int GetNupLayoutClass(const OEMDEV& oem);
