// What the two paper dialogs of the Basic page share: the media detail
// columns (type, weight, colour, pre-punched) with their combo boxes, labels
// and fields of a tray's paper record. Which of them the model shows, and the
// list of the trays' paper as the device reported it (list 1844), are the
// InTray list's (printer/intray).
#pragma once

#include <string>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"
#include "dproc/uni/printer/intray/intray_list.h"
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

// Fills the four combo boxes from the model's media lists.
void FillMediaCombos(DlgView& view, const DEVDESC& desc);
// Selects in each combo box the entry of the record's value (none when no
// entry has it).
void SelectMedia(DlgView& view, const PTINFO& tray);
// Shows label and combo of each column the model has (hides the others);
// `disable` greys those shown.
void ShowMediaControls(DlgView& view, const DEVDESC& desc, bool disable);

// The text of the entry whose value is `value` in a media list, empty when none.
std::wstring MediaText(const CMDROW* rows, int value);

// The n-th input tray of the model that is not the automatic tray; null
// past the last.
const INTRAYROW* ListedTray(const DEVDESC& desc, int n);

// When the session holds the device's tray information, its ten tray rows
// become the device option record's.
void CopyDeviceTrayRows(PAGECONTEXT* context);

// Why the device's trays the dialogs list are not what the printer reported
// when the sheet opened: it was not asked or it did not answer, so the list
// shows the paper last recorded for the printer. Empty when the session
// holds the printer's answer.
std::wstring DeviceTraysStatus(PAGECONTEXT* context);
// Shows that reason under the device's trays (hides the line when there is none).
void ShowDeviceTraysStatus(DlgView& view, PAGECONTEXT* context);
