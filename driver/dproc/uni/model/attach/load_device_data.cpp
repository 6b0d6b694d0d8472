// The device data load at attach: ZEPLOR_D.XQF is read once, in this order,
// into the description, the default settings and every table of texts,
// options, limits and messages. A missing section leaves its target as
// compiled; a table that a later page or dialog brings is passed as
// kLaterPageTable and is read once that page exists.
#include <cstring>
#include <initializer_list>

#include "dproc/uni/model/attach/colour_lists.h"
#include "dproc/uni/model/attach/later_subsystems.h"
#include "dproc/uni/model/attach/load_helpers.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/attach/version_texts.h"
#include "common/cipher/encrypt_setting.h"
#include "common/devaccess/dxlk_messages.h"
#include "common/devdesc/devdesc.h"
#include "dproc/uni/presets/exchange/sprinst_errors.h"
#include "common/devoption/library_defaults.h"
#include "common/oemdev/default_paper.h"
#include "common/facts/vendor_word.h"
#include "common/features/option_tables.h"
#include "common/features/xqf_items.h"
#include "common/loader/sibling_path.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/pages/layout/layout_tables.h"
#include "dproc/uni/model/pagetables/page_limits.h"
#include "dproc/uni/printer/config/printer_option_tables.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "common/xqf/xqf_walk.h"

namespace {

constexpr int32_t kTabPaperDefaultId = 9;  // A4 tab paper
constexpr int32_t kCountryJapan = 17;
constexpr uint8_t kCopyProtectWithDeviceStrings = 3;  // the dialog type listing the device's registered strings

// "EasySetDefaults" and "EasySetUntitled" of the common table name the presets.
void TakePresetNames(UILIBRARY& ui) {
  for (const DISPSTRTBL* row = g_DispProperty0; row->ids[0] != 0; ++row) {
    if (row->text[0] == L'\0') {
      continue;
    }
    if (XqfNameEquals(row->key, "EasySetDefaults")) {
      CopyTextW(ui.presetDefaultName, ARRAYSIZE(ui.presetDefaultName), row->text);
    } else if (XqfNameEquals(row->key, "EasySetUntitled")) {
      CopyTextW(ui.presetUntitledName, ARRAYSIZE(ui.presetUntitledName), row->text);
    }
  }
}

// The byte at offset 16 of the first "RMart" record switches the web shop.
void ReadWebShopSwitch(XQFHANDLE* file, CONSUMABLESSETTINGS* consumables) {
  XqfItems items;
  uint8_t record[20];
  if (XqfOpenItems(file, "RMart", &items) && XqfReadWhole(file, XqfItemAt(file, items, 0), sizeof record, record)) {
    consumables->webShop = record[16];
  }
}

// The three value sections: consumables address, download manager, vendor word.
void ReadValueSections(XQFHANDLE* file, CONSUMABLESSETTINGS* consumables) {
  XqfFindValueRowValue(file, "ConsumSetting", "URL", consumables->url, sizeof consumables->url);
  XqfFindValueRowValue(file, "DLManagerSetting", "DLFileName", consumables->dlFileName, sizeof consumables->dlFileName);
  char vendor[kSettingTextChars];
  WCHAR wide[kSettingTextChars];
  if (XqfFindValueRowValue(file, "RegistryKeySetting", "VendorName", vendor, sizeof vendor) &&
      MultiByteToWideChar(CP_ACP, 0, vendor, -1, wide, ARRAYSIZE(wide)) > 0) {
    SetVendorWord(wide);
  }
}

// The tab paper of the per-page lists: the default id's row with its sizes.
void SetTabPaperDefaults(const DEVDESC* desc, TABPAPERDEFAULTS* tab) {
  CopyTextW(tab->fontFace, ARRAYSIZE(tab->fontFace), desc->Country == kCountryJapan ? L"ＭＳ Ｐゴシック" : L"Arial");
  for (const TABPAPERROW* row = desc->TabPaperSizeRows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value != kTabPaperDefaultId) {
      continue;
    }
    const bool letter = row->head.value == 1;
    const int32_t values[9] = {row->head.value,  row->width,       row->length,     row->third, 5,
                               letter ? 15 : 34, letter ? 15 : 34, letter ? 5 : 10, 0};
    std::memcpy(tab->values, values, sizeof values);
    return;
  }
}

