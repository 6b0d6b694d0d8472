// The host's DevMode calls: the size of the private part, its defaults, and
// the carrying of one DEVMODE into another with the public fields that mirror
// the private settings kept consistent.
#pragma once

#include <windows.h>

#include "common/host/oem_records.h"
#include "common/oemdev/oemdev.h"

HRESULT CUI_DevMode(DWORD dwMode, POEMDMPARAM param);

// Moves nBinding to a position that exists for the side the page picture
// ends up on after N-up; 1 when it changed the value.
BOOL CUI_AdjustBindingPosition(OEMDEV* oem);
