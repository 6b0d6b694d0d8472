#include "common/plugin_devmode/plugin_model.h"

#include <cstring>

#include "common/devoption/library_defaults.h"
#include "common/oemdev/default_paper.h"
#include "common/loader/sibling_path.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/xqf/xqf_reader.h"

namespace {

void TakeLibraryDefaults(PluginModel* model) {
  const LIBRARYDEFAULTS& d = LibraryDefaults();
  model->defaultOEMDev = d.oemDev;
  model->defaultDevOption = d.devOption;
  model->optionList = d.optionList;
  model->mediaTypes = d.mediaTypes;
}

}  // namespace

BOOL LoadPluginModel(HMODULE module, PluginModel* model) {
  TakeLibraryDefaults(model);
  std::memset(model->defaultPaperKey, 0, sizeof model->defaultPaperKey);
  WCHAR path[MAX_PATH];
  if (!BuildSiblingPath(module, L"ZEPLOR_D.XQF", path, MAX_PATH)) return FALSE;
  XQFHANDLE* file = XqfOpen(path);
  if (file == nullptr) return FALSE;
  model->desc = BuildDevDesc(file, DevDescLibrary::Other);
  if (model->desc != nullptr) {
    GetDefaultPaperKey(model->desc, model->defaultPaperKey, sizeof model->defaultPaperKey);
    BuildLibraryDefaults(file, model->desc, model->defaultPaperKey, true);
    TakeLibraryDefaults(model);
    // The locale's paper and units (inch or mm) of the default image.
    SetDefaultPaperGlobals(model->desc, &model->defaultOEMDev);
    UpdateOEMDevChecksum(&model->defaultOEMDev);
  }
  XqfClose(file);
  return model->desc != nullptr;
}

void FreePluginModel(PluginModel* model) {
  FreeLibraryDefaults();
  FreeDevDesc(model->desc);
  *model = PluginModel{};
}
