// What a plug-in reads once from ZEPLOR_D.XQF at attach and every DevMode,
// device-capability and printer operation then consults: the device
// description, the device option list, the built-in default OEMDEV image and
// the default DEVOPTION. Each plug-in holds its own, built by the one loader
// below.
#pragma once

#include <windows.h>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"
#include "common/xqf/xqf_reader.h"

struct PluginModel {
  DEVDESC* desc = nullptr;               // null when the data file could not be read
  DEVOPTITEM* optionList = nullptr;      // null when the file has no device options
  OEMDEV defaultOEMDev{};                // built-in image, completed from the file
  DEVOPTION defaultDevOption{};          // built-in record, completed from the file
  MEDIATYPELISTS* mediaTypes = nullptr;  // the tray media texts, null when absent
  char defaultPaperKey[32] = {};         // the locale's paper keyword, empty when none

  // The description the DevMode and capability code reads: the empty one
  // when the data file could not be read.
  const DEVDESC& Desc() const { return DevDescOrEmpty(desc); }
};

// Which plug-in the model is for: the user-interface plug-in keeps the tray
// media texts and a default DEVOPTION on the locale's paper; the renderer's
// default DEVOPTION takes the file's first paper, whatever the locale (the
// printer's stored DEVOPTION normally stands in for it).
enum class PluginModelUse { UserInterface, Renderer };

// Builds `model` from the open data file: the built-in values first, then
// the description and the factory settings built from it, with the locale's
// paper and units in the default image (so a DEVMODE defaulted by either
// plug-in is the same). With a null file, or when no description can be
// built, the built-in values stand and desc stays null. TRUE when a
// description was built.
BOOL BuildPluginModel(XQFHANDLE* file, PluginModelUse use, PluginModel* model);

// Reads "ZEPLOR_D.XQF" beside `module` into `model` for the user-interface
// plug-in. Without the file the defaults keep their built-in values and desc
// stays null; the library still loads. TRUE when the file was read.
BOOL LoadPluginModel(HMODULE module, PluginModel* model);

// Frees the description and the option list; the model holds the built-in
// values again and can be loaded again.
void FreePluginModel(PluginModel* model);
