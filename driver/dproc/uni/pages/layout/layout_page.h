// The Layout page (template 101): pages per sheet with their order (the
// Style Setting dialog), the combination of two pages, rotation by 180
// degrees, skipping blank pages, chapters, one- or two-sided printing and
// booklets, adhesive binding, the binding edge and margin, the image shift
// and the print position, written against PAGEENV.
#pragma once

#include <memory>

#include "dproc/uni/pages/protocol/doc_page.h"

inline constexpr int kLayoutPageId = 101;
inline constexpr int kStyleSettingDialog = 116;
inline constexpr int kBindingMarginDialog = 117;
inline constexpr int kBookletSettingDialog = 134;
inline constexpr int kImageShiftDialog = 135;
inline constexpr int kPrintPositionDialog = 163;

class LayoutPage final : public DocPage {
 public:
  explicit LayoutPage(PAGEENV& env) : env_(env) {}

  void Init() override;
  void Refresh() override;
  int Validate() override;
  void Apply() override {}
  INT_PTR Command(WORD code, WORD id, bool* keepFocus) override;

  // The enable pass after every change and on refresh.
  void UpdateStates();
  // The N-up details the renderer reads, derived when the page is left.
  void DeriveNupDetails();

 private:
  void FillLists();
  void FillCombination();
  void FillBindingEdge();
  void SetControls();
  void RecalcZoom();
  void SyncHostNup();
  void SyncHostDuplex();
  bool DriverBooklet() const;
  // The settings that follow the sheet's orientation after a change of the
  // N-up, double-sided or combination choice.
  void AfterSheetChange(bool bindingEdge, bool booklet);
  INT_PTR OnCheck(int id);
  INT_PTR OnNupCheck();
  INT_PTR OnNup();
  INT_PTR OnCombination();
  INT_PTR OnDuplex();
  INT_PTR OnBindingEdge();
  INT_PTR OnAdhesiveBind();
  INT_PTR OnChapterText();
  INT_PTR OnSubDialog(int button);
  INT_PTR OnDefault();
  bool ValidateChapter();

  PAGEENV& env_;
};

std::unique_ptr<DocPage> MakeLayoutPage(PAGEENV& env);
// Disables the page's permission list when the sheet has no document
// permission (after any notification of the page's own controls).
void WithholdLayoutControls(DlgView& view, PAGECONTEXT* context);
const DWORD* LayoutPageHelpIds();

// 0 when the "Booklet" row of the double-sided rows is marked unavailable by
// the rules on the sheet of session `work`, else 1.
int IsBookletAvailable(const SESSIONWORK* work);
// 0 when any poster row ("2x2", "3x3", "4x4") is marked unavailable there.
int IsMultiNupAvailable(const SESSIONWORK* work);
