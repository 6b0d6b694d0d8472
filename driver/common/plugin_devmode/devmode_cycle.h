// The host's DevMode calls as both plug-ins answer them: the size of the
// private part, its defaults, and the carrying of one DEVMODE into another
// with the public fields that mirror the private settings kept consistent.
// The renderer's answers differ where it may run in the spooler for a job an
// application made.
#pragma once

#include <windows.h>

#include "common/host/oem_records.h"
#include "common/oemdev/oemdev.h"
#include "common/plugin_devmode/plugin_model.h"

struct DEVMODESIDE {
  // The renderer: DM_COLLATE always offered; Excel's stored duplex kept by
  // the process name the private part recorded; that name carried, not
  // recorded.
  bool renderer = false;
  // Moves the binding on four-edge models; null takes NormalizeBindingEdge.
  BOOL (*adjustBinding)(OEMDEV* oem) = nullptr;
};

HRESULT PluginDevMode(const PluginModel& model, const DEVMODESIDE& side, DWORD dwMode, POEMDMPARAM param);
