/*
 * Moves texts from the device data file into the library's tables. LoadCommonTexts has to fill
 * g_DispProperty0 before TakePresetNames searches it for the two preset names.
 */
#include "dproc/uni/sheet/prologue/prologue_load.h"

#include "common/features/xqf_items.h"
#include "common/xqf/xqf_walk.h"
#include "dproc/uni/model/attach/load_helpers.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/prologue/tab_tips.h"

namespace {

// "EasySetDefaults" and "EasySetUntitled" of the common table name the presets.
void TakePresetNames(UILIBRARY& ui) {
  for (const DISPSTRTBL* row = g_DispProperty0; row->ids[0] != 0; ++row) {
    // A blank text is passed over, so it cannot overwrite a preset name already held.
    if (row->text[0] == L'\0') {
      continue;
    }
    if (XqfNameEquals(row->key, "EasySetDefaults")) {
      CopyTextW(ui.presetDefaultName, ARRAYSIZE(ui.presetDefaultName), row->text);
    } else if (XqfNameEquals(row->key, "EasySetUntitled")) {
      CopyTextW(ui.presetUntitledName, ARRAYSIZE(ui.presetUntitledName), row->text);
    }
  }
}

}  // namespace

void LoadCommonTexts(const DEVICEDATAREAD& data) {
  ReadTexts(data.file, kDispProperty0Section, g_DispProperty0);
  TakePresetNames(UiLibrary());
}

void LoadTabTips(const DEVICEDATAREAD& data) { LoadPropSheetTabTips(data.file); }
