#include "ddproc/uni/mediatype/ui_services.h"

#include "ddproc/uni/frame/library_state.h"

UiServices::UiServices() {
  WCHAR path[MAX_PATH];
  DDProc_GetUiLibPath(path);
  if (path[0] == L'\0') return;
  library_ = LoadLibraryW(path);
  if (library_ == nullptr) return;
  myDialogBox = ZEPLOR_BIND_DPROC(library_, MyDialogBox);
  doConstraints = ZEPLOR_BIND_DPROC(library_, DoConstraints);
  dispHintControl = ZEPLOR_BIND_DPROC(library_, DispHintControl);
  createToolWnd = ZEPLOR_BIND_DPROC(library_, CreateToolWnd);
  storeStopIconRect = ZEPLOR_BIND_DPROC(library_, StoreStopIconRectExp);
  imageLibrary = ZEPLOR_BIND_DPROC(library_, GetImgResInst);
  replaceTexts = ZEPLOR_BIND_DPROC(library_, ReplaceDlgDispString);
  replaceCommonTexts = ZEPLOR_BIND_DPROC(library_, ReplaceDlgDispStringCmnItem);
  drawStopIcon = ZEPLOR_BIND_DPROC(library_, ReqDrawStopInfoIconExp);
  isInstalledDLManager = ZEPLOR_BIND_DPROC(library_, IsInstalledDLManager);
}

UiServices::~UiServices() {
  if (library_ != nullptr) FreeLibrary(library_);
}
