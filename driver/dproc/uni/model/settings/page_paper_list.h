// The paper lists of a page session: the input papers (the model's papers,
// the custom papers, the print server's forms) and the output papers, as
// option rows the pages' paper-size and output-size lists show. Built once
// per session, kept in its work area.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/features/option_item.h"
#include "common/session/ui_session.h"
#include "dproc/uni/model/settings/custom_paper.h"

#pragma pack(push, 1)
// One row of a page paper list; a zeroed row ends the list.
struct PAPERENTRY {
  OPTIONITEM144 row;   // row size 180; keyword: the model paper's, "CustomPaper", "ServerPaper", "OutCustomPaper"
  int32_t paperId;     // also the row's value
  int32_t width;       // 0.1 mm
  int32_t length;      // 0.1 mm
  int32_t margins[4];  // left, top, right, bottom, 0.1 mm
  int16_t unit;
  int16_t reserved;
  int32_t userSize;  // 1: a server form inside the model's user-size range
};
#pragma pack(pop)

static_assert(sizeof(PAPERENTRY) == 180);
static_assert(offsetof(PAPERENTRY, paperId) == 144);
static_assert(offsetof(PAPERENTRY, margins) == 156);
static_assert(offsetof(PAPERENTRY, unit) == 172);
static_assert(offsetof(PAPERENTRY, userSize) == 176);

// The input list for the printer `printerName` (server forms need one):
// every accepted form with `allForms`, else only user-defined forms (form
// flags 0). Forms are enumerated once and the list is sized by that same
// answer. `*out` (LocalAlloc, ends with a zeroed row, freed with LocalFree)
// is null when memory runs out. Answers the number of rows.
int BuildPaperEntryList(const DEVDESC& desc, const WCHAR* printerName, const CUSTOMPAPERDATA* custom, bool allForms,
                        PAPERENTRY** out);
// The output list: the model's output papers, the custom papers, and the
// input list's server forms that lie inside the user-size range.
int BuildOutPaperEntryList(const DEVDESC& desc, const CUSTOMPAPERDATA* custom, const PAPERENTRY* in, int inCount,
                           PAPERENTRY** out);

// Builds the session's lists unless built: 1 when built now, 0 without a
// work area or when already built.
int BuildSessionPaperLists(const DEVDESC& desc, PAGECONTEXT* context);
// Frees the work area's lists and clears its built flag.
void FreeSessionPaperLists(SESSIONWORK* work);
