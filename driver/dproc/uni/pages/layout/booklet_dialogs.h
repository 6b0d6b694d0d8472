// The Booklet Setting dialog (template 134: the opening direction of the
// paper's orientation and the border line) and the Print Position Setting
// dialog (template 163: top edge, centre or back edge), written against
// PAGEENV.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

class BookletSettingDialog {
 public:
  explicit BookletSettingDialog(PAGEENV& env) : env_(env) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  // OK without a direction keeps the dialog open.
  bool Ok();

 private:
  void Select();
  PAGEENV& env_;
};

class PrintPositionDialog {
 public:
  explicit PrintPositionDialog(PAGEENV& env) : env_(env) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  bool Ok();

 private:
  void SetRadios();
  // The first ticked radio's position; -1 when none is ticked.
  int Ticked() const;
  PAGEENV& env_;
};
