// The Basic page's paper dialogs. Paper Setting (template 130): the paper
// lying in each input tray (media type, weight, colour, pre-punched) in the
// tray rows of the record, a tray picked in list 1848 and edited with four
// combo boxes, and the device's tray information copied in on request.
// Paper Settings - auto tray (164): the same four values that the automatic
// tray asks for. Both keep the open-dialog mark for the constraint rules.
#pragma once

#include <string>

#include "dproc/uni/pages/paper/paper_media.h"
#include "dproc/uni/pages/protocol/page_services.h"

// What dialog 130 keeps while it is open (it is modal: one instance).
struct PAPERSETTINGSTATE {
  int16_t oldTray = 0;   // nDefaultSource before the dialog
  int16_t oldMedia = 0;  // nMediaType before it
  int row = kNoItem;     // the tray row the dialog works on
  bool refusedTray = false;
  int counter = 0;  // selection changes since a declined one
  bool upArrow = false;
  // The rules' reasons for the trays by row, as the Basic page's tray list
  // had them when the dialog opened: the dialog's own rule passes, which
  // see no tray list of the page, keep none.
  std::wstring trayReasons[kPTInfoTrays];
};

class PaperSettingDialog {
 public:
  PaperSettingDialog(PAGEENV& env, ReportList& lists, PAPERSETTINGSTATE& state);
  void Init();
  // Whether the device's trays are shown (else the dialog is laid out
  // without their group).
  bool DeviceTraysShown() const;
  // A row of list 1848 became selected.
  void OnRowSelected(int row);
  // A key went down on one of the lists.
  void OnListKey(bool upArrowOnTrays);
  void OnMedia(int combo);
  void OnDevStatusCopy();
  void OnDefault();
  // Why the tray of a row of list 1848 cannot be used (the reason of the
  // rules that refuse it, the tip beside its warning icon); empty for a
  // tray that can.
  std::wstring RowTip(int row) const;
  // false keeps the dialog open (no tray selected).
  bool Ok();
  // The dialog closes (after OK as after Cancel).
  void Close();

 private:
  PTINFO* Selected();
  void RefreshRow(int row);
  void ShowControls();

  PAGEENV& env_;
  ReportList& lists_;
  PAPERSETTINGSTATE& state_;
};

class PaperSettingAutoDialog {
 public:
  PaperSettingAutoDialog(PAGEENV& env, ReportList& lists) : env_(env), lists_(lists) {}
  void Init();
  void OnMedia(int combo);
  void OnDefault();
  void Close();

 private:
  PAGEENV& env_;
  ReportList& lists_;
};
