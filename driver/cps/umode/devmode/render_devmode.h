// The private part of the DEVMODEs the host's renderer builds: sized,
// defaulted, converted and merged on the renderer's own model.
#pragma once

#include <windows.h>

#include "common/host/oem_records.h"

HRESULT OEMDevMode(DWORD dwMode, POEMDMPARAM param);
