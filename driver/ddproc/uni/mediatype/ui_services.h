// The dialog services of the user-interface library that the device
// library's own dialogs use: ZEPLOR_U loaded from beside this library and
// its services bound by name for the life of one dialog (or one opening),
// released again when that ends. A missing library or service is null and
// the step that needs it is skipped.
#pragma once

#include <windows.h>

#include "common/contracts/dproc_funcs.h"
#include "common/handles/handles.h"

class UiServices {
 public:
  UiServices();
  UiServices(const UiServices&) = delete;
  UiServices& operator=(const UiServices&) = delete;

  bool loaded() const { return static_cast<bool>(library_); }

  PFN_MyDialogBox myDialogBox = nullptr;
  PFN_DoConstraints doConstraints = nullptr;
  PFN_DispHintControl dispHintControl = nullptr;
  PFN_CreateToolWnd createToolWnd = nullptr;
  PFN_StoreStopIconRectExp storeStopIconRect = nullptr;
  PFN_GetImgResInst imageLibrary = nullptr;
  PFN_ReplaceDlgDispString replaceTexts = nullptr;
  PFN_ReplaceDlgDispStringCmnItem replaceCommonTexts = nullptr;
  PFN_ReqDrawStopInfoIconExp drawStopIcon = nullptr;
  PFN_IsInstalledDLManager isInstalledDLManager = nullptr;

 private:
  ModuleHandle library_;
};
