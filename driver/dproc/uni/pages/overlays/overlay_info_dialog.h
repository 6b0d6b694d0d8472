// The Overlay Information dialog (template 119 for recorded forms, 195 for
// forms held in the device): the session's form list with the form and the
// pages (and for recorded forms the placement) that print it; recorded forms
// are imported, shown with their file's head and deleted; device forms are
// deleted and kept through the form management dialog (127 or 194), and the
// download tool is started. Every change of the list is written at once;
// Cancel then still ends with 1, so the page refills its list.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

class OverlayInfoDialog {
 public:
  explicit OverlayInfoDialog(PAGEENV& env) : env_(env) {}

  void Init();
  // False keeps the dialog open (no pages or placement chosen).
  bool Ok();
  INT_PTR Command(WORD code, WORD id);
  // After Cancel put the record back: when the list changed meanwhile, the
  // choice follows the form it named (recorded forms by path, device forms
  // by file name and location), or moves to the first form when it is gone.
  void FollowChoiceAfterCancel();

 private:
  bool Device() const;
  int TemplateId() const;
  void FillForms();
  void SelectDialogEntry();
  // The dialog's form after its list changed: row `index`, or the first
  // form when `index` is no row (the form is gone); with no form left none,
  // and a device form's name and location are given up.
  void ChooseAfterListChange(int index);
  void ShowInformation();
  void EnableByCount();
  void ReportChanged();
  bool SaveList();
  INT_PTR OnFormChosen();
  INT_PTR OnOption(WORD id);
  INT_PTR OnImport();
  INT_PTR OnDelete();
  INT_PTR OnManage();
  INT_PTR OnDownload();
  INT_PTR OnDefault();

  PAGEENV& env_;
};
