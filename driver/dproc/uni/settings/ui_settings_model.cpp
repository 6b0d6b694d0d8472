/*
 * Gathers the loaded library's device description, option list, default records and capabilities
 * function into one SETTINGSMODEL.
 */
#include "settings/ui_settings_model.h"

#include "attach/ui_library.h"
#include "devoption/devoption_list.h"
#include "devoption/library_defaults.h"

SETTINGSMODEL UiSettingsModel() {
  UILIBRARY& ui = UiLibrary();
  LIBRARYDEFAULTS& defaults = LibraryDefaults();
  return {ui.devDesc, GetLibraryDevOptionList(), &defaults.oemDev, &defaults.devOption,
          ui.ddproc.DDProc_DeviceCapabilities};
}
