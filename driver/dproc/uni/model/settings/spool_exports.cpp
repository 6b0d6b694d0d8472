// The poster rule for the user-interface plug-in's apply: it holds the
// document session, this library holds the model.
#include <windows.h>

#include "common/trace/barrier.h"
#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/model/settings/sheet_settings.h"
#include "dproc/uni/model/settings/ui_settings_model.h"

extern "C" int WINAPI FixLayoutForSpool(DOCSESSION* session) {
  return Barrier("FixLayoutForSpool", 0, [&]() -> int { return FixLayoutForSpool(UiSettingsModel(), session); });
}
