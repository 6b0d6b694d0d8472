// The rendering plug-in's device data load at attach: the description and
// the factory settings through the plug-ins' one model loader, then the
// sections the rendering side reads and the encryption selection.
#include "common/cipher/encrypt_setting.h"
#include "cps/umode/data/data_path.h"
#include "cps/umode/data/device_sections.h"
#include "common/facts/registry_key_setting.h"
#include "cps/umode/data/data_completeness.h"
#include "cps/umode/data/optional_sections.h"
#include "cps/umode/data/render_data_status.h"

namespace {

PluginModel g_model;

// The ranges the pages offer, built in until the file is read.
PAGELIMITS g_pageLimits = kBuiltinPageLimits;

constexpr WCHAR kDeviceFile[] = L"ZEPLOR_D.XQF";

// Sections no job is made without: the papers, trays, copies and
// resolutions the job's commands name, and the model's feature switches.
// The sections a job can do without are the optional ones
// (optional_sections.h).
const char* const kJobSections[] = {"PaperSize", "Copies", "InTray", "Resolution", "FeatureSetting"};

}  // namespace

const DEVDESC& RenderDevDesc() { return DevDescOrEmpty(g_model.desc); }

const PluginModel& RenderModel() { return g_model; }

const PAGELIMITS& RenderPageLimits() { return g_pageLimits; }

BOOL LoadDeviceDescription(HMODULE module) {
  WCHAR path[MAX_PATH * 2];
  XQFHANDLE* file = BuildRenderDataPath(module, L"ZEPLOR_D.XQF", path, ARRAYSIZE(path)) ? XqfOpen(path) : nullptr;
  if (file == nullptr) {
    BuildPluginModel(nullptr, PluginModelUse::Renderer, &g_model);  // the built-in records stand
    NoteRenderDataFault(kDeviceFile, nullptr, L"the file is missing or cannot be read", ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  DataFinding finding;
  if (!CheckDeviceDataWhole(file, kJobSections, ARRAYSIZE(kJobSections), &finding))
    NoteRenderDataFault(kDeviceFile, finding.section.c_str(), finding.what.c_str(), ERROR_FILE_CORRUPT);
  NoteMissingOptionalSections(kDeviceFile, file, false);
  if (!BuildPluginModel(file, PluginModelUse::Renderer, &g_model)) {
    NoteRenderDataFault(kDeviceFile, nullptr, L"no device description can be built from it", ERROR_FILE_CORRUPT);
    XqfClose(file);
    return FALSE;
  }
  ReadPageLimits(file, &g_pageLimits);
  ReadSeparatorPageTexts(file);
  ReadCountryCodePage(file);
  ReadRegistryKeySetting(file);
  ReadColorSettingCommand(file);
  ReadRefusalTexts(file);
  LoadEncryptionSetting(file);
  XqfClose(file);
  return TRUE;
}

void FreeDeviceDescription() {
  FreePluginModel(&g_model);
  FreeColorSettingCommand();
  ResetSeparatorPageTexts();
  ResetCountryCodePage();
  ResetRefusalTexts();
  g_pageLimits = kBuiltinPageLimits;
}
