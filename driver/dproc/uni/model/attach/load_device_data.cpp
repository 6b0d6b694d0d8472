// The device data load at attach: ZEPLOR_D.XQF is opened once, the
// description is built from it, and the steps of the ordered table
// (registry/device_data_steps.cpp) read it into the areas' tables. A missing
// file or section leaves its targets as compiled.
#include <cstring>

#include "common/trace/trace.h"
#include "common/devdesc/devdesc.h"
#include "common/devoption/library_defaults.h"
#include "common/features/xqf_items.h"
#include "common/loader/sibling_path.h"
#include "common/oemdev/default_paper.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/model/attach/ui_library.h"

namespace {

constexpr int32_t kCountryJapan = 17;

// The tab paper of the per-page lists: the row of the model's default paper
// (the locale's) with its sizes; the compiled block when no row has it.
void SetTabPaperDefaults(const DEVDESC* desc, int32_t defaultPaperId, TABPAPERDEFAULTS* tab) {
  CopyTextW(tab->fontFace, ARRAYSIZE(tab->fontFace), desc->Country == kCountryJapan ? L"ＭＳ Ｐゴシック" : L"Arial");
  for (const TABPAPERROW* row = desc->TabPaperSizeRows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value != defaultPaperId) {
      continue;
    }
    const bool letter = row->head.value == kPaperLetter;
    const int32_t values[9] = {row->head.value,  row->width,       row->length,     row->third, 5,
                               letter ? 15 : 34, letter ? 15 : 34, letter ? 5 : 10, 0};
    std::memcpy(tab->values, values, sizeof values);
    return;
  }
}

}  // namespace

XQFHANDLE* OpenDeviceDataFile(HMODULE self) {
  WCHAR path[MAX_PATH * 2];
  return BuildSiblingPath(self, L"ZEPLOR_D.XQF", path, ARRAYSIZE(path)) ? XqfOpen(path) : nullptr;
}

void LoadDeviceData(HMODULE self) {
  UILIBRARY& ui = UiLibrary();
  XQFHANDLE* file = OpenDeviceDataFile(self);
  if (file == nullptr) {
    Trace(L"ZEPLOR_D.XQF does not open beside the library: the compiled tables are kept");
    return;
  }
  ui.devDesc = BuildDevDesc(file, DevDescLibrary::UserInterface);
  if (ui.devDesc == nullptr) {
    Trace(L"ZEPLOR_D.XQF gives no device description: the compiled tables are kept");
    XqfClose(file);
    return;
  }
  DEVDESC* desc = ui.devDesc;
  const DEVICEDATAREAD data{file, desc};
  for (size_t i = 0; i < kDeviceDataStepCount; ++i) {
    if (!kDeviceDataSteps[i].onFirstUse) kDeviceDataSteps[i].load(data);
  }

  XqfClose(file);
  const int16_t defaultPaper = SetDefaultPaperGlobals(*desc, &LibraryDefaults().oemDev);
  SetTabPaperDefaults(desc, defaultPaper, &ui.tabPaper);
}

void LoadDeviceDataOnFirstUse() {
  MakeOnFirstUse(&UiLibrary().deviceDataOnFirstUseTried, [] {
    UILIBRARY& ui = UiLibrary();
    if (ui.devDesc == nullptr) return;  // the attach read nothing: the compiled tables stay
    XQFHANDLE* file = OpenDeviceDataFile(ui.self);
    if (file == nullptr) return;
    const DEVICEDATAREAD data{file, ui.devDesc};
    for (size_t i = 0; i < kDeviceDataStepCount; ++i) {
      if (kDeviceDataSteps[i].onFirstUse) kDeviceDataSteps[i].load(data);
    }
    XqfClose(file);
  });
}

void FreeDeviceData() {
  UILIBRARY& ui = UiLibrary();
  // A step's tables hold nothing of the file until its load ran: an attach
  // that read nothing (a host that only loads and unloads the library)
  // frees nothing, and the steps left to first use are freed when it ran.
  if (!ui.deviceDataTried) return;
  for (size_t i = kDeviceDataStepCount; i-- > 0;) {
    const DEVICEDATASTEP& step = kDeviceDataSteps[i];
    if (step.free == nullptr || (step.onFirstUse && !ui.deviceDataOnFirstUseTried)) continue;
    step.free();
  }
  FreeDevDesc(ui.devDesc);
  ui.devDesc = nullptr;
}
