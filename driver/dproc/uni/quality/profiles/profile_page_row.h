// The profile management dialogs' row of the sheet (page_rows.h): what the
// hint area asks of them (whether the device reported any profile).
#pragma once

#include "dproc/uni/sheet/pagerows/page_rows.h"

extern const PAGEROW kProfilePageRow;

// What the built-in hints of the profile management dialogs read besides
// what every page shows.
struct PROFILEHINTFACTS : HINTFACTS {
  bool profileNameEmpty = false;   // the name field
  bool profileNameIsNew = false;   // no other profile has the name
  bool anyDeviceProfiles = false;  // the three device profile lists hold entries
};

// The built-in hint of profile dialog `pageId`.
int ProfileHintText(int pageId, const PROFILEHINTFACTS& facts, HINTLINES& lines);
