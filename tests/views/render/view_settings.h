// The settings the previews are drawn for in the golden test and docs/views:
// each row a name and the change it makes to the model's default record.
#pragma once

#include <span>

#include "common/oemdev/oemdev.h"

inline constexpr int kPaperViewWidth = 210;  // the preview control of the document pages
inline constexpr int kPaperViewHeight = 220;
inline constexpr int kSummaryWidth = 215;  // the Summary panel
inline constexpr int kSummaryHeight = 120;

struct VIEWSETTING {
  const wchar_t* name;
  void (*apply)(OEMDEV& oem);
};

std::span<const VIEWSETTING> PaperViewSettings();
std::span<const VIEWSETTING> SummarySettings();
std::span<const VIEWSETTING> QualitySettings();
