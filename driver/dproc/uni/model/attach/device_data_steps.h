// The ordered table of the device data load: one row per area, each naming
// the area's own load step (reading ZEPLOR_D.XQF into its tables) and free
// step. A page, dialog or subsystem adds its row to the table
// (registry/device_data_steps.cpp) and touches nothing else of the attach.
// A row marked for first use is left out of the attach: its area's accessor
// calls LoadDeviceDataOnFirstUse() (ui_library.h), which runs every such row
// once per attach, in table order, from one opening of the file.
#pragma once

#include <cstddef>

#include "common/xqf/xqf_reader.h"

struct DEVDESC;

// What a load step reads from: the open data file and the description built
// from it (both valid for the length of the step).
struct DEVICEDATAREAD {
  XQFHANDLE* file;
  DEVDESC* desc;
};

struct DEVICEDATASTEP {
  const char* area;                       // the folder that owns the step
  void (*load)(const DEVICEDATAREAD& data);   // runs only when the file and the description are there
  void (*free)();                         // null, or safe to run whether or not the load ran; the
                                          // detach runs it when the attach (or, for a step on first
                                          // use, the first use) read the file
  bool onFirstUse = false;                // true: run by the first use, not by the attach
};

// The steps in load order; frees run in the reverse order.
extern const DEVICEDATASTEP kDeviceDataSteps[];
extern const size_t kDeviceDataStepCount;
