// What the two paper dialogs of the Basic page share: the media detail
// columns (type, weight, colour, pre-punched) with their combo boxes, labels
// and fields of a tray's paper record, which of them the model shows, and
// the list of the trays' paper as the device reported it (list 1844).
#pragma once

#include <string>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"
#include "dproc/uni/sheet/dlgview/report_list.h"

struct MEDIACOLUMN {
  const wchar_t* header;
  const char* key;
  int percent;  // of the tray list's width; 0 for a column the list never shows
  int label;    // 0 for the columns without a combo box
  int combo;
  CMDROW* DEVDESC::*rows;
  int (*get)(const PTINFO& tray);
  void (*set)(PTINFO& tray, int value);
};

// Tray, Size, Orientation, Type, Weight, Color, Hole, in that order.
const MEDIACOLUMN* MediaColumns(int* count);
// The column of a combo box, null for another control.
const MEDIACOLUMN* MediaColumnOfCombo(int combo);

// Whether the model shows the column: Size and Orientation never; Weight,
// Color and Hole when the model has such media, by the media dialog's kind
// (1 all, 2 all but Weight, 3 none of the three); Tray and Type always.
bool IsMediaDetailColumn(const DEVDESC* desc, const char* key);

// Fills the four combo boxes from the model's media lists.
void FillMediaCombos(DlgView& view, const DEVDESC* desc);
// Selects in each combo box the entry of the record's value (none when no
// entry has it).
void SelectMedia(DlgView& view, const PTINFO& tray);
// Shows label and combo of each column the model has (hides the others);
// `disable` greys those shown.
void ShowMediaControls(DlgView& view, const DEVDESC* desc, bool disable);

// The text of the entry whose value is `value` in a media list, empty when none.
std::wstring MediaText(const CMDROW* rows, int value);

// The n-th input tray of the model that is not the automatic tray; null
// past the last.
const INTRAYROW* ListedTray(const DEVDESC* desc, int n);

// The device's row of the n-th listed tray `tray`: the row that names the
// tray's keyword, or, as the device query fills the rows without keywords
// in the order of the model's trays, the n-th row when it names none.
const DEVOPTTRAY* ReportedTray(const DEVOPTION* option, const INTRAYROW* tray, int n);

// When the session holds the device's tray information, its ten tray rows
// become the device option record's.
void CopyDeviceTrayRows(PAGECONTEXT* context);

// The device's trays (list 1844): its columns, then one row per tray of
// the model with the paper the device reported for it.
void InitDeviceTrayColumns(ReportList& list, const DEVDESC* desc);
void FillDeviceTrays(ReportList& list, const DEVDESC* desc, const DEVOPTION* option);
