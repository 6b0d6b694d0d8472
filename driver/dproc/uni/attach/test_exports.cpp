// The test-only view of the attach's results.
#include "attach/test_exports.h"

#include <cstring>

#include "attach/ui_library.h"
#include "attach/version_texts.h"
#include "cipher/encrypt_setting.h"
#include "devoption/devoption_list.h"
#include "devoption/library_defaults.h"
#include "facts/vendor_word.h"
#include "features/option_tables.h"

// Collects the library's current state into one static record, which is cleared and refilled on
// each call. The caller gets the same address each time, so it must copy what it wants to compare
// across calls and must not free the record.
extern "C" __declspec(dllexport) const UIATTACHVIEW* WINAPI ZeplorTest_AttachView() {
  static UIATTACHVIEW view;
  const UILIBRARY& ui = UiLibrary();
  std::memset(&view, 0, sizeof view);
  view.size = sizeof view;
  view.self = ui.self;
  view.imageModule = ui.imageModule;
  view.dialogModule = ui.dialogModule;
  view.ddprocModule = ui.ddprocModule;
  view.ddproc = &ui.ddproc;
  view.devDesc = ui.devDesc;
  view.devOptionList = GetLibraryDevOptionList();
  view.messageBlocks = ui.messageBlocks;
  view.property0 = g_DispProperty0;
  view.colorSetting = g_opt_ColorSetting;
  view.jobRetention = g_opt_JobRetention;
  // The index is cast straight to VersionText, so the array follows that enumeration's values 0 to
  // 5.
  for (int i = 0; i < 6; ++i) {
    view.versionTexts[i] = GetVersionText(static_cast<VersionText>(i));
  }
  view.presetDefaultName = ui.presetDefaultName;
  view.presetUntitledName = ui.presetUntitledName;
  view.consumablesUrl = ui.consumables.url;
  view.vendorWord = GetVendorWord();
  view.webShop = ui.consumables.webShop;
  // The length comes from the view, so the source array must be at least that large.
  std::memcpy(view.tabPaper, ui.tabPaper.values, sizeof view.tabPaper);
  view.tabFontFace = ui.tabPaper.fontFace;
  view.mediaTypeLists = LibraryDefaults().mediaTypes;
  view.encryptionMode = GetEncryptSetting().mode;
  return &view;
}
