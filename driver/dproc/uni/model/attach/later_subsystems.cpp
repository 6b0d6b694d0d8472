// No-op steps until their subsystems land (see later_subsystems.h).
#include "dproc/uni/model/attach/later_subsystems.h"

#include "dproc/uni/sheet/fields/edit_field_defs.h"
#include "dproc/uni/sheet/hints/hint_table.h"
#include "dproc/uni/sheet/hints/item_reasons.h"
#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/sheet/prologue/tab_tips.h"

// Each step passes straight to the sheet module that owns the data.
void AllocateHintBuffers() { AllocateHintTable(); }
void FreeHintBuffers() { FreeHintTable(); }
void DestroyToolWindows() {
  // Two releases share this one step: the stop-icon tool windows go first, then the item reasons,
  // so dropping the call would lose both.
  DestroyStopIconToolWnds();
  FreeItemReasons();
}

void LoadEditFieldDefinitions(XQFHANDLE* file) { LoadEditFieldDefs(file); }
void FreeEditFieldDefinitions() { FreeEditFieldDefs(); }

void LoadTabTips(XQFHANDLE* file) { LoadPropSheetTabTips(file); }
