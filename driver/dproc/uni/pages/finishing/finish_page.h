// The Finish page (template 110): stapling and hole punching with their
// positions, folding, centre stapling, centre erase, trimming, divided
// output with its count, the output tray and order, pile and tandem modes,
// perfect binding and tab image shift, and the paper arrangement, written
// against PAGEENV.
#pragma once

#include <memory>

#include "dproc/uni/pages/protocol/doc_page.h"

inline constexpr int kFinishPageId = 110;
inline constexpr int kPerfectBindingDialog = 2308;
inline constexpr int kTabImageShiftDialog = 2322;

class FinishPage final : public DocPage {
 public:
  explicit FinishPage(PAGEENV& env) : env_(env) {}

  void Init() override;
  // The staple and punch positions the binding side ruled out are free again
  // until the rules and the binding side are asked anew.
  void BeforeRules() override;
  void Refresh() override;
  int Validate() override;
  void Apply() override {}
  INT_PTR Command(WORD code, WORD id, bool* keepFocus) override;

  void UpdateStates();

 private:
  void FillLists();
  void SetControls();
  void Mask();
  void ShowDivideCount();
  INT_PTR OnCheck(int id);
  INT_PTR OnCombo(int id);
  INT_PTR OnDivideCount();
  INT_PTR OnDivideCountLeft(bool* keepFocus);
  INT_PTR OnSubDialog(int dialog);
  INT_PTR OnDefault();

  PAGEENV& env_;
};

std::unique_ptr<DocPage> MakeFinishPage(PAGEENV& env);
const DWORD* FinishPageHelpIds();
