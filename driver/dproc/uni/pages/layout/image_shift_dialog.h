// The Image Shift Setting dialog (template 135): how far the image moves
// across and up or down on the front and back side, in tenths of a
// millimetre or hundredths of an inch (both stored), written against PAGEENV.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

class ImageShiftDialog {
 public:
  explicit ImageShiftDialog(PAGEENV& env) : env_(env) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  void Spin(int spinId, int delta);
  bool Ok();

 private:
  bool Inch() const;
  void ShowRanges();
  void ShowValues();
  bool TakeOver(int shift, bool correct);
  void OnEdit(int shift);
  void OnUnit(int id);
  void OnDefault();

  PAGEENV& env_;
};
