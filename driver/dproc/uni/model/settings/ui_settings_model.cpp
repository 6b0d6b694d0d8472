/*
 * Gathers the device description, option list and factory defaults into one model that points at
 * the library's live default records.
 */
#include "dproc/uni/model/settings/ui_settings_model.h"

#include "dproc/uni/model/attach/ui_library.h"
#include "common/devoption/devoption_list.h"
#include "common/devoption/library_defaults.h"

SETTINGSMODEL UiSettingsModel() {
  UILIBRARY& ui = UiLibrary();
  LIBRARYDEFAULTS& defaults = LibraryDefaults();
  return {ui.devDesc, GetLibraryDevOptionList(), &defaults.oemDev, &defaults.devOption,
          DDProc().DDProc_DeviceCapabilities};
}
