// SettingsWorkRecord: what stands between a settings text and the settings
// themselves. The codec writes a text from it and reads a text into it; the
// caller decides what of it is stored where.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/devoption/devoption.h"
#include "dproc/uni/pages/perpage/inter_sheet_list.h"
#include "common/oemdev/oemdev.h"
#include "dproc/uni/presets/exchange/codec/preset_header.h"
#include "dproc/uni/model/settings/custom_paper.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "dproc/uni/marks/forms/form_path_list.h"
#include "dproc/uni/marks/watermark/wmorder.h"

// Largest lists a settings text may announce: what the stores keep.
inline constexpr uint32_t kMaxOverlayRows = kFormListLimit;
inline constexpr uint32_t kMaxSharedWatermarks = kSessionSharedWatermarks;
inline constexpr uint32_t kMaxPersonalWatermarks = kSessionPersonalWatermarks;
inline constexpr uint32_t kMaxWatermarkOrderRows = kSessionWatermarkOrder;

#pragma pack(push, 1)
// One row of a per-page list as the per-user key stores it (574 bytes).
struct PERPAGEROW {
  WCHAR szPageNumber[33];
  int32_t nPrintType;
  int32_t nPaperSource;
  int16_t nStaple;
  int16_t nHolePunch;
  int32_t fgStapleEnd;
  int32_t fgUseTabPaper;
  WCHAR szTabText[193];
  int32_t nTabPos;
  int32_t nOrient;
  int32_t nPositionV;
  int32_t nPositionH;
  WCHAR szTabFontName[32];
  int32_t nStyle;
  int32_t dwSize;
  int32_t nRealTabPos;
  int32_t nIndex;
  uint8_t reserved568[6];
};

// One overlay form of the list: a form file path (soft overlays), or a form
// held by the printer: its file name, form name and location.
struct OVERLAYROW {
  union {
    WCHAR szPath[520];
    struct {
      char szFname[41];
      char szFormName[64];
      int32_t nLocation;
    } printer;
  };
};
#pragma pack(pop)
static_assert(sizeof(PERPAGEROW) == kInterSheetRowBytes);
static_assert(offsetof(PERPAGEROW, szTabText) == 86 && offsetof(PERPAGEROW, nIndex) == 564);
static_assert(sizeof(OVERLAYROW) == 1040);

struct SettingsWorkRecord {
  EASYSETHEADER header{};
  OEMDEV* oem = nullptr;  // not owned
  std::array<InterSheetPtr, kPerPageLists> perPage;
  bool softOverlays = true;  // the model's overlay kind: form file paths
  std::vector<OVERLAYROW> overlays;
  std::vector<WMKINFO> sharedWatermarks;
  std::vector<WMKINFO> personalWatermarks;
  std::vector<WMORDER> watermarkOrder;
  // The user's colour profiles of the printer: RGB sources, simulations and
  // destinations. No section of a settings text carries them; they are the
  // session's lists, shown beside a preset's colour settings.
  std::array<std::vector<PROFILEENTRY>, 3> profiles;
  DEVOPTION devOption{};
  CUSTOMPAPERDATA customPaper{};
};
