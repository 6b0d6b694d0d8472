// The preset dialogs' (Save and Edit Easy Set) row of the sheet
// (page_rows.h).
#pragma once

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kPresetPageRow;

// The stop icons of the preset dialogs read besides what every page gives:
// the dialogs count their presets themselves.
struct PRESETSTOPFACTS : STOPICONFACTS {
  bool presetSelected = false;
  bool selectedPresetPersonal = false;
  bool selectedPresetDefault = false;
  bool presetListHasEntries = false;
  int32_t sharedPresets = 0;
  int32_t personalPresets = 0;
};

void ApplyPresetStopIcons(const PRESETSTOPFACTS& facts, const STOPICONPAGE& icons, STOPICONEFFECTS& effects);

// What the built-in hint of the Edit Easy Set dialog reads besides what
// every page shows.
struct PRESETHINTFACTS : HINTFACTS {
  bool presetSelected = false;  // the list has a selection holding a preset
  bool presetIsDefault = false;
  bool presetIsProtected = false;  // the built-in preset or one the printer came with
  bool presetIsShared = false;
  bool adminAccess = false;
  bool presetNameEmpty = false;  // the name field
};

// The built-in hint of preset dialog `pageId`.
int PresetHintText(int pageId, const PRESETHINTFACTS& facts, HINTLINES& lines);
