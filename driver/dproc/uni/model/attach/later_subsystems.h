// Steps of the attach and detach whose subsystems are built by later work:
// each is a named function that does nothing yet, so the sequences keep
// their full order and each step fills in where it stands.
#pragma once

#include <windows.h>

#include "common/xqf/xqf_reader.h"

// Hint table: per-row text buffers and the tool windows of the hint area.
void AllocateHintBuffers();
void FreeHintBuffers();
void DestroyToolWindows();

// Feature binding and constraint engine.
#include "dproc/uni/sheet/constraints/win32/constraints_attach.h"

// Edit-field definitions read from the device data file.
void LoadEditFieldDefinitions(XQFHANDLE* file);
void FreeEditFieldDefinitions();

// Property-sheet tab tips.
void LoadTabTips(XQFHANDLE* file);
