// The numbering dialog of the Watermarks/Forms page (template 193): type,
// pages, colour and start number of the running number the device prints.
// The model's switches offer the type and the colour choice; its start
// number range bounds the number. Written against PAGEENV.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

class NumberingDialog {
 public:
  explicit NumberingDialog(PAGEENV& env) : env_(env) {}
  void Init();
  // List choices, the start number's edit and Default; 1 when handled.
  INT_PTR Command(WORD code, WORD id);
  bool Ok();

 private:
  void SelectLists();
  void ShowStartNumber(int value);
  void Refresh();
  void OnDefault();
  void OnStartNumberLeft();

  PAGEENV& env_;
};

const DWORD* NumberingHelpIds();

INT_PTR CALLBACK NumberingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
