// Which option of each feature the job selects, as the keyword of the
// snippet line to write from the feature's BeginPage entry.
#pragma once

#include <windows.h>

#include "common/devdesc/devdesc.h"
#include "cps/umode/data/render_device.h"
#include "cps/umode/macro/macro_line.h"
#include "common/oemdev/oemdev.h"

// What the choice of every entry looks at, gathered once per walk.
struct SetupChoice {
  const DEVDESC* desc = &EmptyDevDesc();  // never null: the empty description until the job's is given
  const OEMDEV* oem = nullptr;
  const DEVMODEW* publicDm = nullptr;        // may be null
  const MACRO_KEY_ROW* overrides = nullptr;  // rows of the colour match's entry; null when none
  const char* paperKeyword = nullptr;        // keyword of the resolved output paper; null when none
  int mediaRow = -1;                         // index of the job's media row in the description; -1 none
};

// The colour match value that means the user's own colour settings.
inline constexpr int kOwnColorSettings = 8;

// Keyword of the option that the entry named `entry` writes; null when the
// entry is not one the plug-in knows or the job selects nothing for it. The
// staple entry answers "StapleOFF" when no staple row applies (whose last
// line is then written).
const char* ChooseSetupKeyword(const char* entry, const SetupChoice& choice);

// The keyword paired with `entry` in the override rows, null when none.
const char* OverrideKeyword(const MACRO_KEY_ROW* rows, const char* entry);
