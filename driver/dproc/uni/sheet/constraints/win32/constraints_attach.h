// The constraint area's steps of the library's attach and detach: the
// database from ZEPLOR_C.XQF, the feature table and the rules' work table.
#pragma once

#include <windows.h>

// Attach: a clean binding state before anything is read.
void ClearFeatureBindingState();
// Attach: ZEPLOR_C.XQF beside the library (the empty database without it).
void LoadConstraintDatabase(HMODULE self);
// Attach, after the device data: names the binding-edge definition for the
// model before any table exists.
void PointBindingEdgeFeature();
// Attach, after the device library is bound: the feature table, the
// binding-edge row and the rules' work table.
void BuildFeatureModel();
// Detach.
void FreeConstraintTables();
void FreeFeatureModel();
// Header key and version text of the loaded database; false while none is
// loaded.
bool GetConstraintHeader(const char** key, const char** value);
