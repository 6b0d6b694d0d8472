/*
 * Loads the user-interface library and binds its dialog services by name when the object is
 * constructed; callers test each pointer before use.
 */
#include "ddproc/uni/mediatype/ui_services.h"

#include "ddproc/uni/frame/library_state.h"

UiServices::UiServices() {
  WCHAR path[MAX_PATH];
  DDProc_GetUiLibPath(path);
  // An empty path leaves library_ and every service pointer null, the same state as a failed load.
  if (path[0] == L'\0') return;
  library_.reset(LoadLibraryW(path));
  if (!library_) return;
  // The pointers from here on lead into the module that library_ holds, so a copy of one must not
  // be used after this object is gone.
  myDialogBox = ZEPLOR_BIND_DPROC(library_.get(), MyDialogBox);
  doConstraints = ZEPLOR_BIND_DPROC(library_.get(), DoConstraints);
  dispHintControl = ZEPLOR_BIND_DPROC(library_.get(), DispHintControl);
  createToolWnd = ZEPLOR_BIND_DPROC(library_.get(), CreateToolWnd);
  storeStopIconRect = ZEPLOR_BIND_DPROC(library_.get(), StoreStopIconRectExp);
  imageLibrary = ZEPLOR_BIND_DPROC(library_.get(), GetImgResInst);
  replaceTexts = ZEPLOR_BIND_DPROC(library_.get(), ReplaceDlgDispString);
  replaceCommonTexts = ZEPLOR_BIND_DPROC(library_.get(), ReplaceDlgDispStringCmnItem);
  drawStopIcon = ZEPLOR_BIND_DPROC(library_.get(), ReqDrawStopInfoIconExp);
  isInstalledDLManager = ZEPLOR_BIND_DPROC(library_.get(), IsInstalledDLManager);
}
