// The Finish page (template 110): stapling and hole punching with their
// positions, the output tray and the output order, written against PAGEENV.
#pragma once

#include <memory>

#include "dproc/uni/pages/protocol/doc_page.h"

inline constexpr int kFinishPageId = 110;

class FinishPage final : public DocPage {
 public:
  explicit FinishPage(PAGEENV& env) : env_(env) {}

  void Init() override;
  void Refresh() override;
  int Validate() override;
  void Apply() override {}
  INT_PTR Command(WORD code, WORD id, bool* keepFocus) override;

  void UpdateStates();

 private:
  void SetControls();
  INT_PTR OnCheck(int id);
  INT_PTR OnCombo(int id);
  INT_PTR OnDefault();

  PAGEENV& env_;
};

std::unique_ptr<DocPage> MakeFinishPage(PAGEENV& env);
const DWORD* FinishPageHelpIds();
