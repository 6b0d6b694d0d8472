// Binding the feature table to one session's settings at the start of a
// pass: every row points at the setting its control edits in this session's
// OEMDEV or DEVOPTION, with the width to read and write it by.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "dproc/uni/constraints/feature_table.h"

struct DEVOPTITEM;
struct DEVOPTION;
struct OEMDEV;

using FeatureValueOfKeyword = void* (*)(const char* keyword, OEMDEV* oem, DEVOPTION* opt, int32_t* width);

struct BINDINPUT {
  UIFEATUREDEF* defs;  // renamed with the binding edge
  const DEVDESC* desc;
  const DEVOPTITEM* deviceOptions;
  OEMDEV* oem;           // null in a pass about a device option
  DEVOPTION* devOption;  // may be null
  // The custom-paper list's selected entry, when the page has the list, a
  // control changed and the selection names an entry; else null.
  int32_t* customWidth;
  int32_t* customLength;
  bool autoTrayDialogOpen;         // the automatic tray's Paper Settings dialog is running
  FeatureValueOfKeyword supplied;  // the device library's settings; may be null

  // The description the rules read: the empty one when there is none.
  const DEVDESC& Desc() const { return DevDescOrEmpty(desc); }
};

void BindFeatureValues(FEATURETABLE_RT* table, const BINDINPUT& in);

// Names the binding-edge row for the record's sheet orientation (with the
// "4Bind" feature) or "BindingEdge_MFP"; 0 without a record.
int SelectBindingEdgeRow(UIFEATUREDEF* defs, FEATURETABLE_RT* table, const DEVDESC& desc, const OEMDEV* oem);

// Tray record (0-9) that the media settings of the current input tray bind
// to, or -1 when the tray is automatic, not in the model's list or beyond
// the ten records.
int MediaTrayRecord(const DEVDESC& desc, int16_t inTray);

// The media settings read the record of the input tray (bound to it, or
// copied from it when the tray is chosen): a change of "InTray" changes
// what a rule on one of them sees as much as a change of the feature does.
bool FollowsInputTray(const WCHAR* keyword);

// The first byte of the colour-adjustment set the record's object mode selects.
int ColourAdjustSetBase(const OEMDEV& oem);
// The three sets (all objects, text, photo) share one layout, that of an
// object's set; the all-objects set is three records laid out the same way.
inline constexpr int kColourAdjustSetBases[3] = {
    static_cast<int>(offsetof(OEMDEV, ColorAdjustMFP.MatchAll)),
    static_cast<int>(offsetof(OEMDEV, ColorAdjustMFP.EachText)),
    static_cast<int>(offsetof(OEMDEV, ColorAdjustMFP.EachPhoto))};
inline constexpr int kColourAdjustSetSize = static_cast<int>(sizeof(COLORADJUSTOBJECT));
static_assert(offsetof(COLORADJUSTMFP, BalanceAll) - offsetof(COLORADJUSTMFP, MatchAll) ==
                  offsetof(COLORADJUSTOBJECT, Balance) &&
              offsetof(COLORADJUSTMFP, OthersAll) - offsetof(COLORADJUSTMFP, MatchAll) ==
                  offsetof(COLORADJUSTOBJECT, Others));
