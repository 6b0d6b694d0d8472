// The copy-protect string dialog (template 198) that the model's dialog
// type 3 opens instead of the tabs: the stamp string and the background
// pattern. It shows the string list as the last load from the device left
// it. Written against PAGEENV.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

class CopyProtectStringDialog {
 public:
  explicit CopyProtectStringDialog(PAGEENV& env) : env_(env) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  bool Ok();

 private:
  void Withhold();

  PAGEENV& env_;
};

INT_PTR CALLBACK CopyProtectStringDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
