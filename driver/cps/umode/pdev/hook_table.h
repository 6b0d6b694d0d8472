// The 27 driver functions of the host that the rendering plug-in hooks.
#pragma once

#include <windows.h>

#include "common/host/oem_records.h"
#include "common/render_pdev/render_pdev.h"

// The table EnableDriver hands to the host, in slot order of RENDER_PDEV.
const DRVFN* RenderHookTable();

// Stores, for each hook, the host's function of the same index (null when
// the host has none).
void BindHostFunctions(const DRVENABLEDATA* host, RENDER_PDEV* pdev);
