// The InTray Information list (list view 1844) of the Configure page's
// larger templates: one row per input tray of the model (the automatic tray
// left out, the first ten, as DEVOPTION has ten tray rows) with the paper
// size, direction and media type its DEVOPTION tray row records and, where
// the model shows them, weight, colour and pre-punching. Filling it names the
// tray rows: each listed tray's keyword and id are written into its row.
// The same list stands in the paper dialogs of the Basic page (templates 130
// and 164), which also ask it which media details the model shows.
// Written against ReportList, so it runs headless; the owner drawing of a
// row is in intray_list_draw.h.
#pragma once

#include <string>
#include <vector>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/devoption/intray_columns.h"
#include "common/devoption/intray_rows.h"  // the listed trays and their rows
#include "dproc/uni/sheet/dlgview/report_list.h"

inline constexpr int kInTrayList = 1844;

// Creates the list's columns (no rows).
void InTrayList_InitColumns(ReportList& list, const DEVDESC& desc);

// Refills the rows from `opt`'s tray rows, first naming each listed tray's
// row (NameInTrayRows); a value no media list entry carries, or a tray without
// a row, leaves its cells empty. Answers the number of columns filled (the
// next free one).
int InTrayList_Fill(ReportList& list, const DEVDESC& desc, const MEDIATYPELISTS* media, DEVOPTION* opt);

// Whether the paper dialogs show the media detail of a column key (their
// combo box and their own tray list's column): none unless the media
// dialog's kind is 1 to 3; then never Size and Orientation, Tray and Type
// always, Weight, Color and Hole where the InTray list shows them.
bool InTrayList_IsMediaDetailColumn(const DEVDESC& desc, const char* key);

// What the fill keeps in each row's data for the drawing: the tray's row of
// the device options (-1: none) and whether the model marks the tray
// unavailable. The list holds it, so each open list draws its own rows.
LPARAM InTrayRowData(const INTRAYENTRY& entry);
int InTrayRowOf(LPARAM data);
bool InTrayRowConstrained(LPARAM data);
