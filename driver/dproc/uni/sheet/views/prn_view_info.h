// The printer view's record: what the device library's printer picture shows
// for the page's session.
#pragma once

#include <cstddef>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"
#include "common/contracts/ddproc_records.h"

inline constexpr int kPrnViewOutputSlots = 12;
// The nOutBin value each output-tray slot stands for, in slot order.
inline constexpr int16_t kPrnViewOutputBins[kPrnViewOutputSlots] = {258, 271, 272, 274, 276, 273,
                                                                    275, 277, 278, 279, 280, 281};
static_assert(sizeof(PRNVIEWINFO::outTrayFlags) == sizeof(int32_t) * kPrnViewOutputSlots);
// The places this side fills, beyond those the record's declaration checks.
static_assert(offsetof(PRNVIEWINFO, centreStaple) == 97);
static_assert(offsetof(PRNVIEWINFO, reserved101) == 101 && offsetof(PRNVIEWINFO, reserved105) == 105);
static_assert(offsetof(PRNVIEWINFO, fold3) == 109);

// Fills a record zeroed by the caller; leaves it zero without device options.
void FillPrnViewInfo(bool documentPage, const DEVDESC& desc, const DEVOPTITEM* devOptionList,
                     const DEVOPTION* devOption, const OEMDEV* oem, const VIEWHOLD* hold, PRNVIEWINFO* record);

// The record for a page's session: the library's model and device option
// list, the session's device options, record and held values.
void FillPrnViewInfo(BOOL documentPage, PAGECONTEXT* context, PRNVIEWINFO* record);
