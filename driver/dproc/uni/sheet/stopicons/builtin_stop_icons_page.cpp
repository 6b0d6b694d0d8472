// The facts of the built-in stop icons as a page shows them.

#include "dproc/uni/model/attach/ui_library.h"
#include "common/contracts/dproc_funcs.h"
#include "common/devdesc/devdesc.h"
#include "common/facts/system_facts.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/settings/custom_paper.h"
#include "common/settings/sheet_rules.h"
#include "common/devoption/devoption_list.h"
#include "dproc/uni/sheet/hints/item_reasons.h"
#include "dproc/uni/sheet/pagerows/page_rows.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"
#include "dproc/uni/sheet/stopicons/builtin_stop_icons.h"
#include "dproc/uni/sheet/stopicons/stop_icon_rules.h"
#include "dproc/uni/sheet/stopicons/pass_facts.h"
#include "dproc/uni/sheet/controls/list_selections.h"
#include "dproc/uni/sheet/controls/page_controls.h"

namespace {

// `ctx` is the PageControls object whose address SetBuiltinStopIcons stores with its const
// removed, so the cast must name that same type and put the const back.
bool HasControl(void* ctx, int id) { return static_cast<const PageControls*>(ctx)->Find(id) != nullptr; }

}  // namespace

void SetBuiltinStopIcons(HWND page, const PageControls& controls) {
  PAGECONTEXT* context = GetDlgContext(page);
  STOPICONFACTS f;
  const PASSFACTS& pass = CurrentPassFacts();
  // An empty session counts as stand-alone: that rules out BookletInSheet and is one of the
  // conditions EmfSpoolOnOldConnection needs.
  f.standAlone = IsEmptySession(context) != FALSE;
  f.factsCollected = pass.collected;
  f.nt6OrLater = pass.nt6OrLater;
  f.printerConnection = pass.printerConnection;
  f.adminAccess = pass.adminAccess;
  f.excelHost = IsExcelProcess() != FALSE;
  f.dlManagerInstalled = IsInstalledDLManager() != 0;
  const DEVDESC& desc = UiDevDesc();
  f.paperSourceTraySetting = desc.sw(DevSwitch::PaperSourceTraySetting) != 0;
  f.bookletPrint = desc.sw(DevSwitch::BookletPrint) != 0;
  f.bcoverPrint = desc.sw(DevSwitch::BCoverPrint) != 0;
  f.ohpPrint = desc.sw(DevSwitch::OHPPrint) != 0;
  f.ohpInterleave = desc.sw(DevSwitch::OHP_Interleave) != 0;
  f.separatePagePrint = desc.sw(DevSwitch::SeparatePagePrint) != 0;
  f.emfSpoolFeature = desc.sw(DevSwitch::EMFSpool) != 0;
  f.twoColor = desc.sw(DevSwitch::TwoColor) != 0;
  f.overlayFeature = desc.sw(DevSwitch::Overlay) != 0;
  f.softOverlay = desc.sw(DevSwitch::Overlay_DlgType) != 0;
  OEMDEV* dev = GetCurOEMDev(context);
  // Without current settings the fields below keep the defaults of STOPICONFACTS, such as one copy
  // and no covers, and the clearing of bOHP at the end is skipped as well.
  if (dev != nullptr) {
    f.inTray = dev->nDefaultSource;
    f.doubleSides = dev->nDuplex;
    f.frontCover = dev->bFrontCover != 0;
    f.backCover = dev->bBackCover != 0;
    f.collate = dev->bCollate != 0;
    f.copies = dev->nCopies;
    f.bindShiftSame = dev->bBindingSame != 0;
    f.colorSetting = dev->nColorMatch;
    f.selectColor = dev->nColorMode;
    f.colAdjObject = dev->ColorAdjustMFP.nMatchSettings;
    f.colAdjEachObject = dev->ColorAdjustMFP.nMatchType;
    f.watermarkOn = dev->bWmk != 0;
    f.separatePageOn = dev->CoverPrinter.bSeparator != 0;
    const int16_t media = GetTrayMediaType(desc, dev->nDefaultSource, *dev);
    // The default PASSFACTS holds an empty set, which no media would match, so without collected
    // facts the values are built here from the model's media rows.
    f.trayMediaIsOhp = (pass.collected ? pass.ohpMediaValues : OhpMediaValues(desc)).contains(media);
  }
  if (const DEVOPTION* option = GetCurDevOption(context)) {
    f.devEmfSpool = option->EMFSpool;
  }
  if (const SESSIONWORK* work = GetSessionWork(context)) {
    f.excelJobCtrl = work->excelJobCtrl;
  }
  // Until SetPassFacts has been called these are the defaults of PASSFACTS: the booklet usable and
  // neither row disabled.
  f.bookletUsable = pass.bookletUsable;
  f.resolutionRowDisabled = pass.resolutionRowDisabled;
  f.ohpInterleaveRowDisabled = pass.ohpInterleaveRowDisabled;

  // The pages' rows add what only they read of their own lists (the preset
  // dialogs count their presets).
  const STOPICONPAGE icons{&HasControl, const_cast<void*>(static_cast<const void*>(&controls))};
  const STOPICONEFFECTS effects = ApplyBuiltinStopIcons(page, context, f, icons);
  // Stored on every call, so the flag tells of the page handled last. `effects` starts with true,
  // so a pass in which no rule forbids interleaving allows it again.
  SetOhpInterleaveAllowed(effects.ohpInterleaveAllowed);
  // Done after all the rules have run, so none of them sees bOHP already cleared by this step.
  if (effects.clearOhpInterleave && dev != nullptr) {
    dev->bOHP = 0;
  }
}
