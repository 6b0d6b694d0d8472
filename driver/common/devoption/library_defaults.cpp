#include "common/devoption/library_defaults.h"

#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_builtin.h"
#include "common/devoption/devoption_list.h"
#include "common/devoption/media_type_lists.h"
#include "common/oemdev/oemdev_builtin.h"

namespace {

LIBRARYDEFAULTS BuiltinDefaults() {
  LIBRARYDEFAULTS d{};
  InitBuiltinOEMDev(&d.oemDev);
  InitBuiltinDevOption(&d.devOption);
  return d;
}

// Set up when the library loads, not on first use: a guarded local static
// would make the runtime keep a lock object that no unload frees.
LIBRARYDEFAULTS g_defaults = BuiltinDefaults();

}  // namespace

LIBRARYDEFAULTS& LibraryDefaults() { return g_defaults; }

void BuildLibraryDefaults(XQFHANDLE* file, DEVDESC* desc, const char* paperKeyword, bool withMediaTypeLists) {
  FreeLibraryDefaults();
  LIBRARYDEFAULTS& d = g_defaults;
  if (file == nullptr || desc == nullptr) return;
  BuildDefaultOEMDev(file, desc, paperKeyword, &d.oemDev, &d.perPage);
  BuildDefaultDevOption(file, paperKeyword, &d.devOption);
  const bool interim = desc->sw(DevSwitch::InterimAuthenticSetting) != 0;
  d.optionList = BuildDevOptionList(file, interim, &d.devOption, &d.optionCount);
  SetLibraryDevOptionList(d.optionList);
  if (withMediaTypeLists) d.mediaTypes = BuildMediaTypeLists(file, desc);
}

void FreeLibraryDefaults() {
  LIBRARYDEFAULTS& d = g_defaults;
  SetLibraryDevOptionList(nullptr);
  FreeDevOptionList(d.optionList);
  FreeMediaTypeLists(d.mediaTypes);
  d = BuiltinDefaults();
}
