#include "common/devoption/library_defaults.h"

#include <windows.h>

#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_builtin.h"
#include "common/devoption/devoption_list.h"
#include "common/devoption/media_type_lists.h"
#include "common/facts/mono_driver.h"
#include "common/oemdev/default_paper.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"

namespace {

LIBRARYDEFAULTS BuiltinDefaults() {
  LIBRARYDEFAULTS d{};
  InitBuiltinOEMDev(&d.oemDev);
  InitBuiltinDevOption(&d.devOption);
  return d;
}

// Made by the first use, not when the library loads: a library that is
// loaded and unloaded without being used (a host, the spooler) never builds
// the record nor touches its pages. The system's one-time initialisation
// guards it (a guarded local static would make the runtime keep a lock
// object that no unload frees); the once-state lives in the library's image,
// so a fresh load makes the record afresh.
LIBRARYDEFAULTS g_defaults;
INIT_ONCE g_defaultsMade = INIT_ONCE_STATIC_INIT;

BOOL CALLBACK MakeDefaults(PINIT_ONCE, PVOID, PVOID*) {
  return Barrier("MakeDefaults", FALSE, [&]() -> BOOL {
    g_defaults = BuiltinDefaults();
    return TRUE;
  });
}

// Where the library keeps the description whose locale paper the sessions'
// fallback takes.
DEVDESC* const* g_sessionDesc = nullptr;

// The session copies the record after this refresh; the locale may have
// changed since the record was built.
void RefreshSessionDefaultPaper() {
  if (g_sessionDesc != nullptr && *g_sessionDesc != nullptr) SetDefaultPaperGlobals(**g_sessionDesc, &LibraryDefaults().oemDev);
}

}  // namespace

LIBRARYDEFAULTS& LibraryDefaults() {
  InitOnceExecuteOnce(&g_defaultsMade, &MakeDefaults, nullptr, nullptr);
  return g_defaults;
}

const OEMDEV* LibraryDefaultOEMDevRecord() { return &g_defaults.oemDev; }

void BuildLibraryDefaults(XQFHANDLE* file, DEVDESC* desc, const char* paperKeyword, bool withMediaTypeLists) {
  FreeLibraryDefaults();
  LIBRARYDEFAULTS& d = LibraryDefaults();
  if (file == nullptr || desc == nullptr) return;
  BuildDefaultOEMDev(file, desc, paperKeyword, &d.oemDev, &d.perPage);
  BuildDefaultDevOption(file, paperKeyword, &d.devOption);
  const bool interim = desc->sw(DevSwitch::InterimAuthenticSetting) != 0;
  d.optionList = BuildDevOptionList(file, interim, &d.devOption, &d.optionCount);
  SetLibraryDevOptionList(d.optionList);
  if (withMediaTypeLists) d.mediaTypes = BuildMediaTypeLists(file, desc);
}

void BuildLibraryDefaultsForLocale(XQFHANDLE* file, DEVDESC* desc, bool withMediaTypeLists) {
  char paperKey[32];
  GetDefaultPaperKey(DevDescOrEmpty(desc), paperKey, sizeof paperKey);
  BuildLibraryDefaults(file, desc, paperKey, withMediaTypeLists);
}

void ServeSessionDefaults(DEVDESC* const* desc) {
  g_sessionDesc = desc;
  const SESSIONDEFAULTS defaults{LibraryDefaultOEMDevRecord(), &RefreshSessionDefaultPaper, &IsMonoDriverOfPrinter};
  SetSessionDefaults(&defaults);
}

void FreeLibraryDefaults() {
  BOOL pending = FALSE;
  if (!InitOnceBeginInitialize(&g_defaultsMade, INIT_ONCE_CHECK_ONLY, &pending, nullptr) || pending) {
    return;  // never made: nothing built, the images are made as they are by the first use
  }
  LIBRARYDEFAULTS& d = g_defaults;
  SetLibraryDevOptionList(nullptr);
  FreeDevOptionList(d.optionList);
  FreeMediaTypeLists(d.mediaTypes);
  d = BuiltinDefaults();
}
