// No-op steps until their subsystems land (see later_subsystems.h).
#include "dproc/uni/model/attach/later_subsystems.h"

#include "dproc/uni/sheet/hints/hint_table.h"
#include "dproc/uni/sheet/hints/item_reasons.h"
#include "dproc/uni/sheet/hints/stop_icon_table.h"

void AllocateHintBuffers() { AllocateHintTable(); }
void FreeHintBuffers() { FreeHintTable(); }
void DestroyToolWindows() {
  DestroyStopIconToolWnds();
  FreeItemReasons();
}

// Edit-field definitions arrive with the edit-field rules.
void LoadEditFieldDefinitions(XQFHANDLE*) {}
// Likewise.
void FreeEditFieldDefinitions() {}

// Tab tips arrive with the page prologue.
void LoadTabTips(XQFHANDLE*) {}
