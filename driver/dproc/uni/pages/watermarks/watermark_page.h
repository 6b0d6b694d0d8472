// The Watermarks/Forms page (template 190, and the full template 104): the
// watermark switch and the list of the session's watermarks in display
// order, the watermark dialog, the resolution fit check and Default, written
// against PAGEENV; the overlay group's steps are its own
// (pages/overlays/overlay_group.h), called from the page's.
#pragma once

#include <memory>

#include "common/oemdev/oemdev_records.h"
#include "dproc/uni/marks/watermark/wmorder.h"
#include "dproc/uni/pages/protocol/doc_page.h"
#include "dproc/uni/pages/watermarks/stamp_group.h"

inline constexpr int kWatermarkPageId = 104;
inline constexpr int kWatermarkDialog = 111;

std::unique_ptr<DocPage> MakeWatermarkPage(PAGEENV& env);
const DWORD* WatermarkPageHelpIds();

// The watermark of a list position: the record of the row's list that the
// row names; null outside the order or when the row names none.
const WMKINFO* WatermarkAtPosition(const SESSIONWORK* work, int position);

class WatermarkPage final : public DocPage {
 public:
  explicit WatermarkPage(PAGEENV& env) : env_(env), stamps_(env) {}

  void Init() override;
  void BeforeRules() override { stamps_.ReadDevice(); }
  void Refresh() override;
  int Validate() override { return 0; }
  void Apply() override {}
  INT_PTR Command(WORD code, WORD id, bool* keepFocus) override;

  void UpdateStates();

 private:
  void FillWatermarkList();
  void SelectListPosition();
  void TakeSelection();
  bool FitCheck();
  void AfterDialog();
  void ReportChanged();
  INT_PTR OnWatermarkCheck();
  INT_PTR OnWatermarkChosen();
  INT_PTR OnEdit();
  INT_PTR OnDefault();

  PAGEENV& env_;
  StampGroup stamps_;
};
