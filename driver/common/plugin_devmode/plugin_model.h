// What a plug-in reads once from ZEPLOR_D.XQF at attach and every DevMode,
// device-capability and printer operation then consults: the device
// description, the device option list, the built-in default OEMDEV image and
// the default DEVOPTION. Each plug-in holds its own.
#pragma once

#include <windows.h>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"

struct PluginModel {
  DEVDESC* desc = nullptr;               // null when the data file could not be read
  DEVOPTITEM* optionList = nullptr;      // null when the file has no device options
  OEMDEV defaultOEMDev{};                // built-in image, completed from the file
  DEVOPTION defaultDevOption{};          // built-in record, completed from the file
  MEDIATYPELISTS* mediaTypes = nullptr;  // the tray media texts, null when absent
  char defaultPaperKey[32] = {};         // the locale's paper keyword, empty when none
};

// Reads "ZEPLOR_D.XQF" beside `module` into `model`. Without the file (or when
// the description cannot be built) the defaults keep their built-in values
// and desc stays null; the library still loads. TRUE when the file was read.
BOOL LoadPluginModel(HMODULE module, PluginModel* model);

// Frees the description and the option list; the record can be loaded again.
void FreePluginModel(PluginModel* model);
