#include "dproc/uni/model/settings/model_defaults_load.h"

#include "dproc/uni/model/features/staple_punch_positions.h"
#include "common/devdesc/devdesc.h"
#include "common/devoption/library_defaults.h"

void LoadModelDefaults(const DEVICEDATAREAD& data) {
  // The factory settings with the device option list and the media type
  // lists: both lists read only the file and the description, which no
  // later step changes.
  BuildLibraryDefaultsForLocale(data.file, data.desc, true);
  SortFinishOptionRows(*data.desc);
}

void FreeModelDefaults() { FreeLibraryDefaults(); }
