// The common display table of the pages and dialogs.
#include "common/disptables/disp_str_table.h"

// The last row needs both its zero first id, which stops the lookups by key, and its empty key,
// which stops ReadDispStrSection. Rows without a control carry kDispCodeOnly, as 0 would end the
// table early.
DISPSTRTBL g_DispProperty0[17] = {
    {{1130}, L"", "ViewPrinter"},
    {{1130}, L"", "ViewPaper"},
    {{1130}, L"", "ViewCover"},
    {{1130}, L"", "ViewOverlay"},
    {{1130}, L"", "ViewWatermark"},
    {{1130}, L"", "ViewQuality"},
    {{1201}, L"", "PrinterInfoBT"},
    {{1131}, L"", "EasySet"},
    {{kDispCodeOnly}, L"", "EasySetDefaults"},
    {{kDispCodeOnly}, L"", "EasySetUntitled"},
    {{1133}, L"", "SaveEasySet"},
    {{1134}, L"", "EditEasySet"},
    {{1}, L"", "OK"},
    {{2}, L"", "Cancel"},
    {{1032}, L"", "Default"},
    {{9}, L"", "Help"},
    {{0}, L"", ""},
};
