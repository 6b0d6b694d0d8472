// The device data load's steps in their order. Steps read separate sections
// into separate tables; the only orders that matter are kept here: the
// version section first, the defaults before the pages' tables.
#include "dproc/uni/model/attach/device_data_steps.h"
#include "common/devdesc/devdesc.h"

#include <iterator>

#include "dproc/uni/constraints/constraints_attach.h"
#include "dproc/uni/marks/stamps/stamp_number_texts.h"
#include "dproc/uni/marks/stamps/stamps_load.h"
#include "dproc/uni/marks/watermark/watermark_load.h"
#include "dproc/uni/model/attach/library_values_load.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/attach/version_texts.h"
#include "dproc/uni/model/settings/model_defaults_load.h"
#include "dproc/uni/pages/coladjust/coladjust_texts.h"
#include "dproc/uni/pages/cover/cover_texts.h"
#include "dproc/uni/pages/finishing/finishing_load.h"
#include "dproc/uni/pages/layout/layout_load.h"
#include "dproc/uni/pages/other/other_texts.h"
#include "dproc/uni/pages/other/version_texts_view.h"
#include "dproc/uni/pages/paper/paper_disp_tables.h"
#include "dproc/uni/pages/paper/paper_load.h"
#include "dproc/uni/presets/detail/show_setting_texts.h"
#include "dproc/uni/presets/dialogs/preset_disp_tables.h"
#include "dproc/uni/presets/exchange/sprinst_errors.h"
#include "dproc/uni/printer/auth/auth_disp_tables.h"
#include "dproc/uni/printer/config/printer_pages_load.h"
#include "dproc/uni/printer/custompaper/custom_paper_texts.h"
#include "dproc/uni/printer/initialize/initialize_texts.h"
#include "dproc/uni/printer/middleserver/middle_server_load.h"
#include "dproc/uni/printer/openiface/device_messages_load.h"
#include "dproc/uni/printer/usersetting/user_setting_texts.h"
#include "dproc/uni/quality/quality_load.h"
#include "dproc/uni/quality/profiles/profile_texts.h"
#include "dproc/uni/pages/quality/quality_texts.h"
#include "dproc/uni/sheet/fields/edit_fields_load.h"
#include "dproc/uni/sheet/prologue/prologue_load.h"

// Each row gives a step's name, its load function and, where the load leaves something to release,
// the matching free function; null means there is nothing to free. A loader that takes the whole
// DEVICEDATAREAD is named directly, while one that takes only the file, or nothing, is wrapped in
// a lambda. These lambdas capture nothing, which lets them stand as plain function pointers. The
// trailing true is set on two rows only, the message blocks and the preset detail captions, and
// has to move with them. A new step that allocates needs its free function in the same row.
const DEVICEDATASTEP kDeviceDataSteps[] = {
    {"model/attach: version texts", &LoadVersionTexts, nullptr},
    {"sheet/fields: edit field definitions", &LoadEditFields, &FreeEditFields},
    {"model/settings: factory settings and device options", &LoadModelDefaults, &FreeModelDefaults},
    {"constraints: the binding-edge feature row for the model",
     [](const DEVICEDATAREAD&) { PointBindingEdgeFeature(); }, nullptr},
    {"sheet/prologue: common page texts and preset names", &LoadCommonTexts, nullptr},
    {"pages/paper", &LoadPaperPageData, nullptr},
    {"pages/layout", &LoadLayoutPageData, nullptr},
    {"pages/finishing: finishing, covers, per-page lists", &LoadFinishingPageData, nullptr},
    {"pages/cover: Cover Page texts", [](const DEVICEDATAREAD& data) { LoadCoverTexts(data.file); }, nullptr},
    {"pages/other: Other page texts", [](const DEVICEDATAREAD& data) { LoadOtherPageTexts(data.file); }, nullptr},
    {"pages/other: version texts of the Version page and dialog",
     [](const DEVICEDATAREAD& data) { LoadVersionViewTexts(data.file); }, nullptr},
    {"marks/watermark: overlays and watermarks", &LoadWatermarkPageData, nullptr},
    {"marks/stamps: header, footer, numbering, copy protection", &LoadStampsData, nullptr},
    {"marks/stamps: copy-protect, distribution number and numbering dialog texts", &LoadStampNumberTexts, nullptr},
    {"quality: colour and quality lists", &LoadQualityPageData, nullptr},
    {"quality/profiles: profile management texts",
     [](const DEVICEDATAREAD& data) { LoadProfileManagementTexts(data.file); }, nullptr},
    // The colour adjustment dialog's texts are read only for a model that has
    // the dialog: another keeps their compiled wording.
    {"pages/quality: Quality page texts",
     [](const DEVICEDATAREAD& data) {
       // The step itself runs for every model, and the switch only becomes a yes or no argument: 0
       // passes false and another value passes true. The Quality page's own texts are therefore
       // loaded in both cases, and LoadQualityPageTexts is told whether the dialog's texts are
       // wanted as well.
       LoadQualityPageTexts(data.file, data.desc->sw(DevSwitch::Dlg_ColorAdjust) != 0);
     },
     nullptr},
    {"pages/coladjust: colour-adjust view texts",
     [](const DEVICEDATAREAD& data) {
       // Here the same switch decides about the whole load: with 0 the function is not called and
       // the view's texts stay untouched. Both steps test the switch in the same way, so a change
       // to the condition in one belongs in the other too, or a model could get the dialog's texts
       // without the view's.
       if (data.desc->sw(DevSwitch::Dlg_ColorAdjust) != 0) LoadColAdjViewTexts(data.file);
     },
     nullptr},
    {"printer/config: printer pages", &LoadPrinterPagesData, nullptr},
    {"printer/initialize: Initialize page texts", &LoadInitializeTexts, nullptr},
    {"printer/custompaper: Custom Paper Setting texts", &LoadCustomPaperTexts, nullptr},
    {"printer/middleserver: middle-server dialog texts", &LoadMiddleServerTexts, nullptr},
    {"printer/auth: sign-in dialog texts", &LoadAuthDialogTexts, nullptr},
    {"printer/usersetting: User Setting dialog texts", &LoadUserSettingTexts, nullptr},
    {"presets/dialogs: preset dialog texts", &LoadPresetDialogTexts, nullptr},
    {"pages/paper: Basic page and paper dialog texts", &LoadPaperPageTexts, nullptr},
    {"model/attach: library values", &LoadLibraryValues, nullptr},
    {"model/attach: message blocks", &FillMessageBlocks, nullptr, true},
    {"sheet/prologue: tab tips", &LoadTabTips, nullptr},
    {"presets/exchange: settings file messages", &LoadSettingsFileMessages, &FreeSprinstErrorMessages},
    {"presets/detail: captions of the preset detail view", &LoadEasyShowSetting, &FreeEasyShowSetting, true},
    {"printer/openiface: device access messages and cipher choice", &LoadDeviceAccessMessages,
     &FreeDeviceAccessMessages},
};

// The count is taken from the table, so adding or removing a row needs no number changed by hand.
// The table has no closing row, which means a loop over it must stop at this count. It is worked
// out here because the array's full size is known where its rows are listed.
const size_t kDeviceDataStepCount = std::size(kDeviceDataSteps);