void ReadPageTexts(XQFHANDLE* file, const DEVDESC* desc) {
  // Common texts and the preset dialogs.
  ReadTexts(file, kDispProperty0Section, g_DispProperty0);
  TakePresetNames(UiLibrary());
  for (const char* section :
       {"Dlg_SaveEasySet", "Dlg_EditEasySet", "Dlg_EasySetOpt", "Dlg_ImportEasySet", "Dlg_ExportEasySet", "Property_1",
        "Dlg_UserPaper", "Dlg_MediaTypeAuto", "Dlg_MediaType", "Dlg_UserSetting", "Dlg_AuthenticationSetting",
        "Dlg_AuthenticationSVSetting", "Dlg_InterimAuthenticSetting"}) {
    ReadTexts(file, section, kLaterPageTable);
  }
  ReadOptionNames(file, "JobRetention", g_opt_JobRetention);
  ReadOptionNames(file, "ServerSetting", g_opt_ServerSetting);

  // Layout page and its dialogs.
  for (const char* section : {"Property_2", "Dlg_SetNupStyle", "Property_2", "Dlg_SetBookletStyle", "Dlg_SetBindShift",
                              "Dlg_SetImgShiftPrn", "Dlg_PrintPosition"}) {
    ReadTexts(file, section, kLaterPageTable);
  }
  LoadNupTables(file);
  LoadLayoutOptionNames(file, desc);
  LoadShiftLimits(file);

  // Finishing, covers and per-page lists.
  ReadTexts(file, "Property_12", kLaterPageTable);
  ReadOptionNames(file, "HolePunch", desc->HolePunchRows);
  ReadOptionNames(file, "Folding", desc->FoldingRows);
  ReadOptionNames(file, "Combination", desc->CombinationRows);
  ReadOptionNames(file, "OutputOrder", desc->OutputOrderRows);
  LoadFinishingLimits(file);
  ReadTexts(file, "Dlg_PerfectBinding", kLaterPageTable);
  ReadOptionNames(file, "PBCoverMode", g_opt_PBCoverMode);
  ReadOptionNames(file, "PBCoverTray", g_opt_PBCoverTray);
  ReadTexts(file, "Dlg_TABImageShift", kLaterPageTable);
  ReadTexts(file, "Property_3", kLaterPageTable);
  ReadOptionNames(file, "FrontCover", g_opt_FrontCover_op);
  ReadOptionNames(file, "FrontCover", g_opt_FrontCover_op_PJL);
  ReadOptionNames(file, "BackCover", g_opt_BackCover_op);
  ReadOptionNames(file, "BackCover", g_opt_BackCover_op_PJL);
  LoadCoverInsertLimits(file);
  ReadOptionNames(file, "SeparatePage", g_opt_SeparatePage_op);
  // No page or dialog of the driver set edits per-page lists (they are only
  // stored, exported and imported), so the list dialogs' texts and tables
  // are not kept; the lists' names are.
  ReadOptionNames(file, "PerPageSetting", g_opt_PerPageListNames);

  // Header and footer, stamps, overlays and watermarks.
  for (const char* section : {"Property_4", "Dlg_HeaderFooter", "Dlg_HeaderFooterEdit"}) {
    ReadTexts(file, section, kLaterPageTable);
  }
  ReadOptionNames(file, "HFE_SelectDevSetting", g_opt_HFE_SelectDevSetting);
  std::memcpy(g_opt_HFE_SelectDevSetting_Work, g_opt_HFE_SelectDevSetting, sizeof g_opt_HFE_SelectDevSetting);
  ReadOptionNames(file, "HFE_PagetoPrint", g_opt_HFE_PagetoPrint);
  ReadOptionNames(file, "HFE_TextColor", g_opt_HFE_TextColor);
  for (const char* section : {"Dlg_NumberingEdit", "Dlg_CopyProtect", "Dlg_CopyProtectEdit", "Dlg_CreateOvlForm",
                              "Dlg_ImportOvlForm", "Dlg_ManageOvlForm", "Dlg_OverlayInfo"}) {
    ReadTexts(file, section, kLaterPageTable);
  }
  LoadOverlayTexts(file);
  ReadOptionNames(file, "Ovl_Pages", g_opt_Ovl_Pages);
  ReadOptionNames(file, "Ovl_Placement", g_opt_Ovl_Placement);
  ReadTexts(file, "Dlg_Watermark", kLaterPageTable);
  LoadWatermarkFonts(file);
  ReadOptionNames(file, "WM_Style", g_opt_WM_Style);
  ReadOptionNames(file, "WM_Color", g_opt_WM_Color);
  ReadOptionNames(file, "WM_Box", g_opt_WM_Box);
  LoadWatermarkTable(file, desc->ColorDevice != 0);
  ReadOptionNames(file, "HF_Type", g_opt_HF_Type);
  ReadOptionNames(file, "HF_PagetoPrint", g_opt_HF_PagetoPrint);
  ReadOptionNames(file, "HF_Color", g_opt_HF_Color);
  ReadOptionNames(file, "HF_DatePagetoPrint", g_opt_HF_DatePagetoPrint);
  ReadOptionNames(file, "HF_PrintPage", g_opt_HF_PrintPage);
  ReadOptionNames(file, "NME_Type", g_opt_NME_Type);
  ReadOptionNames(file, "NME_PagetoPrint", g_opt_NME_PagetoPrint);
  ReadOptionNames(file, "NME_Color", g_opt_NME_Color);
  ReadOptionNames(file, "NME_Density", desc->DensityRows);
  ReadOptionNames(file, "CP_FixedStamp", g_opt_CP_FixedStamp_op);
  ReadOptionNames(file, "CP_RecordStamp", g_opt_CP_RegistStamp_op);
  ReadOptionNames(file, "CP_Date", g_opt_CP_Date);
  ReadOptionNames(file, "CP_Time", g_opt_CP_Time);
  ReadOptionNames(file, "CP_Color", g_opt_CP_Color);
  ReadOptionNames(file, "CP_Pattern", g_opt_CP_Pattern);
  ReadOptionNames(file, "CP_PatternSize", g_opt_CP_PatternSize);
  ReadOptionNames(file, "CP_PatternOverWrite", g_opt_CP_PatternOverWrite);
  ReadOptionNames(file, "CP_Angle", g_opt_CP_Angle);
  ReadOptionNames(file, "DateFormat", g_opt_DateFormat);
  ReadOptionNames(file, "TimeFormat", g_opt_TimeFormat);
  for (const char* section : {"Dlg_DateTimeFormat", "Dlg_DateTimePageEdit", "Dlg_CPE_CP_ColorSetting",
                              "Dlg_CPE_SS_ColorSetting", "Dlg_DistributionNumEdit"}) {
    ReadTexts(file, section, kLaterPageTable);
  }
  ReadOptionNames(file, "DPE_DateTimePagetoPrint", g_opt_DPE_DateTimePagetoPrint);
  ReadOptionNames(file, "DPE_DateTimeColor", g_opt_DPE_DateTimeColor);
  ReadOptionNames(file, "DPE_DateTimePosition", g_opt_DPE_DateTimePosition);
  ReadOptionNames(file, "DPE_PageNumPrintCover", g_opt_DPE_PageNumPrintCover);
  ReadOptionNames(file, "DPE_PageNumColor", g_opt_DPE_PageNumColor);
  ReadOptionNames(file, "DPE_PageNumPosition", g_opt_DPE_PageNumPosition);
  LoadCopyProtectLists(file, desc->sw(DevSwitch::CopyProtect_DlgType) == kCopyProtectWithDeviceStrings);

  // Quality and colour.
  ReadTexts(file, "Property_6", kLaterPageTable);
  if (desc->sw(DevSwitch::Dlg_ColorAdjust) != 0) {
    ReadTexts(file, "Dlg_ColorAdjust", kLaterPageTable);  // six tables of the colour adjustment dialog
    ReadTexts(file, "Dlg_ColorAdjust_T1", kLaterPageTable);
  }
  ReadOptionNames(file, "ColAdj_RGBProf", g_opt_ColAdj_RGBProf);
  ReadOptionNames(file, "ColAdj_DestinationProf", g_opt_ColAdj_DestinationProf);
  ReadOptionNames(file, "ColAdj_SimulationProf", g_opt_ColAdj_SimulationProf);
  ReadOptionNames(file, "ColAdj_Simu_CMYKGray", g_opt_ColAdj_Simu_CMYKGray);
  for (const char* section : {"Dlg_ICM", "Dlg_ColorSetting", "Dlg_ManageProfile", "Dlg_FontSetting"}) {
    ReadTexts(file, section, kLaterPageTable);
  }
  RebuildColourLists(file);
  ReadOptionNames(file, "ColAdj_EachObject", g_opt_ColAdj_EachObject_op);
  ReadOptionNames(file, "ColAdj_ColorMatchType", g_opt_ColAdj_ColorMatchType);
  ReadOptionNames(file, "ColAdj_PureBlack", g_opt_ColAdj_PureBlack);
  ReadOptionNames(file, "ColAdj_Screen", g_opt_ColAdj_Screen);
  ReadOptionNames(file, "ColAdj_Smoothing", g_opt_ColAdj_Smoothing);
  ReadOptionNames(file, "ColAdj_MatchBalance", g_opt_ColAdj_MatchBalance);
  ReadOptionNames(file, "ColAdj_ScreenSmooth", g_opt_ColAdj_ScreenSmooth);
  ReadOptionNames(file, "SelectColor", g_opt_SelectColor);
  ReadOptionNames(file, "TwoColors", g_opt_TwoColors);
  ReadOptionNames(file, "Pattern", g_opt_Pattern);
  ReadOptionList(file, "EdgeType_op", g_opt_EdgeType_op);
  ReadOptionNames(file, "ImageCompression", g_opt_ImageCompression);
  ReadOptionNames(file, "FontDownload", g_opt_FontDownload);

  // Other, version and printer pages.
  for (const char* section :
       {"Property_Other", "Dlg_VersionInfo", "Property_13", "Dlg_UserAuthenticationSetting", "Dlg_AccountTrackSetting",
        "Dlg_EmailAddressSetting", "Property_10", "Dlg_PaperSourceTraySetting", "Dlg_AcquisitionSetting"}) {
    ReadTexts(file, section, kLaterPageTable);
  }
}

}  // namespace

