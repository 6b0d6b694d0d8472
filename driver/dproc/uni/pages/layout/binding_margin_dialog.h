// The Binding Margin Setting dialog (template 117): the shift mode, the
// margins of the front and back side in whole millimetres or hundredths of
// an inch (both units stored), "same as front side" and the unit, written
// against PAGEENV.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

class BindingMarginDialog {
 public:
  explicit BindingMarginDialog(PAGEENV& env) : env_(env) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  // An arrow of a spin: the edit's value moved by `delta` within the range.
  void Spin(int spinId, int delta);
  // OK: false (with the warning shown and the focus on the edit) keeps the
  // dialog open.
  bool Ok();

 private:
  bool Inch() const;
  void ShowRanges();
  void ShowValue(bool back);
  // Takes the edit's text over into both units; with `correct` a value out
  // of range is held to the range, without it the take-over fails.
  bool TakeOver(bool back, bool correct);
  void OnEdit(bool back);
  void OnSame();
  void OnUnit(int id);
  void OnMode(int id);
  void OnDefault();
  void SetRadios();
  void UpdateStates();

  PAGEENV& env_;
};
