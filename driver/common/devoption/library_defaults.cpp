#include "devoption/library_defaults.h"

#include "devoption/devoption_build.h"
#include "devoption/devoption_builtin.h"
#include "devoption/devoption_list.h"
#include "devoption/media_type_lists.h"
#include "oemdev/oemdev_builtin.h"

namespace {

LIBRARYDEFAULTS* Storage() {
  static LIBRARYDEFAULTS* defaults = [] {
    static LIBRARYDEFAULTS d{};
    InitBuiltinOEMDev(&d.oemDev);
    InitBuiltinDevOption(&d.devOption);
    return &d;
  }();
  return defaults;
}

}  // namespace

LIBRARYDEFAULTS& LibraryDefaults() { return *Storage(); }

void BuildLibraryDefaults(XQFHANDLE* file, DEVDESC* desc, const char* paperKeyword, bool withMediaTypeLists) {
  FreeLibraryDefaults();
  LIBRARYDEFAULTS& d = *Storage();
  if (file == nullptr || desc == nullptr) return;
  BuildDefaultOEMDev(file, desc, paperKeyword, &d.oemDev, &d.perPage);
  BuildDefaultDevOption(file, paperKeyword, &d.devOption);
  const bool interim = desc->sw(DevSwitch::InterimAuthenticSetting) != 0;
  d.optionList = BuildDevOptionList(file, interim, &d.devOption, &d.optionCount);
  SetLibraryDevOptionList(d.optionList);
  if (withMediaTypeLists) d.mediaTypes = BuildMediaTypeLists(file, desc);
}

void FreeLibraryDefaults() {
  LIBRARYDEFAULTS& d = *Storage();
  SetLibraryDevOptionList(nullptr);
  FreeDevOptionList(d.optionList);
  FreeMediaTypeLists(d.mediaTypes);
  d = LIBRARYDEFAULTS{};
  InitBuiltinOEMDev(&d.oemDev);
  InitBuiltinDevOption(&d.devOption);
}
