// The Quality pages: the monochrome page (template 2531) the user-interface
// plug-in shows and the colour page (template 105) for outside callers.
// Colour mode, two colours, colour matching, resolution, pattern, image
// compression and the quality switches; the watermark fit of every
// resolution; the ICM, Color Setting, Color Adjustment and Font Setting
// dialogs; Default. Written against PAGEENV.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "dproc/uni/marks/watermark/resolution_fit.h"
#include "dproc/uni/pages/protocol/doc_page.h"

// Height in pixels of a row of the colour matching list.
inline constexpr int kColorMatchRowHeight = 16;

inline constexpr int kQualityColourPageId = 105;
inline constexpr int kQualityMonoPageId = 2531;
inline constexpr int kIcmSettingDialog = 129;
inline constexpr int kFontSettingDialog = 121;
inline constexpr int kColorAdjustDialog = 197;

// The colour matching rows with a dialog of their own.
inline constexpr int kColorMatchIcm = 7;
inline constexpr int kColorMatchCustom = 8;

// Measures the watermark at each resolution of the model: the seam by which
// tests put a measure of their own in place of the screen's fonts. Empty
// when nothing could be measured.
using ResolutionFitFn = std::function<std::vector<RESOLUTIONFIT>(const RESOLUTIONROW* rows, const WMKINFO& watermark)>;

// Opens the Color Setting dialog over the page; IDOK or IDCANCEL.
using ColourSettingOpener = INT_PTR (*)(PAGEENV& env);

class QualityPage final : public DocPage {
 public:
  QualityPage(PAGEENV& env, bool colour, ResolutionFitFn fit, ColourSettingOpener colourSetting = nullptr)
      : env_(env), colour_(colour), fit_(std::move(fit)), colourSetting_(colourSetting) {}

  void Init() override;
  void Refresh() override;
  int Validate() override;
  void Apply() override {}
  INT_PTR Command(WORD code, WORD id, bool* keepFocus) override;

  void UpdateStates();

 private:
  int PageId() const { return colour_ ? kQualityColourPageId : kQualityMonoPageId; }
  bool Has(DevSwitch s) const;
  bool DocumentSession() const;
  void Hide(int id);
  void ShowControl(int id);
  void FitWatermark();
  void FillLists();
  void SelectControls();
  void ReadColorMatch(bool hostToo);
  void ReadResolution(bool hostToo);
  bool WarnWatermarkFit();
  INT_PTR Change(int id, const std::function<void()>& read, bool invalidate, bool resolution = false);
  INT_PTR OnSetting();
  INT_PTR OnSubDialog(int templateId, bool refresh);
  INT_PTR OnDefault();

  PAGEENV& env_;
  bool colour_;
  ResolutionFitFn fit_;
  ColourSettingOpener colourSetting_;
};

std::unique_ptr<DocPage> MakeMonoQualityPage(PAGEENV& env);
std::unique_ptr<DocPage> MakeColourQualityPage(PAGEENV& env);
const DWORD* MonoQualityHelpIds();
const DWORD* ColourQualityHelpIds();

// Whether resolution row `row` of the model is marked in the session's
// watermark fit (its icon beside it in the resolution list).
bool ResolutionRowMarked(const SESSIONWORK* work, const DEVDESC& desc, const RESOLUTIONROW* row);
