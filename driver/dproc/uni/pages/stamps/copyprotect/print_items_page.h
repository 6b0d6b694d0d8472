// The print items page of the Copy Protect dialog (template 2126): what the
// copy protection prints (stamp string, date and time, serial, distribution
// and job numbers) and the text's size and angle. Written against PAGEENV;
// `dialogType` is the model's copy-protect dialog type (2 hides the
// distribution and job numbers).
#pragma once

#include <windows.h>

#include <string>

#include "common/oemdev/oemdev.h"
#include "dproc/uni/pages/stamps/copyprotect/copy_protect_page.h"

// The date and time formats of `stamp` as the page shows them; empty when a
// format names no row.
std::wstring DateTimeFormatText(const STAMPDATETIME& stamp);

class PrintItemsPage : public CopyProtectPage {
 public:
  using CopyProtectPage::CopyProtectPage;
  void Init();
  // Stores the page's controls; never refuses.
  bool Leave();
  INT_PTR Command(WORD code, WORD id);

 private:
  bool AnyItem() const;
  bool ForceStampWhenEmpty();
  void Fill() override;
  void ShowAll() override;
  void Refresh() override;
  void OnDefault();
  void OnCheck(int id, uint8_t OEMDEV::*field);
};

// The page's angle list draws frames of this picture strip by value.
int AngleFrame(LPARAM value);

const DWORD* PrintItemsHelpIds();
