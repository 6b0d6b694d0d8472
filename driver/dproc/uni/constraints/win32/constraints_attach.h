// The constraint area's steps of the library's attach and detach: the
// database from ZEPLOR_C.XQF, the feature table and the rules' work table.
// The attach only clears the binding state; the database and the feature
// model are made when the engine is first asked for (LibraryConstraintEngine),
// with ZEPLOR_D bound then.
#pragma once

#include <windows.h>

#include "dproc/uni/constraints/constraint_engine.h"

// The library's engine.
CSTENGINE& LibraryConstraintEngine();

// Attach: a clean binding state before anything is read.
void ClearFeatureBindingState();
// First use: ZEPLOR_C.XQF beside the library (the empty database without it).
void LoadConstraintDatabase(HMODULE self);
// Attach, after the device data: names the binding-edge definition for the
// model before any table exists.
void PointBindingEdgeFeature();
// First use, after the database and with the device library bound: the
// feature table, the binding-edge row and the rules' work table.
void BuildFeatureModel();
// Detach.
void FreeConstraintTables();
void FreeFeatureModel();
// Header key and version text of the database (loaded on first use); false
// when there is none.
bool GetConstraintHeader(const char** key, const char** value);
