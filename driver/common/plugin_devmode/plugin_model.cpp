/*
 * Fills a plug-in's model in two passes over the shared library defaults: built-in values first,
 * then, once a description exists, the values built from the data file. BuildPluginModel does the
 * work on an open file; LoadPluginModel opens and closes the file around it. FreePluginModel
 * releases what was built and puts the model back on the built-in values.
 */
#include "common/plugin_devmode/plugin_model.h"

#include <cstring>

#include "common/devoption/devoption_build.h"
#include "common/devoption/library_defaults.h"
#include "common/loader/sibling_path.h"
#include "common/oemdev/default_paper.h"
#include "common/oemdev/oemdev_checksum.h"

namespace {

// The two records are copied but the two lists are taken as pointers, so this must run again
// whenever the shared defaults are rebuilt or freed.
void TakeLibraryDefaults(PluginModel* model) {
  const LIBRARYDEFAULTS& d = LibraryDefaults();
  model->defaultOEMDev = d.oemDev;
  model->defaultDevOption = d.devOption;
  model->optionList = d.optionList;
  model->mediaTypes = d.mediaTypes;
}

}  // namespace

BOOL BuildPluginModel(XQFHANDLE* file, PluginModelUse use, PluginModel* model) {
  TakeLibraryDefaults(model);
  std::memset(model->defaultPaperKey, 0, sizeof model->defaultPaperKey);
  if (file == nullptr) return FALSE;
  model->desc = BuildDevDesc(file, DevDescLibrary::Other);
  if (model->desc == nullptr) return FALSE;
  GetDefaultPaperKey(*model->desc, model->defaultPaperKey, sizeof model->defaultPaperKey);
  const bool ui = use == PluginModelUse::UserInterface;
  BuildLibraryDefaults(file, model->desc, model->defaultPaperKey, ui);
  if (!ui) BuildDefaultDevOption(file, nullptr, &LibraryDefaults().devOption);
  TakeLibraryDefaults(model);
  // The locale's paper and units (inch or mm) of the default image.
  SetDefaultPaperGlobals(*model->desc, &model->defaultOEMDev);
  // Comes last, because the paper and units just written changed the image the checksum covers.
  UpdateOEMDevChecksum(&model->defaultOEMDev);
  return TRUE;
}

BOOL LoadPluginModel(HMODULE module, PluginModel* model) {
  WCHAR path[MAX_PATH];
  XQFHANDLE* file = BuildSiblingPath(module, L"ZEPLOR_D.XQF", path, MAX_PATH) ? XqfOpen(path) : nullptr;
  const BOOL built = BuildPluginModel(file, PluginModelUse::UserInterface, model);
  if (file != nullptr) XqfClose(file);
  return built;
}

void FreePluginModel(PluginModel* model) {
  FreeDevDesc(model->desc);
  FreeLibraryDefaults();
  *model = PluginModel{};
  TakeLibraryDefaults(model);
}
