// The attach's results read from the core library's state.
#include "attach_view.h"

#include <cstring>

#include "common/features/colour_lists.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/attach/version_texts.h"
#include "common/cipher/encrypt_setting.h"
#include "common/devaccess/dxlk_messages.h"
#include "common/devoption/devoption_list.h"
#include "common/devoption/library_defaults.h"
#include "common/facts/vendor_word.h"
#include "common/features/option_tables.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/pages/layout/layout_tables.h"
#include "dproc/uni/pages/perpage/per_page_list_names.h"
#include "dproc/uni/printer/config/printer_option_tables.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"

// Gathers what the attach left in the library's state into one flat record, so tests can check it
// without reaching into each table themselves. The record is a function static: every call refills
// it and returns the same address, so a caller comparing two moments must copy the values before
// calling again. Pointer fields lead into the live state, while plain values such as the paper
// sizes and the encryption mode are copied as they stand at the call. CoreAttach::view() asks for
// it only while its library file is mapped.
const UIATTACHVIEW* CoreAttachView() {
  static UIATTACHVIEW view;
  const UILIBRARY& ui = UiLibrary();
  // Clearing comes first, as it would wipe the size and everything else filled in below.
  std::memset(&view, 0, sizeof view);
  view.size = sizeof view;
  view.self = ui.self;
  // The siblings the attach leaves to first use, loaded as a first use does.
  view.imageModule = ImageModule();
  view.dialogModule = DialogModule();
  view.ddproc = &DDProc();
  // Read after DDProc() above: ui is a reference, so a module that call loads shows here.
  view.ddprocModule = ui.ddprocModule;
  view.devDesc = ui.devDesc;
  view.devOptionList = GetLibraryDevOptionList();
  view.messageBlocks = MessageBlocks();
  view.property0 = g_DispProperty0;
  view.colorSetting = g_opt_ColorSetting;
  view.jobRetention = g_opt_JobRetention;
  // The index is the VersionText value itself, so the enum's order must match the slots of
  // versionTexts, from 0 for driver to 5 for constraint.
  for (int i = 0; i < 6; ++i) {
    view.versionTexts[i] = GetVersionText(static_cast<VersionText>(i));
  }
  view.presetDefaultName = ui.presetDefaultName;
  view.presetUntitledName = ui.presetUntitledName;
  view.consumablesUrl = ui.consumables.url;
  view.vendorWord = GetVendorWord();
  view.webShop = ui.consumables.webShop;
  // The length is the record's nine 32-bit values, 36 bytes, so the source must hold at least that
  // many.
  std::memcpy(view.tabPaper, ui.tabPaper.values, sizeof view.tabPaper);
  view.defaultPaper = LibraryDefaults().oemDev.nPaperSize;
  view.tabFontFace = ui.tabPaper.fontFace;
  view.mediaTypeLists = LibraryDefaults().mediaTypes;
  view.encryptionMode = GetEncryptSetting().mode;
  view.nupSecond = g_opt_Nup_op_Second;
  view.nupOrderMany = g_opt_NupOrder_Many;
  view.doubleSidesDisplay = g_opt_DoubleSides_Display;
  view.frontCoverByDevice = g_opt_FrontCover_op_PJL;
  view.finishingLimits = &g_FinishingLimits;
  view.shiftLimits = &g_ShiftLimits;
  view.defaultWatermarks = g_DefaultWatermarks;
  view.newWatermarkTemplate = &g_NewWatermarkTemplate;
  view.watermarkFonts = &g_WatermarkFonts;
  view.overlayTexts = &g_OverlayTexts;
  view.copyProtectStrings = g_CopyProtectStringList;
  view.copyProtectStringsWork = g_CopyProtectStringWork;
  view.copyProtectPatterns = g_CopyProtectPatternList;
  view.textRGBProfShort = g_opt_Text_RGBProf_Short;
  view.dateFormat = g_opt_DateFormat;
  view.pageNumPosition = g_opt_DPE_PageNumPosition;
  view.perPageListNames = g_opt_PerPageListNames;
  view.orbisline = g_opt_Orbisline;
  view.headerFooterDevSettingsWork = g_opt_HFE_SelectDevSetting_Work;
  view.deviceMessageCaption = GetDXLKMessageText(kDxlkMsgCaption);
  view.openInterfaceModule = OpenInterfaceModule();
  view.dxlk = &ui.dxlk;
  return &view;
}
