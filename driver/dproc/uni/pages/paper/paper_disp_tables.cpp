// The Basic page's and its paper dialogs' display texts: row 0 is the
// caption, the other rows name the labels, groups, buttons and check boxes
// that show their text. The Basic page's template has no second paper
// option and no full-bleed box, so their rows are not here.
#include "dproc/uni/pages/paper/paper_disp_tables.h"

#include "common/resid/control_ids.h"
#include "common/resid/dialog_ids.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/model/attach/load_helpers.h"

// An entry holds a control id, a text that starts empty and the key of that text in the model's
// data. The tables are writable because loading fills the texts in place. The header declares them
// without a length, so the closing row with id 0 must stay last.
DISPSTRTBL g_DispProperty1[] = {
    {{IDD_PAGE_BASIC}, L"", "Prop_Basic"},
    {{IDC_BASIC_PAPER_SIZE_LABEL}, L"", "PaperSize"},
    {{IDC_BASIC_OUT_PAPER_SIZE_LABEL}, L"", "OutPaperSize"},
    {{IDC_BASIC_ZOOM_LABEL}, L"", "Zoom"},
    {{IDC_BASIC_ZOOM_AUTO}, L"", "ZoomAuto"},
    {{IDC_BASIC_ZOOM_MANUAL}, L"", "ZoomManual"},
    {{IDC_BASIC_ORIENTATION_LABEL}, L"", "Orientation"},
    {{IDC_BASIC_PORTRAIT}, L"", "Portrait"},
    {{IDC_BASIC_LANDSCAPE}, L"", "Landscape"},
    {{IDC_BASIC_MEDIA_TYPE_LABEL}, L"", "MediaType"},
    {{IDC_BASIC_IN_TRAY_LABEL}, L"", "InTray"},
    {{IDC_BASIC_COPIES_LABEL}, L"", "Copies"},
    {{IDC_BASIC_COLLATE}, L"", "Collate"},
    {{IDC_BASIC_JOB_RETENTION_LABEL}, L"", "JobRetention"},
    {{IDC_BASIC_USER_SETTING}, L"", "UserSetting"},
    {{IDC_BASIC_AUTHENTICATION}, L"", "AuthenticationSetting"},
    {{IDC_BASIC_PAPER_OPTION1}, L"", "PaperOption1"},
    {{IDC_BASIC_JOB_OFFSET}, L"", "JobOffset"},
    {{IDC_BASIC_PAPER_SETTING_AUTO}, L"", "PaperSettingAuto"},
    {{IDC_BASIC_PAPER_SETTING}, L"", "PaperSourceTraySetting"},
    {{0}, L"", ""},
};

// The first row carries the dialog's id, not a control's, since it supplies the caption.
DISPSTRTBL g_DispUserPaper[] = {
    {{IDD_USER_DEFINED_PAPER}, L"", "Dlg_UserPaper"},
    {{IDC_USERPAPER_WIDTH_LABEL}, L"", "UserPaper_Width"},
    {{IDC_USERPAPER_LENGTH_LABEL}, L"", "UserPaper_Length"},
    {{IDC_USERPAPER_UNIT}, L"", "UserPaper_Unit"},
    {{IDC_USERPAPER_MM}, L"", "UserPaper_MM"},
    {{IDC_USERPAPER_INCH}, L"", "UserPaper_Inch"},
    {{0}, L"", ""},
};

// Shares its detail labels' ids and keys with the automatic tray's table below, so a label added
// to both dialogs needs a row in both tables.
DISPSTRTBL g_DispMediaType[] = {
    {{IDD_PAPER_SETTING}, L"", "Dlg_MediaType"},
    {{IDC_PAPERSET_DEVICE_GROUP}, L"", "MediaInfo"},
    {{IDC_PAPERSET_MEDIA_GROUP}, L"", "MediaSettings"},
    {{IDC_PAPERSET_TYPE_LABEL}, L"", "MediaType"},
    {{IDC_PAPERSET_WEIGHT_LABEL}, L"", "MediaWeight"},
    {{IDC_PAPERSET_COLOR_LABEL}, L"", "MediaColor"},
    {{IDC_PAPERSET_HOLE_LABEL}, L"", "MediaPrePunched"},
    {{IDC_PAPERSET_DEVSTATUS_COPY}, L"", "DevStatusCopy"},
    {{0}, L"", ""},
};

// Has no row for the media group or the status copy button, which only the table above names.
DISPSTRTBL g_DispMediaTypeAuto[] = {
    {{IDD_PAPER_SETTING_AUTO_TRAY}, L"", "Dlg_MediaTypeAuto"},
    {{IDC_PAPERSET_DEVICE_GROUP}, L"", "MediaInfo"},
    {{IDC_PAPERSET_TYPE_LABEL}, L"", "MediaType"},
    {{IDC_PAPERSET_WEIGHT_LABEL}, L"", "MediaWeight"},
    {{IDC_PAPERSET_COLOR_LABEL}, L"", "MediaColor"},
    {{IDC_PAPERSET_HOLE_LABEL}, L"", "MediaPrePunched"},
    {{0}, L"", ""},
};

namespace {
// Ties a section name of the model's data to the table it fills. The three dialogs use their
// caption key as the section name too, but the page's section is "Property_1" while its caption
// key is "Prop_Basic".
const DISPTABLESECTION kPaperPageTables[] = {
    {"Property_1", g_DispProperty1},
    {"Dlg_UserPaper", g_DispUserPaper},
    {"Dlg_MediaType", g_DispMediaType},
    {"Dlg_MediaTypeAuto", g_DispMediaTypeAuto},
};
}  // namespace

// Writes into the global tables, so it has to run before a page or dialog takes its texts from
// them.
void LoadPaperPageTexts(const DEVICEDATAREAD& data) { ReadTextSections(data.file, kPaperPageTables); }
