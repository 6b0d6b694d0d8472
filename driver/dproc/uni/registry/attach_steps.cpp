// The areas' put-back and detach steps in their order. A later attach of the
// same image runs the put-back steps after the library's own handle and
// locks are set up and before the device data load; the detach runs the
// detach steps in reverse before the resource and device libraries are freed
// (the previews' bitmaps come from the image library).
#include "dproc/uni/model/attach/attach_steps.h"

#include <iterator>

#include "dproc/uni/constraints/constraints_attach.h"
#include "dproc/uni/constraints/win32/return_pass.h"
#include "dproc/uni/constraints/win32/win32_platform.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/model/attach/version_texts.h"
#include "dproc/uni/model/pagetables/page_limits.h"
#include "dproc/uni/presets/store/kept_builtin_preset.h"
#include "dproc/uni/sheet/actctx/library_activation.h"
#include "dproc/uni/sheet/hints/hint_table.h"
#include "dproc/uni/sheet/hints/item_reasons.h"
#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/sheet/views/drawn_pictures.h"
#include "dproc/uni/sheet/views/view_bitmaps.h"

const ATTACHSTEP kAttachSteps[] = {
    {"sheet/actctx: the library's activation context", nullptr, &FreeLibraryActivationContext},
    {"model/attach: version texts", &ResetVersionTexts, nullptr},
    {"model/pagetables: page limits", &ResetPageLimits, nullptr},
    {"marks/watermark: watermark tables", &ResetWatermarkTables, nullptr},
    {"marks/stamps: copy protection lists", &ResetCopyProtectLists, nullptr},
    {"presets/store: the kept built-in preset", nullptr, &ForgetKeptBuiltinPreset},
    {"sheet/views: the bitmaps of the previews and masked pictures", nullptr, &FreeViewBitmaps},
    {"sheet/views: the panels' kept pictures", nullptr, &FreeDrawnPictures},
    {"sheet/hints: item reasons", nullptr, &FreeItemReasons},
    {"constraints/win32: the pages' last whole-page passes", nullptr, &ForgetPagePasses},
    {"sheet/hints: stop icon tips", nullptr, &DestroyStopIconToolWnds},
    {"sheet/hints: hint buffers (made on first use)", nullptr, &FreeHintTable},
    {"constraints: feature binding, rule tables, feature model", &ClearFeatureBindingState,
     [] {
       FreeConstraintTables();
       ForgetPassFacts();
       FreeFeatureModel();
     }},
};

const size_t kAttachStepCount = std::size(kAttachSteps);

bool (*const kConstraintHeaderSource)(const char** key, const char** value) = &GetConstraintHeader;
