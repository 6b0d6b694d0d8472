// The Other page (template 187): the spreadsheet job control (shown, changed
// only by Default inside the shell), e-mail notification when the job ends
// with its address, and the Version... button; written against PAGEENV.
#pragma once

#include <memory>

#include "dproc/uni/pages/protocol/doc_page.h"

inline constexpr int kOtherPageId = 187;
inline constexpr int kVersionInfoDialog = 186;

class OtherPage final : public DocPage {
 public:
  // `inShell`: the sheet runs in the shell's process (the Printers folder),
  // where Default also resets the spreadsheet job control.
  OtherPage(PAGEENV& env, bool inShell) : env_(env), inShell_(inShell) {}

  void Init() override;
  void Refresh() override;
  // The address is taken over; notification without an address, or an
  // address that is not one, keeps the page with its message.
  int Validate() override;
  // The spreadsheet job control is kept as the user's value.
  void Apply() override;
  INT_PTR Command(WORD code, WORD id, bool* keepFocus) override;

  void UpdateStates();

 private:
  bool HasEmail() const;
  void ShowAddress();
  INT_PTR OnNotifyCheck();
  INT_PTR OnAddressTyped();
  INT_PTR OnDefault();

  PAGEENV& env_;
  bool inShell_;
};

std::unique_ptr<DocPage> MakeOtherPage(PAGEENV& env);
const DWORD* OtherPageHelpIds();

// Check box 1218 of `window` from the session's notification switch.
LRESULT UpdateEmailNotifyCheck(HWND window, PAGECONTEXT* context);
