// No-op steps until their subsystems land (see later_subsystems.h).
#include "dproc/uni/model/attach/later_subsystems.h"

// The hint table arrives with the hints and stop icons.
void AllocateHintBuffers() {}
// Likewise.
void FreeHintBuffers() {}
// The tool-window table arrives with the hints and stop icons.
void DestroyToolWindows() {}

// Edit-field definitions arrive with the edit-field rules.
void LoadEditFieldDefinitions(XQFHANDLE*) {}
// Likewise.
void FreeEditFieldDefinitions() {}

// Tab tips arrive with the page prologue.
void LoadTabTips(XQFHANDLE*) {}
