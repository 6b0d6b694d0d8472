// The settings the previews are drawn for in the golden test and docs/views:
// each row a name and the change it makes to the model's default record.
#pragma once

#include <span>

#include "common/oemdev/oemdev.h"

inline constexpr int kPaperViewWidth = 210;  // the preview control of the document pages
inline constexpr int kPaperViewHeight = 220;
inline constexpr int kSummaryWidth = 215;  // the Summary panel
inline constexpr int kSummaryHeight = 120;
// The three preview buttons of the colour-adjust view's brightness, contrast
// and chroma, side by side.
inline constexpr int kColAdjPreviewSize = 56;

struct VIEWSETTING {
  const wchar_t* name;
  void (*apply)(OEMDEV& oem);
};

std::span<const VIEWSETTING> PaperViewSettings();
std::span<const VIEWSETTING> SummarySettings();
std::span<const VIEWSETTING> QualitySettings();
// The colour-adjust previews draw the adjustments of the all-objects set.
std::span<const VIEWSETTING> ColourAdjustSettings();