void LoadDeviceData(HMODULE self) {
  UILIBRARY& ui = UiLibrary();
  WCHAR path[MAX_PATH * 2];
  XQFHANDLE* file = BuildSiblingPath(self, L"ZEPLOR_D.XQF", path, ARRAYSIZE(path)) ? XqfOpen(path) : nullptr;
  if (file == nullptr) {
    return;  // every table stays as compiled
  }
  ui.devDesc = BuildDevDesc(file, DevDescLibrary::UserInterface);
  if (ui.devDesc == nullptr) {
    XqfClose(file);
    return;
  }
  DEVDESC* desc = ui.devDesc;

  ReadVersionSection(file);
  LoadEditFieldDefinitions(file);
  char paperKey[32];
  GetDefaultPaperKey(desc, paperKey, sizeof paperKey);
  // The factory settings with the device option list and the media type
  // lists: both lists read only the file and the description, which nothing
  // between here and their places in the load changes.
  BuildLibraryDefaults(file, desc, paperKey, true);
  PointBindingEdgeFeature();
  SortFinishOptionRows(desc);

  ReadPageTexts(file, desc);

  ReadOptionNames(file, "Orbisline", g_opt_Orbisline);
  ReadTexts(file, "Property_11", kLaterPageTable);
  ReadTexts(file, "Dlg_CustomPaper", kLaterPageTable);

  FillMessageBlocks(file);
  ReadWebShopSwitch(file, &ui.consumables);
  ReadValueSections(file, &ui.consumables);
  if (desc->sw(DevSwitch::Dlg_ColorSetting) == 3) {
    ReadDestinationList(file, kDestinationText);
    ReadDestinationList(file, kDestinationImage);
    ReadDestinationList(file, kDestinationGraphics);
  }
  LoadTabTips(file);
  LoadSprinstErrorMessages(file);
  LoadEncryptionSetting(file);
  LoadDXLKErrorMessages(file);

  XqfClose(file);
  SetDefaultPaperGlobals(desc, &LibraryDefaults().oemDev);
  SetTabPaperDefaults(desc, &ui.tabPaper);
}

void FreeDeviceData() {
  UILIBRARY& ui = UiLibrary();
  FreeDevDesc(ui.devDesc);
  ui.devDesc = nullptr;
  FreeLibraryDefaults();
  FreeEditFieldDefinitions();
  FreeDXLKErrorMessages();
}
