// The distribution number dialog (template 183): the first number a job
// prints and whether it is printed with eight digits or with the digits it
// needs, with a preview. The copy-protect print items page and the header
// and footer dialog open it, each for its own pair of fields, named by the
// session's distribution-number caller mark the opener sets. Written
// against PAGEENV.
#pragma once

#include <windows.h>

#include <cstdint>

#include "dproc/uni/pages/protocol/page_services.h"

inline constexpr int kDistributionNumberDialogId = 183;
// The session's caller mark of the copy-protect page; any other value means
// the header and footer dialog.
inline constexpr int32_t kDistributionForCopyProtect = 1;

class DistributionNumberDialog {
 public:
  explicit DistributionNumberDialog(PAGEENV& env) : env_(env) {}
  void Init();
  // The number typed, the digit form chosen and Default; 1 when handled.
  INT_PTR Command(WORD code, WORD id);
  bool Ok();

 private:
  bool ForCopyProtect() const;
  int32_t& Number() const;
  bool DigitsAsNeeded() const;
  void SetDigitsAsNeeded(bool asNeeded);
  void ShowNumber();
  void Refresh();

  PAGEENV& env_;
};

INT_PTR CALLBACK DistributionNumberDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
