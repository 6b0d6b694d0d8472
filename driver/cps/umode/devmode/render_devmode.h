// The private part of the DEVMODEs the host's renderer builds: sized,
// defaulted, converted and merged.
#pragma once

#include <windows.h>

#include "host/oem_records.h"

HRESULT RenderDevMode(DWORD mode, POEMDMPARAM param);
