// The Layout page (template 101): pages per sheet with their order (the
// Style Setting dialog), one- or two-sided printing and booklets, and the
// rotation by 180 degrees, written against PAGEENV.
#pragma once

#include <memory>

#include "dproc/uni/pages/protocol/doc_page.h"

inline constexpr int kLayoutPageId = 101;
inline constexpr int kStyleSettingDialog = 116;

class LayoutPage final : public DocPage {
 public:
  explicit LayoutPage(PAGEENV& env) : env_(env) {}

  void Init() override;
  void Refresh() override;
  int Validate() override;
  void Apply() override {}
  INT_PTR Command(WORD code, WORD id, bool* keepFocus) override;

  void UpdateStates();
  // The N-up details the renderer reads, derived when the page is left.
  void DeriveNupDetails();

 private:
  void FillLists();
  void SetControls();
  INT_PTR OnCheck(int id);
  INT_PTR OnNup();
  INT_PTR OnDuplex();
  INT_PTR OnDefault();

  PAGEENV& env_;
};

std::unique_ptr<DocPage> MakeLayoutPage(PAGEENV& env);
const DWORD* LayoutPageHelpIds();

// The Style Setting dialog's logic: the page orders of the sheet's layout
// class and the border line.
class StyleSettingDialog {
 public:
  explicit StyleSettingDialog(PAGEENV& env) : env_(env) {}
  void Init();
  // OK: the choices into the record; false keeps the dialog open.
  bool Ok();

 private:
  PAGEENV& env_;
};
