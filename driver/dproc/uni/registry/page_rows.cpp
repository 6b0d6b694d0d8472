// The rows by which the pages and dialogs register with the sheet
// (sheet/pagerows/page_rows.h), one per page or dialog area.
#include "dproc/uni/sheet/pagerows/page_rows.h"

#include <iterator>

#include "dproc/uni/marks/stamps/stamps_page_row.h"
#include "dproc/uni/marks/watermark/watermark_page_row.h"
#include "dproc/uni/pages/finishing/cover_page_row.h"
#include "dproc/uni/pages/finishing/finish_page_row.h"
#include "dproc/uni/pages/hostpush/host_push_page_row.h"
#include "dproc/uni/pages/layout/layout_page_row.h"
#include "dproc/uni/pages/other/other_page_row.h"
#include "dproc/uni/pages/paper/paper_page_row.h"
#include "dproc/uni/presets/bar/bar_page_row.h"
#include "dproc/uni/presets/dialogs/preset_page_row.h"
#include "dproc/uni/printer/auth/auth_page_row.h"
#include "dproc/uni/printer/config/printer_page_row.h"
#include "dproc/uni/printer/openiface/openiface_page_row.h"
#include "dproc/uni/quality/profiles/profile_page_row.h"
#include "dproc/uni/quality/quality_page_row.h"
#include "dproc/uni/registry/sub_dialogs.h"

// Holds addresses rather than copies, so each area keeps the single instance of its row and this
// file needs only the declarations in the headers above. Every entry is the address of an object,
// so none of them is null.
const PAGEROW* const kPageRows[] = {
    &kPaperPageRow,     &kLayoutPageRow, &kCoverPageRow,   &kWatermarkPageRow, &kStampsPageRow, &kQualityPageRow,
    &kPrinterPageRow,   &kPresetPageRow, &kProfilePageRow, &kPresetBarRow,     &kAuthPageRow,   &kHostPushPageRow,
    &kOpenIfacePageRow, &kFinishPageRow, &kOtherPageRow,   &kSubDialogRow,
};

// Taken from the array itself, so adding or removing an entry keeps the count in step; the 16 rows
// above give 16. std::size needs the array's bound, which the definition above supplies.
const size_t kPageRowCount = std::size(kPageRows);
