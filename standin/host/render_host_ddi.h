// The host's own driver functions, which the plug-in's hooks call: they
// write the document's PostScript for the RenderJob behind the surface.
#pragma once

#include <windows.h>

#include "common/host/oem_records.h"

// The host's table, handed to the plug-in's EnablePDEV.
const DRVENABLEDATA& HostDriverFunctions();
