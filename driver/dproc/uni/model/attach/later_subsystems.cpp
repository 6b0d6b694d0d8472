// No-op steps until their subsystems land (see later_subsystems.h).
#include "dproc/uni/model/attach/later_subsystems.h"

// The hint table arrives with the hints and stop icons.
void AllocateHintBuffers() {}
// Likewise.
void FreeHintBuffers() {}
// The tool-window table arrives with the hints and stop icons.
void DestroyToolWindows() {}

// The binding state arrives with the feature binding.
void ClearFeatureBindingState() {}
// ZEPLOR_C.XQF is read by the constraint database.
void LoadConstraintDatabase(HMODULE) {}
// The feature table and constraint work table arrive with the feature binding.
void BuildFeatureModel() {}
// The binding-edge feature's table choice arrives with the feature binding.
void PointBindingEdgeFeature() {}
// Constraint tables and work table arrive with the constraint database.
void FreeConstraintTables() {}
// Likewise for the feature table.
void FreeFeatureModel() {}
// No constraint database is loaded until it arrives.
bool GetConstraintHeader(const char**, const char**) { return false; }

// Edit-field definitions arrive with the edit-field rules.
void LoadEditFieldDefinitions(XQFHANDLE*) {}
// Likewise.
void FreeEditFieldDefinitions() {}

// Tab tips arrive with the page prologue.
void LoadTabTips(XQFHANDLE*) {}
