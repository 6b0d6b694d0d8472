// The hint lines a page shows by itself, without any rule: the decisions
// over what the page and its session show, gathered as facts first so the
// decisions stand apart from the windows.
#pragma once

#include <windows.h>

#include <cstdint>


struct HINTFACTS {
  int32_t doubleSides = 0;  // OEMDEV DoubleSides: 3 booklet
  bool nupOn = false;
  bool frontCover = false;
  bool backCover = false;
  bool standAlone = false;          // a dialog opened without a property sheet
  bool userSettingOpen = false;     // SESSIONWORK flag 0x08
  int32_t customPaperCount = 0;     // entries of the session's custom papers
  bool paperNameEmpty = false;      // control 1553
  bool presetSelected = false;      // list 1907 has a selection holding a preset
  bool presetIsDefault = false;
  bool presetIsShared = false;
  bool adminAccess = false;
  bool presetNameEmpty = false;     // control 1901
  bool profileNameEmpty = false;    // control 1543
  bool profileNameIsNew = false;    // no other profile has the name
  bool anyDeviceProfiles = false;   // the three device profile lists hold entries
  bool formListHasItems = false;    // list view 1563
  bool formNameEmpty = false;       // control 1572
  bool formNameIsNew = false;       // no other form has the name
};

// Appends the page's built-in "HintStr" rows to `buffer` (capacity in
// characters) and answers 1 when the page has a built-in text, else 0.
int GetBuiltinHintText(int pageId, const HINTFACTS& facts, WCHAR* buffer, size_t capacity);
