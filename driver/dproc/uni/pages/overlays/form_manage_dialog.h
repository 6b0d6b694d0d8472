// The overlay form management dialog (template 127 with the device's
// available forms beside the driver's list; 194 with the driver's list
// only), for forms held in the device: moves forms between the lists, adds
// forms by hand and edits the selected driver form's file name, form name
// and location. It works on copies (FormManageLists) and writes them into
// the session's list on OK; the forms only the device holds leave the
// session's list when it closes.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

#include "common/contracts/ddproc_records.h"
#include "dproc/uni/marks/forms/form_manage_lists.h"
#include "dproc/uni/pages/protocol/page_services.h"
#include "dproc/uni/sheet/dlgview/report_list.h"

inline constexpr int kFormManageDialog = 127;
inline constexpr int kFormManageDriverDialog = 194;

class FormManageDialog {
 public:
  // `showHints` shows the hint area under a hint id (the list's when the
  // dialog opens, the name's after an edit); without it the dialog's own
  // hints are shown.
  FormManageDialog(PAGEENV& env, ReportList& lists, FormManageLists& forms,
                   std::function<void(int hintId)> showHints = {})
      : env_(env), lists_(lists), forms_(forms), showHints_(std::move(showHints)) {}

  // `deviceAnswer`: the forms the device reported, null when it was not
  // reached.
  void Init(const OEMDEV* defaults, const OverlayInfo* deviceAnswer);
  bool Ok();
  void Destroy();
  INT_PTR Command(WORD code, WORD id);
  // A row's state changed in one of the lists.
  void RowChanged(int listId);
  // The row of a list and whether it shows the device's icon.
  const FormInfoEntry* Row(int listId, int row) const;

 private:
  FormInfoList* SessionList() const;
  const WIDECMDROW* Locations() const;
  void FillLists();
  void AddRowTo(int listId, const FormInfoEntry& entry);
  void UpdateStates();
  void AfterEdit();
  INT_PTR OnAdd();
  INT_PTR OnAddAll();
  INT_PTR OnRemove();
  INT_PTR OnNew();
  INT_PTR OnFileEdited();
  INT_PTR OnFormEdited();
  INT_PTR OnLocationChosen();
  void ShowHints(int hintId);

  PAGEENV& env_;
  ReportList& lists_;
  FormManageLists& forms_;
  std::function<void(int hintId)> showHints_;
};
