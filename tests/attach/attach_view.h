// What the attach built, gathered from the user-interface library's core
// state into one record for the tests.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/contracts/ddproc_funcs.h"
#include "common/contracts/dxlk_funcs.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "common/devoption/devoption.h"
#include "common/features/option_item.h"
#include "dproc/uni/model/pagetables/page_limits.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "common/stamps/copy_protect_strings.h"

struct DEVDESC;
struct DEVOPTITEM;

struct UIATTACHVIEW {
  uint32_t size;
  HMODULE self;
  HMODULE imageModule;
  HMODULE dialogModule;
  HMODULE ddprocModule;
  const DDPROCFUNCS* ddproc;
  const DEVDESC* devDesc;
  const DEVOPTITEM* devOptionList;
  const HGLOBAL* messageBlocks;  // six
  const DISPSTRTBL* property0;
  const OPTIONITEM144* colorSetting;
  const OPTIONITEM144* jobRetention;
  const WCHAR* versionTexts[6];  // driver, basic, UI set-up, localisation, command, constraint
  const WCHAR* presetDefaultName;
  const WCHAR* presetUntitledName;
  const char* consumablesUrl;
  const WCHAR* vendorWord;
  uint8_t webShop;
  int32_t tabPaper[9];
  int32_t defaultPaper;  // the built-in default's paper: the locale's
  const WCHAR* tabFontFace;
  const MEDIATYPELISTS* mediaTypeLists;
  int32_t encryptionMode;  // of "UI_Encryption"
  const OPTIONITEM146* nupSecond;
  const OPTIONITEM144* nupOrderMany;
  const OPTIONITEM144* doubleSidesDisplay;
  const OPTIONITEM144* frontCoverByDevice;
  const FINISHINGLIMITS* finishingLimits;
  const SHIFTLIMITS* shiftLimits;
  const WMKINFO* defaultWatermarks;  // kDefaultWatermarkRows
  const WMKINFO* newWatermarkTemplate;
  const WATERMARKFONTS* watermarkFonts;
  const OVERLAYTEXTS* overlayTexts;
  const DEVSLOTITEM* copyProtectStrings;
  const DEVSLOTITEM* copyProtectStringsWork;
  const DEVSLOTITEM* copyProtectPatterns;
  const OPTIONITEM144* textRGBProfShort;
  const OPTIONITEM144* dateFormat;
  const OPTIONITEM144* pageNumPosition;
  const OPTIONITEM144* perPageListNames;
  const OPTIONITEM144* orbisline;
  const OPTIONITEM145* headerFooterDevSettingsWork;
  const WCHAR* deviceMessageCaption;  // of the open interface's result texts
  HMODULE openInterfaceModule;
  const DXLKFUNCS* dxlk;
};

// The attach's results as they stand now.
const UIATTACHVIEW* CoreAttachView();
