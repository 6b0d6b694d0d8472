// What the user-interface plug-in keeps from process attach to detach.
#pragma once

#include <windows.h>

#include "common/plugin_devmode/plugin_model.h"

// Process attach: keeps `module`, makes the activation context of its
// manifest and reads the model beside it.
void AttachCuiPlugin(HMODULE module);
// Process detach: frees what the attach made.
void DetachCuiPlugin();

// This library; its folder holds the sibling libraries and the data files.
HMODULE CuiModule();
// The activation context of the library's manifest (common controls version
// 6); null when it could not be made. Pages and controls are created inside it.
HANDLE CuiActivationContext();
// The model as read from ZEPLOR_D.XQF at attach; read-only afterwards.
const PluginModel& CuiModel();
// The model's description; without the data file an empty one (no rows,
// every switch off, every range 0), so what reads it never asks whether
// there is one.
const DEVDESC& CuiDevDesc();
// Whether the description was read from the data file: where the plug-in
// answers differently without its data, the one place that answers asks.
bool CuiModelRead();
// The default DEVOPTION that the first-time set-up of a printer completes.
const DEVOPTION* CuiDefaultDevOption();
// The printer's stored DEVOPTION; the model's default when the printer has
// none or one of another size (never zeros: no automatic acquisition, no
// rule messages, no paper in any tray).
DEVOPTION CuiPrinterDevOption(HANDLE printer);
