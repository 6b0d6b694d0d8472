// The User Defined Paper dialog (template 151): the width and length of the
// user defined original or output size (the side the Basic page set in the
// session's work area) in millimetres or inches.
#pragma once

#include "dproc/uni/pages/paper/user_paper_values.h"
#include "dproc/uni/pages/protocol/page_services.h"

class UserPaperDialog {
 public:
  explicit UserPaperDialog(PAGEENV& env);
  void Init();
  // A unit radio clicked: the sizes kept, the unit through the rules.
  void OnUnit(int id);
  void OnDefault();
  // OK: only the side's unit and sizes change; false keeps the dialog open
  // (a size out of range, or wider than long where the model forbids it).
  bool Ok();

 private:
  PAPERUNIT Unit() const;
  void ShowLimits();
  void ShowSizes();
  bool Store(int edit, bool clamp);
  uint8_t& UnitByte();
  OEMSIZE16 Mm() const;
  OEMSIZE32 In() const;
  void SetSize(bool width, PAPERDIM dim);

  PAGEENV& env_;
  bool output_;
};
