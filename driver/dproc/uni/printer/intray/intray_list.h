// The InTray Information list (list view 1844) of the Configure page's
// larger templates: one row per input tray of the model (the automatic tray
// left out, the first ten, as DEVOPTION has ten tray rows) with the paper
// size, direction and media type its DEVOPTION tray row records and, where
// the model shows them, weight, colour and pre-punching. Filling it names the
// tray rows: each listed tray's keyword and id are written into its row.
// Written against ReportList, so it runs headless; the owner drawing of a
// row is in intray_list_draw.h.
#pragma once

#include <string>
#include <vector>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/devoption/intray_columns.h"
#include "dproc/uni/sheet/dlgview/report_list.h"

inline constexpr int kInTrayList = 1844;

// A listed tray: the model's tray row head (from its tray name list when
// that names the tray, else its input tray row) and its display name.
struct INTRAYENTRY {
  OPTIONITEM head;
  std::wstring name;
};

// The model's listed trays in order.
std::vector<INTRAYENTRY> ListedInTrays(const DEVDESC* desc);

// Creates the list's columns (no rows).
void InTrayList_InitColumns(ReportList& list, const DEVDESC* desc);

// Refills the rows from `opt`'s tray rows, first writing each listed tray's
// keyword and id into its row; a value no media list entry carries leaves
// its cell empty. Answers the number of columns filled (the next free one).
int InTrayList_Fill(ReportList& list, const DEVDESC* desc, const MEDIATYPELISTS* media, DEVOPTION* opt);

// The tray table of the last fill (one per process, as the list's owner
// drawing finds a row's tray by its name).
const std::vector<INTRAYENTRY>& LastFilledInTrays();
