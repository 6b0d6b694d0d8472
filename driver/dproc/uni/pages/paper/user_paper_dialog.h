// The User Defined Paper dialog (template 151): the width and length of the
// user defined original or output size (the side the Basic page set in the
// session's work area) in millimetres or inches.
#pragma once

#include "dproc/uni/pages/paper/user_paper_values.h"
#include "dproc/uni/pages/protocol/page_services.h"

// The help topics of the dialog's controls and of its Help button.
const DWORD* UserPaperHelpIds();
inline constexpr DWORD kUserPaperHelpTopic = 1190;

class UserPaperDialog {
 public:
  explicit UserPaperDialog(PAGEENV& env);
  void Init();
  // A unit radio clicked: the sizes kept, the unit through the rules.
  void OnUnit(int id);
  void OnDefault();
  // A width or length typed: the text cut back to what a dimension holds,
  // then stored when it is in range.
  void OnTyped(int edit);
  // A spin arrow of the width (1338) or length (1339): the value moved by
  // `delta` steps of the unit shown, held to the range, and stored.
  void OnSpin(int spin, int delta);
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
