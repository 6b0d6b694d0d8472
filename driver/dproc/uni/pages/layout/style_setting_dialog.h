// The Style Setting dialog (template 116): pages per sheet again, their
// order by the sheet's layout class, the border line and its kind, and for
// posters the paste margin line, written against PAGEENV.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

class StyleSettingDialog {
 public:
  explicit StyleSettingDialog(PAGEENV& env) : env_(env) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  // OK: the choices into the record; false (the focus on the list without
  // a choice) keeps the dialog open.
  bool Ok();

 private:
  // Shows what the N-up kind asks for: page order and border for pages per
  // sheet, the paste margin line for posters; the lists refilled.
  void Refresh();
  void OnNup();
  void OnCheck(int id);
  void OnCombo(int id);
  void OnDefault();

  PAGEENV& env_;
};
