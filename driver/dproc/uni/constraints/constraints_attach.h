// The constraint area's steps of the library's attach and detach: the
// database from ZEPLOR_C.XQF, the feature table and the rules' work table.
// The attach only clears the binding state; the database and the feature
// model are made when the engine is first asked for (LibraryConstraintEngine),
// with ZEPLOR_D bound then. The sheet's paper lists and combo tips reach
// the engine's feature rows through it.
#pragma once

#include <windows.h>

#include <cstdint>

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

// The option value of an item of a feature control's list, whose item data
// stands for one of the feature's options (list_item_rows.h: one of its
// rows, in the list the engine holds now or the model's own table of the
// keyword, or a dialog's row or plain value of the same value): -1 when it
// stands for none. `featureControl` tells whether any feature is bound to
// `controlId`. Reads only what is built: never loads the engine.
int32_t FeatureItemValue(int32_t controlId, LPARAM itemData, bool* featureControl);
// The feature's option row that the item stands for, whose mark a pass sets
// (the engine's list when it is built); null when the item stands for none.
const OPTIONITEM* FeatureItemOption(int32_t controlId, LPARAM itemData);

// Hangs a paper list on the feature row of `keyword` as its option rows
// (rows of 180 bytes, ending with a zeroed row). False while no feature
// table is built: the paper lists are then offered by no feature.
bool AttachFeatureOptionRows(const char* keyword, void* rows, int count);
// Points the features that offer `rows` back at the description's lists,
// before the session's lists are freed.
void DetachFeatureOptionRows(const void* rows);
