/*
 * Constant data alone: the row points at kSheetDeviceReads and copies nothing.
 */
#include "dproc/uni/printer/openiface/openiface_page_row.h"

#include "dproc/uni/printer/openiface/sheet_device_reads.h"

const PAGEROW kOpenIfacePageRow = {
    .area = "printer/openiface",
    .deviceReads = &kSheetDeviceReads,
};
