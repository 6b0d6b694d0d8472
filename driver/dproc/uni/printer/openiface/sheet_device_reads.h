// The open interface's answers to the sheet's questions to the device
// (sheet/devicereads/device_reads.h), which its row hands to the sheet.
#pragma once

#include "dproc/uni/sheet/devicereads/device_reads.h"

extern const DEVICEREADS kSheetDeviceReads;
