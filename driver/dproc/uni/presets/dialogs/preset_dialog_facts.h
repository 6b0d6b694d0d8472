// What the stop icons and the hint area of the preset dialogs read: the
// counts of shared and personal presets (the rows of an open Edit Easy Set,
// else the session's list) and the preset of the current row.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

struct PRESETDIALOGFACTS {
  bool presetDialog = false;  // the window is Save or Edit Easy Set
  bool adminAccess = false;
  bool listHasEntries = false;
  bool presetSelected = false;
  bool selectedPersonal = false;
  bool selectedShared = false;
  bool selectedDefault = false;
  bool selectedProtected = false;  // the built-in preset or one the printer came with
  int shared = 0;  // the built-in "Default" counts as shared
  int personal = 0;
};

PRESETDIALOGFACTS CollectPresetDialogFacts(HWND dialog, PAGECONTEXT* context);
