// The print items page of the Copy Protect dialog (template 2126): what the
// copy protection prints (stamp string, date and time, serial, distribution
// and job numbers) and the text's size and angle. Written against PAGEENV;
// `dialogType` is the model's copy-protect dialog type (2 hides the
// distribution and job numbers).
#pragma once

#include <windows.h>

#include <string>

#include "common/oemdev/oemdev.h"
#include "dproc/uni/pages/protocol/page_services.h"

// The date and time formats of `stamp` as the page shows them; empty when a
// format names no row.
std::wstring DateTimeFormatText(const STAMPDATETIME& stamp);

class PrintItemsPage {
 public:
  PrintItemsPage(PAGEENV& env, int dialogType) : env_(env), type_(dialogType) {}
  void Init();
  void Enter();
  // Stores the page's controls; never refuses.
  bool Leave();
  INT_PTR Command(WORD code, WORD id);

 private:
  bool AnyItem() const;
  bool ForceStampWhenEmpty();
  void Fill();
  void ShowAll();
  void Refresh();
  void OnDefault();
  void OnCheck(int id, uint8_t OEMDEV::*field);

  PAGEENV& env_;
  int type_;
};

// The page's angle list draws frames of this picture strip by value.
int AngleFrame(LPARAM value);

const DWORD* PrintItemsHelpIds();
