// The printer view's record: what the device library's printer picture shows
// for the page's session.
#pragma once

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"
#include "common/views/prn_view_info.h"

// Fills a record zeroed by the caller; leaves it zero without device options.
void FillPrnViewInfo(bool documentPage, const DEVDESC* desc, const DEVOPTITEM* devOptionList,
                     const DEVOPTION* devOption, const OEMDEV* oem, const VIEWHOLD* hold, PRNVIEWINFO* record);

// The record for a page's session: the library's model and device option
// list, the session's device options, record and held values.
void FillPrnViewInfo(BOOL documentPage, PAGECONTEXT* context, PRNVIEWINFO* record);
